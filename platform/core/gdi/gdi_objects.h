// The one handle table of GDI objects (pens, brushes, bitmaps, fonts and
// device contexts) and the lookups the GDI calls share. Only the layer
// includes this header.
#pragma once

#include <variant>

#include "core/surface.h"
#include "win16/gdi.h"

namespace platform {

struct Pen {
  int style = PS_SOLID;
  uint32_t pixel = 0;  // 0x00RRGGBB
};

struct Brush {
  bool hollow = false;
  uint32_t pixel = 0;
};

struct Font {};

struct DeviceContext {
  HWND window = 0;  // set for BeginPaint's context: it draws on that window
  HPEN pen = 0;
  HBRUSH brush = 0;
  HBITMAP bitmap = 0;  // memory contexts only
  HFONT font = 0;
  int bkMode = OPAQUE;
  uint32_t bkPixel = 0x00FFFFFF;
  int originX = 0, originY = 0;
  int x = 0, y = 0;     // current position, logical
  int patternStep = 0;  // how far the line style has run
};

// Keeps a bitmap's row length (bmWidthBytes) within 16 bits.
inline constexpr int kMaxBitmapSide = 4096;

using GdiObject = std::variant<std::monostate, Pen, Brush, Surface, Font, DeviceContext>;

struct GdiEntry {
  GdiObject object;
  bool stock = false;
  int selections = 0;  // device contexts that hold this object
};

// 0 when the table is full.
HGDIOBJ AddGdiObject(GdiObject object);
GdiEntry* FindGdiEntry(HGDIOBJ handle);
// Frees the slot for reuse; the caller has checked that nothing holds it.
void RemoveGdiObject(HGDIOBJ handle);

template <typename T>
T* FindGdi(HGDIOBJ handle) {
  GdiEntry* entry = FindGdiEntry(handle);
  return entry ? std::get_if<T>(&entry->object) : nullptr;
}

// The 1 x 1 bitmap that a fresh memory device context holds.
HBITMAP DefaultBitmap();
// A device context with the stock defaults; window 0 makes a memory context.
HDC AddDeviceContext(HWND window);
// Lets go of everything selected into it and frees the handle.
void RemoveDeviceContext(HDC hdc);
// What the context draws on: the window's surface or the selected bitmap.
Surface* TargetSurface(const DeviceContext& dc);

constexpr uint32_t PixelFromColorRef(COLORREF color) {
  return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

}  // namespace platform
