#include "core/surface.h"

#include <algorithm>

namespace platform {
namespace {

constexpr uint32_t kWhite = 0x00FFFFFF;

size_t PixelCount(int w, int h) { return w > 0 && h > 0 ? static_cast<size_t>(w) * static_cast<size_t>(h) : 0; }

}  // namespace

void Surface::Resize(int w, int h) {
  if (w == width && h == height) return;
  const size_t count = PixelCount(w, h);
  const int keptRows = count > 0 && PixelCount(width, height) > 0 ? std::min(h, height) : 0;
  if (count > pixels.capacity()) {
    Surface resized(w, h);
    for (int y = 0; y < keptRows; ++y) std::copy_n(&At(0, y), std::min(w, width), &resized.At(0, y));
    *this = std::move(resized);
    return;
  }
  // A window is resized a few times while it is made: each size after the
  // first reuses the pages of the first, where new ones would each cost a
  // page fault.
  const auto rowStart = [this](int y, int rowWidth) {
    return pixels.begin() + static_cast<std::ptrdiff_t>(y) * static_cast<std::ptrdiff_t>(rowWidth);
  };
  if (count == 0) {
    pixels.clear();
  } else if (w <= width) {
    // Rows move towards the front, none past where it was.
    if (w < width)
      for (int y = 1; y < keptRows; ++y) std::copy_n(rowStart(y, width), w, rowStart(y, w));
    pixels.resize(count, kWhite);
  } else {
    // Rows move towards the back, the last first.
    pixels.resize(std::max(count, pixels.size()), kWhite);
    for (int y = keptRows - 1; y >= 0; --y) {
      if (y > 0) std::copy_backward(rowStart(y, width), rowStart(y, width) + width, rowStart(y, w) + width);
      std::fill(rowStart(y, w) + width, rowStart(y, w) + w, kWhite);
    }
    pixels.resize(count);
  }
  if (count > 0) std::fill(rowStart(keptRows, w), pixels.end(), kWhite);
  width = w;
  height = h;
}

}  // namespace platform
