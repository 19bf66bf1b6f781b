#include "qt/surface_image.h"

namespace platform::qt {

QImage SurfaceImage(const Surface& surface) {
  QImage image;
  CopySurfaceInto(surface, image);
  return image;
}

void CopySurfaceInto(const Surface& surface, QImage& image) {
  if (image.width() != surface.width || image.height() != surface.height || image.format() != QImage::Format_RGB32)
    image = QImage(surface.width, surface.height, QImage::Format_RGB32);
  const uint32_t* from = surface.pixels.data();
  for (int y = 0; y < surface.height; ++y, from += surface.width) {
    auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
    for (int x = 0; x < surface.width; ++x) row[x] = from[x] | 0xFF000000u;
  }
}

}  // namespace platform::qt
