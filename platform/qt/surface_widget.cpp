#include "qt/surface_widget.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

#include "core/windows/window_table.h"
#include "qt/surface_image.h"

namespace platform::qt {
namespace {

// The device pixels a surface pixel covers across, 0 for a ratio that is
// not a whole number.
int WholeScale(qreal ratio) {
  const qreal whole = std::round(ratio);
  return whole >= 1 && std::abs(ratio - whole) < 1e-6 ? static_cast<int>(whole) : 0;
}

}  // namespace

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

void SurfaceWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const Window* window = FindWindowRecord(hwnd_);
  if (!window || window->surface.width == 0 || window->surface.height == 0) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  const Surface& surface = window->surface;
  // At a whole device pixel ratio the image holds device pixels and is
  // copied as it is; otherwise Qt scales it, nearest-neighbour.
  const int scale = WholeScale(devicePixelRatioF());
  const int imageScale = scale > 0 ? scale : 1;
  // A resize changes the surface without a paint of its own.
  if (imageStale_ || image_.size() != QSize(surface.width, surface.height) * imageScale) {
    CopySurfaceInto(surface, image_, imageScale);
    imageStale_ = false;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // In device pixels the image is copied row by row, not transformed.
  if (scale > 1) painter.scale(1.0 / scale, 1.0 / scale);
  // Rectangle by rectangle: a region with holes for the child windows
  // would send the whole image through Qt's clipped, multi-threaded path.
  const QRect surfaceRect(0, 0, surface.width, surface.height);
  for (const QRect& part : event->region()) {
    const QRect drawn = part & surfaceRect;
    if (drawn.isEmpty()) continue;
    if (scale > 0)
      painter.drawImage(drawn.topLeft() * scale, image_, QRect(drawn.topLeft() * scale, drawn.size() * scale));
    else
      painter.drawImage(drawn, image_, drawn);
  }
}

}  // namespace platform::qt
