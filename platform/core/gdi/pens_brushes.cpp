// Pens and solid brushes.
#include "core/gdi/gdi_objects.h"

using namespace platform;

// Widths 0 and 1 both give a one-pixel line, so the width is not stored; wider pens are refused.
HPEN CreatePen(int style, int width, COLORREF color) {
  if (style != PS_SOLID && style != PS_DASH && style != PS_DOT && style != PS_NULL) return 0;
  if (width < 0 || width > 1) return 0;
  return AddGdiObject(Pen{style, PixelFromColorRef(color)});
}

HBRUSH CreateSolidBrush(COLORREF color) { return AddGdiObject(Brush{false, PixelFromColorRef(color)}); }
