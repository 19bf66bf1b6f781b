// Lines, polylines, rectangles and rectangle fills in logical coordinates.
#include <algorithm>
#include <utility>

#include "core/gdi/gdi_objects.h"
#include "core/gdi/line_raster.h"

namespace platform {
namespace {

// The pen of a context as the rasteriser takes it; no surface, no drawing.
bool PenBrush(const DeviceContext& dc, LineBrush* brush) {
  const Pen* pen = FindGdi<Pen>(dc.pen);
  Surface* surface = TargetSurface(dc);
  if (!pen || !surface) return false;
  *brush = LineBrush{surface, pen->style, pen->pixel, dc.bkMode == OPAQUE, dc.bkPixel};
  return true;
}

// patternStep lives in the context and is advanced by reference, so a dash pattern runs on from
// one line into the next.
void DeviceLine(DeviceContext& dc, const LineBrush& brush, int x0, int y0, int x1, int y1) {
  RasterLine(brush, x0 - dc.originX, y0 - dc.originY, x1 - dc.originX, y1 - dc.originY, dc.patternStep);
}

// Fills device columns left..right-1 and rows top..bottom-1, clipped.
void FillDevice(Surface& surface, int left, int top, int right, int bottom, uint32_t pixel) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, surface.width);
  bottom = std::min(bottom, surface.height);
  // Without this test an empty or fully clipped span would give a negative fill length. Empty row
  // ranges simply end the loop.
  if (left >= right) return;
  for (int y = top; y < bottom; ++y) std::fill(&surface.At(left, y), &surface.At(left, y) + (right - left), pixel);
}

}  // namespace
}  // namespace platform

using namespace platform;

// Restarts the line pattern as well as moving, and returns the old position packed with x in the
// low word.
DWORD MoveTo(HDC hdc, int x, int y) {
  DeviceContext* dc = FindGdi<DeviceContext>(hdc);
  if (!dc) return 0;
  DWORD previous = static_cast<DWORD>(MAKELONG(static_cast<WORD>(dc->x), static_cast<WORD>(dc->y)));
  dc->x = static_cast<int16_t>(x);
  dc->y = static_cast<int16_t>(y);
  dc->patternStep = 0;
  return previous;
}

BOOL LineTo(HDC hdc, int x, int y) {
  DeviceContext* dc = FindGdi<DeviceContext>(hdc);
  if (!dc) return FALSE;
  LineBrush brush;
  // The pattern is not reset here, so a chain of LineTo calls dashes as one line. The end point is
  // left undrawn for the next line to start on, and the position moves even when nothing could be
  // drawn.
  if (PenBrush(*dc, &brush)) DeviceLine(*dc, brush, dc->x, dc->y, static_cast<int16_t>(x), static_cast<int16_t>(y));
  dc->x = static_cast<int16_t>(x);
  dc->y = static_cast<int16_t>(y);
  return TRUE;
}

// Works from its own points and leaves the current position alone. The last point is not drawn.
BOOL Polyline(HDC hdc, const POINT* points, int count) {
  DeviceContext* dc = FindGdi<DeviceContext>(hdc);
  if (!dc || !points || count < 2) return FALSE;
  LineBrush brush;
  if (!PenBrush(*dc, &brush)) return TRUE;
  dc->patternStep = 0;
  for (int i = 1; i < count; ++i) DeviceLine(*dc, brush, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
  return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = FindGdi<DeviceContext>(hdc);
  if (!dc) return FALSE;
  // Corners may come in any order; after the swaps right and bottom are exclusive.
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (right == left || bottom == top) return TRUE;
  Surface* surface = TargetSurface(*dc);
  const Brush* fill = FindGdi<Brush>(dc->brush);
  // The fill stays one pixel inside the outline. With left 10 and right 14 the outline uses
  // columns 10 and 13 and the fill 11 and 12. The border belongs to the pen, so a PS_NULL pen
  // leaves those pixels untouched.
  if (surface && fill && !fill->hollow)
    FillDevice(*surface, left + 1 - dc->originX, top + 1 - dc->originY, right - 1 - dc->originX,
               bottom - 1 - dc->originY, fill->pixel);
  LineBrush brush;
  if (!PenBrush(*dc, &brush)) return TRUE;
  dc->patternStep = 0;
  // An outline one pixel thin is a single line: there the four sides,
  // each without its end point, would miss a pixel.
  if (right - left == 1) {
    // The excluded end point is bottom, so rows top to bottom - 1 are all drawn.
    DeviceLine(*dc, brush, left, top, left, bottom);
  } else if (bottom - top == 1) {
    DeviceLine(*dc, brush, left, top, right, top);
  } else {
    // The path closes on its first corner. Each side draws its starting corner and leaves its end
    // to the next side, so no corner is drawn twice and the pattern runs on around the outline.
    const int xs[5] = {left, right - 1, right - 1, left, left};
    const int ys[5] = {top, top, bottom - 1, bottom - 1, top};
    for (int i = 1; i < 5; ++i) DeviceLine(*dc, brush, xs[i - 1], ys[i - 1], xs[i], ys[i]);
  }
  return TRUE;
}

// Fills up to but not including right and bottom, with no outline. Corners are not swapped, so a
// reversed rectangle fills nothing. A hollow brush or a missing surface still returns 1.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  DeviceContext* dc = FindGdi<DeviceContext>(hdc);
  const Brush* fill = FindGdi<Brush>(brush);
  if (!dc || !rect || !fill) return 0;
  Surface* surface = TargetSurface(*dc);
  if (surface && !fill->hollow)
    FillDevice(*surface, rect->left - dc->originX, rect->top - dc->originY, rect->right - dc->originX,
               rect->bottom - dc->originY, fill->pixel);
  return 1;
}
