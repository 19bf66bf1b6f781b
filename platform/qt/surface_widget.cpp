#include "qt/surface_widget.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

#include "core/windows/window_table.h"
#include "qt/surface_image.h"

namespace platform::qt {
namespace {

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
  if (transform.type() > QTransform::TxScale || std::round(transform.m11()) < 1 || !IsWhole(transform.m11()) ||
      transform.m22() != transform.m11() || !IsWhole(transform.dx()) || !IsWhole(transform.dy()))
    return false;
  const int scale = static_cast<int>(std::round(transform.m11()));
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
  // Elsewhere, and at a fractional device pixel ratio, through an image of
  // our own that Qt scales nearest-neighbour. A resize changes the surface
  // without a paint of its own.
  if (imageStale_ || image_.size() != surfaceRect.size()) {
    CopySurfaceInto(surface, image_);
    imageStale_ = false;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // Rectangle by rectangle: a region with holes for the child windows
  // would send the whole image through Qt's clipped, multi-threaded path.
  for (const QRect& part : event->region() & surfaceRect) painter.drawImage(part, image_, part);
}

}  // namespace platform::qt
