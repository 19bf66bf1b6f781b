// Device contexts: creation, selection and the drawing state they carry.
#include "core/gdi/gdi_objects.h"
#include "core/windows/window_table.h"

namespace platform {
namespace {

// A handle that is not in the table, such as the 0 in a fresh context's slots, is passed over, so
// Replace also works for the first selection.
void Hold(HGDIOBJ object, int delta) {
  if (GdiEntry* entry = FindGdiEntry(object)) entry->selections += delta;
}

// Swaps the held object of one kind, keeping the selection counts right.
HGDIOBJ Replace(HGDIOBJ& slot, HGDIOBJ object) {
  // The new object is counted before the old one is let go, so selecting the same object again
  // leaves its count unchanged.
  HGDIOBJ previous = slot;
  Hold(object, +1);
  Hold(previous, -1);
  slot = object;
  return previous;
}

HGDIOBJ SelectBitmap(DeviceContext& dc, HBITMAP bitmap) {
  // A paint context draws on its window's surface and takes no bitmap.
  if (dc.window) return 0;
  // SelectObject has already found this entry, so it is not null here.
  GdiEntry* entry = FindGdiEntry(bitmap);
  // The stock bitmap may sit in many contexts; any other in one at a time.
  if (!entry->stock && entry->selections > 0) return bitmap == dc.bitmap ? bitmap : 0;
  return Replace(dc.bitmap, bitmap);
}

}  // namespace

// Returns 0 when the handle table is full. A window context keeps bitmap at 0, since TargetSurface
// goes to the window instead.
HDC AddDeviceContext(HWND window) {
  HDC hdc = AddGdiObject(DeviceContext{});
  if (!hdc) return 0;
  DeviceContext& added = *FindGdi<DeviceContext>(hdc);
  added.window = window;
  Replace(added.pen, GetStockObject(BLACK_PEN));
  Replace(added.brush, GetStockObject(WHITE_BRUSH));
  Replace(added.font, GetStockObject(SYSTEM_FONT));
  if (!window) Replace(added.bitmap, DefaultBitmap());
  return hdc;
}

// The handle must name a live device context. The counts are released before the slot is cleared,
// because the held handles are read from it; an object whose count stayed up could no longer be
// deleted.
void RemoveDeviceContext(HDC hdc) {
  DeviceContext& dc = *FindGdi<DeviceContext>(hdc);
  for (HGDIOBJ held : {dc.pen, dc.brush, dc.bitmap, dc.font}) Hold(held, -1);
  RemoveGdiObject(hdc);
}

// The window is looked up at each call, so a context that outlives its window yields null and
// callers skip drawing.
Surface* TargetSurface(const DeviceContext& dc) {
  if (dc.window) {
    Window* window = FindWindowRecord(dc.window);
    return window ? &window->surface : nullptr;
  }
  return FindGdi<Surface>(dc.bitmap);
}

}  // namespace platform

using namespace platform;

HDC CreateCompatibleDC(HDC hdc) {
  if (hdc && !FindGdi<DeviceContext>(hdc)) return 0;
  return AddDeviceContext(0);
}

// Refuses a window's context; EndPaint releases that one.
BOOL DeleteDC(HDC hdc) {
  DeviceContext* dc = FindGdi<DeviceContext>(hdc);
  if (!dc || dc->window) return FALSE;
  RemoveDeviceContext(hdc);
  return TRUE;
}

// The kind stored in the table picks the slot to swap. A device context handle matches none of the
// kinds and gives 0.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  DeviceContext* dc = FindGdi<DeviceContext>(hdc);
  GdiEntry* entry = FindGdiEntry(object);
  if (!dc || !entry) return 0;
  if (std::holds_alternative<Pen>(entry->object)) return Replace(dc->pen, object);
  if (std::holds_alternative<Brush>(entry->object)) return Replace(dc->brush, object);
  if (std::holds_alternative<Font>(entry->object)) return Replace(dc->font, object);
  if (std::holds_alternative<Surface>(entry->object)) return SelectBitmap(*dc, object);
  return 0;
}

int SetBkMode(HDC hdc, int mode) {
  DeviceContext* dc = FindGdi<DeviceContext>(hdc);
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  int previous = dc->bkMode;
  dc->bkMode = mode;
  return previous;
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
  DeviceContext* dc = FindGdi<DeviceContext>(hdc);
  if (!dc) return 0;
  uint32_t previous = dc->bkPixel;
  dc->bkPixel = PixelFromColorRef(color);
  return PixelFromColorRef(previous);  // the swap is its own inverse
}

// Only MM_TEXT is accepted, so logical and device coordinates differ by no more than the origin.
int SetMapMode(HDC hdc, int mode) {
  if (!FindGdi<DeviceContext>(hdc) || mode != MM_TEXT) return 0;
  return MM_TEXT;
}

int GetMapMode(HDC hdc) { return FindGdi<DeviceContext>(hdc) ? MM_TEXT : 0; }

DWORD SetWindowOrg(HDC hdc, int x, int y) {
  DeviceContext* dc = FindGdi<DeviceContext>(hdc);
  if (!dc) return 0;
  // The old origin comes back packed, x in the low word and y in the high word: (-1, 2) gives
  // 0x0002FFFF.
  DWORD previous = static_cast<DWORD>(MAKELONG(static_cast<WORD>(dc->originX), static_cast<WORD>(dc->originY)));
  dc->originX = static_cast<int16_t>(x);
  dc->originY = static_cast<int16_t>(y);
  return previous;
}
