// The line rasteriser behind LineTo, Polyline and Rectangle: one-pixel
// styled lines on a surface in device pixels, by the rules of win16/gdi.h.
#pragma once

#include "core/surface.h"

namespace platform {

struct LineBrush {
  Surface* surface;
  int style;  // PS_SOLID, PS_DASH, PS_DOT or PS_NULL
  uint32_t pixel;
  bool opaque;  // left-out pixels of the style take the background
  uint32_t background;
};

// Whether the style draws the pixel at this position of its pattern.
bool StyleDraws(int style, int step);
// The pixels from (x0, y0) up to, not including, (x1, y1); step is the
// pattern position and runs on by one for every pixel stepped.
void RasterLine(const LineBrush& brush, int x0, int y0, int x1, int y1, int& step);

}  // namespace platform
