#include "qt/surface_image.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace platform::qt {
namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

using Four = uint32_t __attribute__((vector_size(16)));
constexpr Four kOpaqueFour = {kOpaque, kOpaque, kOpaque, kOpaque};

Four LoadFour(const uint32_t* from) {
  Four pixels;
  std::memcpy(&pixels, from, sizeof pixels);
  return pixels | kOpaqueFour;
}

void StoreFour(uint32_t* to, Four pixels) { std::memcpy(to, &pixels, sizeof pixels); }

// `count` surface pixels, made opaque, each `scale` times side by side.
// Four at a time for the usual scales: -O2 leaves plain loops scalar, and
// a month step writes five panels.
void RepeatPixels(uint32_t* to, const uint32_t* from, int count, int scale) {
  int x = 0;
  if (scale == 1) {
    for (; x + 4 <= count; x += 4, to += 4) StoreFour(to, LoadFour(from + x));
  } else if (scale == 2) {
    for (; x + 4 <= count; x += 4, to += 8) {
      const Four four = LoadFour(from + x);
      StoreFour(to, __builtin_shufflevector(four, four, 0, 0, 1, 1));
      StoreFour(to + 4, __builtin_shufflevector(four, four, 2, 2, 3, 3));
    }
  } else if (scale == 3) {
    for (; x + 4 <= count; x += 4, to += 12) {
      const Four four = LoadFour(from + x);
      StoreFour(to, __builtin_shufflevector(four, four, 0, 0, 0, 1));
      StoreFour(to + 4, __builtin_shufflevector(four, four, 1, 1, 2, 2));
      StoreFour(to + 8, __builtin_shufflevector(four, four, 2, 3, 3, 3));
    }
  }
  for (; x < count; ++x, to += scale) std::fill_n(to, scale, from[x] | kOpaque);
}

// Image pixels `left` to `right` of a row whose surface row begins at
// `origin`, written from `to` on; the ends may fall inside a surface
// pixel's square.
void ScaledRow(uint32_t* to, const uint32_t* from, int origin, int scale, int left, int right) {
  int x = left;
  for (; x <= right && (x - origin) % scale != 0; ++x) *to++ = from[(x - origin) / scale] | kOpaque;
  const int whole = std::max(0, (right + 1 - x) / scale);
  RepeatPixels(to, from + (x - origin) / scale, whole, scale);
  to += static_cast<ptrdiff_t>(whole) * scale;
  for (x += whole * scale; x <= right; ++x) *to++ = from[(x - origin) / scale] | kOpaque;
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

void CopySurfaceInto(const Surface& surface, QImage& image) {
  const QSize size(surface.width, surface.height);
  if (image.size() != size || image.format() != QImage::Format_RGB32) image = QImage(size, QImage::Format_RGB32);
  if (!image.isNull()) PaintSurfacePart(surface, image, QPoint(0, 0), 1, image.rect());
}

void PaintSurfacePart(const Surface& surface, QImage& image, QPoint origin, int scale, const QRect& part) {
  // Each row is made once in a buffer that stays in the cache and copied
  // into every image row it covers: memcpy writes the picture, often memory
  // the X server reads, in the widest stores the processor has.
  thread_local std::vector<uint32_t> row;
  // Only grown: a month step writes a span of every row of a panel, each
  // of its own width.
  if (row.size() < static_cast<size_t>(part.width())) row.resize(static_cast<size_t>(part.width()));
  const size_t bytes = static_cast<size_t>(part.width()) * 4;
  for (int y = part.top(); y <= part.bottom();) {
    const int surfaceRow = (y - origin.y()) / scale;
    const uint32_t* from = surface.pixels.data() + static_cast<size_t>(surfaceRow) * static_cast<size_t>(surface.width);
    ScaledRow(row.data(), from, origin.x(), scale, part.left(), part.right());
    for (const int end = std::min(part.bottom() + 1, origin.y() + (surfaceRow + 1) * scale); y < end; ++y)
      std::memcpy(RowOf(image, y) + part.left(), row.data(), bytes);
  }
}

}  // namespace platform::qt
