// Beyond the Windows interface: a copy of what a window of the program's own
// classes has painted, or of a bitmap, for the companion tool, which prints
// the panels' pictures.
#pragma once

#include <cstdint>
#include <vector>

#include "win16/types.h"

namespace platform {

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> rows;  // 0x00RRGGBB, row by row from the top
};

// The window's retained surface, its client area; empty for an unknown
// handle and for a standard control.
Pixels CopyWindowPixels(HWND hwnd);
// Empty for a handle that is not a bitmap.
Pixels CopyBitmapPixels(HBITMAP bitmap);

}  // namespace platform
