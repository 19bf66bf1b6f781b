// The display's information context and one line of text in the system
// font, measured and drawn through the host.
#include <strings.h>

#include <algorithm>
#include <cstring>

#include "core/gdi/gdi_objects.h"
#include "core/host.h"
#include "win16/text.h"

namespace platform {
namespace {

// Halves towards minus infinity, so that centring rounds up and left.
int FloorHalf(int value) { return value >= 0 ? value / 2 : -((1 - value) / 2); }

struct Box {
  int left, top, right, bottom;
};

// Boxes that do not overlap give right below left or bottom below top. Fill then loops over
// nothing, and DrawText tests for this before it calls the host.
Box Intersect(Box a, Box b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// Does no clipping of its own, so the box must already lie within the surface.
void Fill(Surface& surface, Box box, uint32_t pixel) {
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) surface.At(x, y) = pixel;
}

// Where the line's box lands in device pixels.
Box PlaceLine(Box rect, TextExtent extent, UINT format) {
  // Text wider than the rectangle overhangs on both sides: width 13 in a width of 10 leaves -3,
  // halved to -2, so it starts two pixels left of the edge. DT_CENTER wins over DT_RIGHT.
  int x = rect.left;
  if (format & DT_CENTER)
    x = rect.left + FloorHalf(rect.right - rect.left - extent.width);
  else if (format & DT_RIGHT)
    x = rect.right - extent.width;
  int y = rect.top;
  // The vertical flags count only together with DT_SINGLELINE, and DT_BOTTOM wins over DT_VCENTER.
  if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
    y = rect.bottom - extent.height;
  else if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
    y = rect.top + FloorHalf(rect.bottom - rect.top - extent.height);
  return {x, y, x + extent.width, y + extent.height};
}

}  // namespace
}  // namespace platform

using namespace platform;

// The driver name is compared without regard to case. The result is an ordinary memory context,
// which DeleteDC can remove.
HDC CreateIC(LPCSTR driver, LPCSTR, LPCSTR, const void*) {
  if (!driver || strcasecmp(driver, "DISPLAY") != 0) return 0;
  return AddDeviceContext(0);
}

// Packs the width in the low word and the height in the high word.
DWORD GetTextExtent(HDC hdc, LPCSTR text, int length) {
  if (!FindGdi<DeviceContext>(hdc) || !text || length < 0) return 0;
  TextExtent extent = CurrentHost().MeasureText(std::string_view(text, static_cast<size_t>(length)));
  return static_cast<DWORD>(MAKELONG(static_cast<WORD>(extent.width), static_cast<WORD>(extent.height)));
}

int DrawText(HDC hdc, LPCSTR text, int length, RECT* rect, UINT format) {
  DeviceContext* dc = FindGdi<DeviceContext>(hdc);
  if (!dc || !text || !rect) return 0;
  // A negative length means the text ends at its null byte.
  std::string_view line(text, length < 0 ? std::strlen(text) : static_cast<size_t>(length));
  TextExtent extent = CurrentHost().MeasureText(line);
  Surface* surface = TargetSurface(*dc);
  // The height is returned even when there is nothing to draw on.
  if (!surface) return extent.height;
  Box target{rect->left - dc->originX, rect->top - dc->originY, rect->right - dc->originX, rect->bottom - dc->originY};
  Box placed = PlaceLine(target, extent, format);
  Box clip{0, 0, surface->width, surface->height};
  // With DT_NOCLIP the text may leave the rectangle, but it is still held to the surface.
  if (!(format & DT_NOCLIP)) clip = Intersect(clip, target);
  // The background covers the text's own box, not the whole rectangle, and goes down first so that
  // the text stays on top.
  if (dc->bkMode == OPAQUE) Fill(*surface, Intersect(clip, placed), dc->bkPixel);
  TextPlacement placement{placed.left, placed.top, clip.left, clip.top, clip.right, clip.bottom, 0};
  if (clip.left < clip.right && clip.top < clip.bottom) CurrentHost().DrawTextLine(*surface, placement, line);
  return extent.height;
}
