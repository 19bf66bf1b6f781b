#include "qt/surface_image.h"

#include <algorithm>
#include <cstring>

namespace platform::qt {
namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

// Sets the alpha byte of a row, four pixels at a time: -O2 leaves the plain
// loop scalar, and a month step converts five panels.
void OpaqueRow(uint32_t* to, const uint32_t* from, int count) {
  using Four = uint32_t __attribute__((vector_size(16)));
  constexpr Four kOpaqueFour = {kOpaque, kOpaque, kOpaque, kOpaque};
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    Four pixels;
    std::memcpy(&pixels, from + x, sizeof pixels);
    pixels |= kOpaqueFour;
    std::memcpy(to + x, &pixels, sizeof pixels);
  }
  for (; x < count; ++x) to[x] = from[x] | kOpaque;
}

// Image pixels left to right from `left` to `right`, each surface pixel
// repeated `scale` times; `origin` is where the surface row begins.
void ScaledRow(uint32_t* to, const uint32_t* from, int origin, int scale, int left, int right) {
  for (int x = left; x <= right;) {
    const int column = (x - origin) / scale;
    const int end = std::min(origin + (column + 1) * scale - 1, right);
    std::fill(to + x, to + end + 1, from[column] | kOpaque);
    x = end + 1;
  }
}

uint32_t* RowOf(QImage& image, int y) {
  // constScanLine: a non-const scan line would detach a shared buffer and
  // the paint engine writing into it would never see the pixels.
  return reinterpret_cast<uint32_t*>(const_cast<uchar*>(image.constScanLine(y)));
}

}  // namespace

QImage SurfaceImage(const Surface& surface) {
  QImage image;
  CopySurfaceInto(surface, image);
  return image;
}

void CopySurfaceInto(const Surface& surface, QImage& image, int scale) {
  const QSize size(surface.width * scale, surface.height * scale);
  if (image.size() != size || image.format() != QImage::Format_RGB32) image = QImage(size, QImage::Format_RGB32);
  if (!image.isNull()) PaintSurfacePart(surface, image, QPoint(0, 0), scale, image.rect());
}

void PaintSurfacePart(const Surface& surface, QImage& image, QPoint origin, int scale, const QRect& part) {
  for (int y = part.top(); y <= part.bottom(); ++y) {
    const int row = (y - origin.y()) / scale;
    uint32_t* to = RowOf(image, y);
    // The second and later image rows of a surface row repeat the first.
    if (y > part.top() && row == (y - 1 - origin.y()) / scale) {
      std::memcpy(to + part.left(), RowOf(image, y - 1) + part.left(), static_cast<size_t>(part.width()) * 4);
      continue;
    }
    const uint32_t* from = surface.pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(surface.width);
    if (scale == 1)
      OpaqueRow(to + part.left(), from + (part.left() - origin.x()), part.width());
    else
      ScaledRow(to, from, origin.x(), scale, part.left(), part.right());
  }
}

}  // namespace platform::qt
