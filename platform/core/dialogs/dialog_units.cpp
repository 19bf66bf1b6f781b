// Dialog units in pixels of the system font.
#include "core/dialogs/dialog_model.h"
#include "core/host.h"

namespace platform {
namespace {

// x * numerator / denominator, rounded to the nearest, halves away from 0.
int ScaleRounded(int x, int numerator, int denominator) {
  long product = static_cast<long>(x) * numerator;
  long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator : -((-product + half) / denominator));
}

}  // namespace

DialogBaseUnits SystemDialogBaseUnits() {
  // The average width of the Latin letters, as the system computes it for
  // dialogs: half the width of a pair of letters, rounded.
  TextExtent letters = CurrentHost().MeasureText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  return {(letters.width / 26 + 1) / 2, letters.height};
}

RECT DialogUnitsToPixels(int x, int y, int cx, int cy) {
  DialogBaseUnits units = SystemDialogBaseUnits();
  int left = ScaleRounded(x, units.x, 4);
  int top = ScaleRounded(y, units.y, 8);
  return RECT{static_cast<int16_t>(left), static_cast<int16_t>(top),
              static_cast<int16_t>(left + ScaleRounded(cx, units.x, 4)),
              static_cast<int16_t>(top + ScaleRounded(cy, units.y, 8))};
}

}  // namespace platform

using namespace platform;

LONG GetDialogBaseUnits() {
  DialogBaseUnits units = SystemDialogBaseUnits();
  return MAKELONG(static_cast<WORD>(units.x), static_cast<WORD>(units.y));
}

void MapDialogRect(HWND, RECT* rect) {
  if (!rect) return;
  RECT topLeft = DialogUnitsToPixels(rect->left, rect->top, 0, 0);
  RECT bottomRight = DialogUnitsToPixels(rect->right, rect->bottom, 0, 0);
  *rect = RECT{topLeft.left, topLeft.top, bottomRight.left, bottomRight.top};
}
