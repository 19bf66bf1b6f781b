#include "core/surface.h"

#include <algorithm>

namespace platform {

void Surface::Resize(int w, int h) {
  if (w == width && h == height) return;
  // Rows of the same width stay where they are: only the height changes.
  if (w == width && w > 0 && h > 0 && height > 0) {
    pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h), 0x00FFFFFF);
    height = h;
    return;
  }
  Surface resized(w, h);
  const int keptWidth = std::min(w, width);
  for (int y = 0; y < std::min(h, height) && keptWidth > 0; ++y) std::copy_n(&At(0, y), keptWidth, &resized.At(0, y));
  *this = std::move(resized);
}

}  // namespace platform
