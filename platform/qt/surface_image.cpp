#include "qt/surface_image.h"

namespace platform::qt {

QImage SurfaceImage(const Surface& surface) {
  QImage image(surface.width, surface.height, QImage::Format_RGB32);
  for (int y = 0; y < surface.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
    for (int x = 0; x < surface.width; ++x) row[x] = surface.At(x, y) | 0xFF000000u;
  }
  return image;
}

}  // namespace platform::qt
