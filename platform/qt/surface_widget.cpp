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

void SurfaceWidget::SurfaceChanged() {
  imageStale_ = true;
  update();
}

void SurfaceWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const Window* window = FindWindowRecord(hwnd_);
  if (!window || window->surface.width == 0 || window->surface.height == 0) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  const Surface& surface = window->surface;
  // A resize changes the surface without a paint of its own.
  if (imageStale_ || image_.size() != QSize(surface.width, surface.height)) {
    CopySurfaceInto(surface, image_);
    imageStale_ = false;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRect(0, 0, surface.width, surface.height), image_);
}

}  // namespace platform::qt
