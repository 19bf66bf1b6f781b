#include "qt/surface_widget.h"

#include <QPaintEngine>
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

bool IsWhole(qreal value) { return std::abs(value - std::round(value)) < 1e-6; }

// A window's backing store is an image: at a whole scale the surface goes
// straight into it, one pass, where Qt would copy an image of ours again.
// Only the system clip is written, which keeps out the child windows.
bool PaintIntoBackingImage(QPainter& painter, const Surface& surface, const QRegion& region) {
  QPaintEngine* engine = painter.paintEngine();
  QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image || painter.hasClipping()) return false;
  auto& image = *static_cast<QImage*>(device);
  const QImage::Format format = image.format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied)
    return false;
  const QTransform transform = painter.deviceTransform();
  const int scale = WholeScale(transform.m11());
  if (transform.type() > QTransform::TxScale || scale == 0 || transform.m22() != transform.m11() ||
      !IsWhole(transform.dx()) || !IsWhole(transform.dy()))
    return false;
  QRegion target = transform.map(region) & image.rect();
  if (const QRegion clip = engine->systemClip(); !clip.isEmpty()) target &= clip;
  const QPoint origin(static_cast<int>(std::round(transform.dx())), static_cast<int>(std::round(transform.dy())));
  for (const QRect& part : target) PaintSurfacePart(surface, image, origin, scale, part);
  return true;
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
  const QRect surfaceRect(0, 0, surface.width, surface.height);
  if (PaintIntoBackingImage(painter, surface, event->region() & surfaceRect)) return;
  // Elsewhere (a grab into a pixmap) through an image of our own: at a whole
  // device pixel ratio it holds device pixels and is copied as it is;
  // otherwise Qt scales it, nearest-neighbour.
  const int scale = WholeScale(devicePixelRatioF());
  const int imageScale = scale > 0 ? scale : 1;
  // A resize changes the surface without a paint of its own.
  if (imageStale_ || image_.size() != surfaceRect.size() * imageScale) {
    CopySurfaceInto(surface, image_, imageScale);
    imageStale_ = false;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // In device pixels the image is copied row by row, not transformed.
  if (scale > 1) painter.scale(1.0 / scale, 1.0 / scale);
  // Rectangle by rectangle: a region with holes for the child windows
  // would send the whole image through Qt's clipped, multi-threaded path.
  for (const QRect& part : event->region() & surfaceRect) {
    if (scale > 0)
      painter.drawImage(part.topLeft() * scale, image_, QRect(part.topLeft() * scale, part.size() * scale));
    else
      painter.drawImage(part, image_, part);
  }
}

}  // namespace platform::qt
