// A retained 32-bit picture: what a window of the program's own classes
// paints on and what a bitmap holds. Pixels are 0x00RRGGBB, row by row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct Surface {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  Surface() = default;
  Surface(int w, int h, uint32_t fill = 0x00FFFFFF)
      : width(w), height(h), pixels(static_cast<size_t>(w > 0 && h > 0 ? w * h : 0), fill) {}
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  // Keeps the top-left part that still fits, fills the rest white.
  void Resize(int w, int h);
};

}  // namespace platform
