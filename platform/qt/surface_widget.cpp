#include "qt/surface_widget.h"

#include <QPainter>

#include "core/windows/window_table.h"
#include "qt/surface_image.h"

namespace platform::qt {

SurfaceWidget::SurfaceWidget(HWND hwnd, QWidget* parent) : QWidget(parent), hwnd_(hwnd) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Windows of the program's own classes take the focus only when the
  // program gives it to them.
  setFocusPolicy(Qt::NoFocus);
}

void SurfaceWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const Window* window = FindWindowRecord(hwnd_);
  if (!window || window->surface.width == 0 || window->surface.height == 0) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  const Surface& surface = window->surface;
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRect(0, 0, surface.width, surface.height), SurfaceImage(surface));
}

}  // namespace platform::qt
