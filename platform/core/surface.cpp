#include "core/surface.h"

#include <algorithm>

namespace platform {

void Surface::Resize(int w, int h) {
  if (w == width && h == height) return;
  Surface resized(w, h);
  for (int y = 0; y < std::min(h, height); ++y)
    for (int x = 0; x < std::min(w, width); ++x) resized.At(x, y) = At(x, y);
  *this = std::move(resized);
}

}  // namespace platform
