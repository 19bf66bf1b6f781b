// Bit-block transfers between device contexts.
#include <algorithm>
#include <vector>

#include "core/gdi/gdi_objects.h"

namespace platform {
namespace {

// One axis of a transfer after clipping to both surfaces: count pixels
// from offset `skip` of the requested block.
struct Span {
  int skip = 0;
  int count = 0;
};

// Skips whatever lies before the start of either surface and stops at the nearer end. With
// destination -3, source 0, length 10 and sizes 5 and 20, skip is 3, the end is min(10, 8, 20) = 8
// and count is 5. Blocks that miss a surface, and negative lengths, give count 0.
Span ClipSpan(int destination, int source, int length, int destinationSize, int sourceSize) {
  const int first = std::max({0, -destination, -source});
  const int last = std::min({length, destinationSize - destination, sourceSize - source});
  return Span{first, std::max(0, last - first)};
}

const uint32_t* PixelAddress(const Surface& surface, int x, int y) {
  return surface.pixels.data() + static_cast<size_t>(y) * surface.width + x;
}

// BitBlt admits two codes, so what is not SRCCOPY here is MERGEPAINT. The complement sets the top
// byte, and the mask clears it again to keep pixels in 0x00RRGGBB form. A white source pixel
// leaves the destination as it was; a black one turns it white.
void TransferRow(uint32_t* destination, const uint32_t* source, int count, DWORD rop) {
  if (rop == SRCCOPY) {
    std::copy(source, source + count, destination);
    return;
  }
  for (int i = 0; i < count; ++i) destination[i] = (~source[i] | destination[i]) & 0x00FFFFFF;
}

}  // namespace
}  // namespace platform

using namespace platform;

BOOL BitBlt(HDC hdc, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, DWORD rop) {
  const DeviceContext* to = FindGdi<DeviceContext>(hdc);
  const DeviceContext* from = FindGdi<DeviceContext>(source);
  if (!to || !from || (rop != SRCCOPY && rop != MERGEPAINT)) return FALSE;
  Surface* target = TargetSurface(*to);
  const Surface* picture = TargetSurface(*from);
  if (!target || !picture) return FALSE;
  const int dx = x - to->originX, dy = y - to->originY;
  const int sx = xSrc - from->originX, sy = ySrc - from->originY;
  const Span columns = ClipSpan(dx, sx, width, target->width, picture->width);
  const Span rows = ClipSpan(dy, sy, height, target->height, picture->height);
  // Nothing left to draw still counts as success. Returning here also means a copy made below has
  // at least one pixel, so an empty copy later can only mean two different surfaces.
  if (columns.count == 0 || rows.count == 0) return TRUE;
  // A transfer within one surface reads a copy, so overlapping blocks move
  // as a whole.
  std::vector<uint32_t> copy;
  if (picture == target) {
    copy.reserve(static_cast<size_t>(columns.count) * rows.count);
    for (int row = rows.skip; row < rows.skip + rows.count; ++row) {
      const uint32_t* line = PixelAddress(*picture, sx + columns.skip, sy + row);
      copy.insert(copy.end(), line, line + columns.count);
    }
  }
  for (int row = 0; row < rows.count; ++row) {
    // The copy holds just the clipped block, so its rows count from 0 without the skips.
    const uint32_t* line = copy.empty() ? PixelAddress(*picture, sx + columns.skip, sy + rows.skip + row)
                                        : &copy[static_cast<size_t>(row) * columns.count];
    TransferRow(&target->At(dx + columns.skip, dy + rows.skip + row), line, columns.count, rop);
  }
  return TRUE;
}
