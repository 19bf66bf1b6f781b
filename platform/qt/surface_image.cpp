#include "qt/surface_image.h"

#include <algorithm>
#include <cstring>

namespace platform::qt {
namespace {

// Sets the alpha byte of a row, four pixels at a time: -O2 leaves the plain
// loop scalar, and a month step converts five panels.
void OpaqueRow(uint32_t* to, const uint32_t* from, int count) {
  using Four = uint32_t __attribute__((vector_size(16)));
  constexpr Four kOpaque = {0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u};
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    Four pixels;
    std::memcpy(&pixels, from + x, sizeof pixels);
    pixels |= kOpaque;
    std::memcpy(to + x, &pixels, sizeof pixels);
  }
  for (; x < count; ++x) to[x] = from[x] | 0xFF000000u;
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
  const uint32_t* from = surface.pixels.data();
  for (int y = 0; y < surface.height; ++y, from += surface.width) {
    auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y * scale));
    if (scale == 1) {
      OpaqueRow(row, from, surface.width);
      continue;
    }
    uint32_t* to = row;
    for (int x = 0; x < surface.width; ++x, to += scale) std::fill_n(to, scale, from[x] | 0xFF000000u);
    for (int copy = 1; copy < scale; ++copy)
      std::copy_n(row, size.width(), reinterpret_cast<uint32_t*>(image.scanLine(y * scale + copy)));
  }
}

}  // namespace platform::qt
