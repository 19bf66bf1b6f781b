#include "qt/surface_widget.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/windows/window_table.h"
#include "qt/surface_image.h"

namespace platform::qt {
namespace {

bool IsWhole(qreal value) { return std::abs(value - std::round(value)) < 1e-6; }

// Whether another widget may write into the widget's part of the backing
// store: a child, or a sibling of it or of a parent that overlaps it. Its
// pixels there would not be the ones remembered as shown.
bool MayBeOverlapped(const QWidget& widget) {
  for (const QObject* child : widget.children())
    if (child->isWidgetType()) return true;
  QRect area = widget.geometry();
  for (const QWidget* at = &widget; at->parentWidget() && !at->isWindow(); at = at->parentWidget()) {
    for (const QObject* sibling : at->parentWidget()->children()) {
      if (sibling == at || !sibling->isWidgetType()) continue;
      const auto* other = static_cast<const QWidget*>(sibling);
      if (!other->isWindow() && other->geometry().intersects(area)) return true;
    }
    area.translate(at->parentWidget()->pos());
  }
  return false;
}

// Pixels compared at once where two rows are compared.
constexpr int kBlock = 16;

// Writes the pixels of surface rows that differ from the ones shown, row
// by row from the first changed pixel to the last, and remembers them.
// The part covers whole surface pixels.
void PaintChangedPixels(const Surface& surface, QImage& image, QPoint origin, int scale, const QRect& part,
                        std::vector<uint32_t>& shown) {
  const int left = (part.left() - origin.x()) / scale, right = (part.right() + 1 - origin.x()) / scale;
  const int top = (part.top() - origin.y()) / scale, bottom = (part.bottom() + 1 - origin.y()) / scale;
  for (int row = top; row < bottom; ++row) {
    const size_t start = static_cast<size_t>(row) * static_cast<size_t>(surface.width);
    const uint32_t* now = surface.pixels.data() + start;
    uint32_t* was = shown.data() + start;
    int first = left, last = right - 1;
    // A block at a time first: memcmp compares many pixels a step, and the
    // rows agree for long stretches.
    while (last + 1 - first >= kBlock && std::memcmp(now + first, was + first, sizeof(uint32_t) * kBlock) == 0)
      first += kBlock;
    while (first <= last && now[first] == was[first]) ++first;
    if (first > last) continue;
    while (last + 1 - first >= kBlock &&
           std::memcmp(now + last + 1 - kBlock, was + last + 1 - kBlock, sizeof(uint32_t) * kBlock) == 0)
      last -= kBlock;
    while (now[last] == was[last]) --last;
    PaintSurfacePart(surface, image, origin, scale,
                     QRect(origin.x() + first * scale, origin.y() + row * scale, (last + 1 - first) * scale, scale));
    std::copy(now + first, now + last + 1, was + first);
  }
}

bool CoversWholePixels(const QRect& part, QPoint origin, int scale) {
  return (part.left() - origin.x()) % scale == 0 && (part.right() + 1 - origin.x()) % scale == 0 &&
         (part.top() - origin.y()) % scale == 0 && (part.bottom() + 1 - origin.y()) % scale == 0;
}

// A window's backing store is an image: at a whole scale the surface goes
// straight into it, one pass, where Qt would copy an image of ours again.
// Only the system clip is written, which keeps out the child windows.
// Where the backing store is known to show the surface as it was, only
// the pixels changed since are written.
bool PaintIntoBackingImage(QPainter& painter, const Surface& surface, const QRegion& region, QWidget& widget,
                           ShownSurface& shown) {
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
  // Only the window's own backing store keeps what was written into it,
  // and only where it is one picture: Wayland's hands out one of several
  // buffers, which may hold an older frame.
  static const bool onePicture = QGuiApplication::platformName() == QLatin1String("xcb") ||
                                 QGuiApplication::platformName() == QLatin1String("offscreen");
  QBackingStore* store = widget.window()->backingStore();
  const bool backing = onePicture && store && store->paintDevice() == device && !MayBeOverlapped(widget);
  const ShownSurface::Placement placement{
      image.constBits(), image.size(), image.bytesPerLine(), origin, scale, QSize(surface.width, surface.height)};
  const bool trusted = backing && shown.known && shown.placement == placement;
  for (const QRect& part : target) {
    if (trusted && CoversWholePixels(part, origin, scale))
      PaintChangedPixels(surface, image, origin, scale, part, shown.pixels);
    else
      PaintSurfacePart(surface, image, origin, scale, part);
  }
  if (trusted) {
    // A part that was written whole is shown as the surface is now.
    for (const QRect& part : target)
      if (!CoversWholePixels(part, origin, scale)) shown.known = false;
    return true;
  }
  shown.known = backing && target == QRegion(QRect(origin, QSize(surface.width, surface.height) * scale));
  if (shown.known) {
    shown.placement = placement;
    shown.pixels = surface.pixels;
  }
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

bool SurfaceWidget::event(QEvent* event) {
  // Shown, hidden, moved or resized, the widget's part of the backing store
  // may hold other pixels than it last wrote.
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ScreenChangeInternal: shown_.known = false; break;
    default: break;
  }
  return QWidget::event(event);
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
  if (PaintIntoBackingImage(painter, surface, event->region() & surfaceRect, *this, shown_)) return;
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
