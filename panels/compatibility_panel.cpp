/*
 * Keeps three residues per window and paints them as up to three digits per rhythm over the strip
 * image. SetPair reduces the day difference once, when PM_SETPERSON arrives; each WM_PAINT then
 * looks the digits up again with CompatibilityRow. After painting, the same state goes to
 * DescribeCompatibility.
 */
#include "panels/compatibility_panel.h"

#include "calc/rhythm.h"
#include "panels/blit_bitmap.h"
#include "panels/panel_descriptions.h"
#include "panels/panel_messages.h"
#include "panels/window_records.h"
#include "state/app_state.h"

namespace kavo {
namespace {

// Left edge of each rhythm's first digit, indexed by Rhythm.
constexpr int16_t kFieldLeft[kRhythmCount] = {13, 52, 91};
constexpr int kDigitWidth = 8;
constexpr int16_t kDigitTop = 1;

WindowRecords<CompatibilityState>& States() {
  static WindowRecords<CompatibilityState> states;
  return states;
}

uint16_t Residue(const CompatibilityState& state, Rhythm rhythm) {
  switch (rhythm) {
    case kPhysical: return state.residue23;
    case kEmotional: return state.residue28;
    default: return state.residue33;
  }
}

// Stores the residues even when the pair flag is 0; the flag alone decides whether digits are
// drawn. A difference of 100 days gives 8, 16 and 1.
LRESULT SetPair(HWND hwnd, WPARAM valid, LPARAM difference) {
  // Taken as unsigned so that no residue can be negative.
  const auto days = static_cast<uint32_t>(difference);
  States().Of(hwnd) = CompatibilityState{valid, static_cast<uint16_t>(days % 23), static_cast<uint16_t>(days % 28),
                                         static_cast<uint16_t>(days % 33)};
  return 0;
}

// MERGEPAINT turns the black of a digit image white and keeps the block
// colour under its white.
void DrawDigits(HDC dc, const CompatibilityState& state) {
  const SharedBitmapSet& bitmaps = App().SharedBitmaps;
  for (int position = 0; position < 3; ++position) {
    for (Rhythm rhythm : {kPhysical, kEmotional, kIntellectual}) {
      const uint8_t digit = CompatibilityRow(rhythm, Residue(state, rhythm))[position];
      // Such an entry has no image to index; skipping it leaves the strip's background at that
      // position.
      if (digit >= kDigitImageCount) continue;
      // The third emotional digit, position 2, lands at x = 52 + 8 * 2 = 68.
      BlitBitmap(dc, bitmaps.DigitImages[digit], static_cast<int16_t>(kFieldLeft[rhythm] + kDigitWidth * position),
                 kDigitTop, MERGEPAINT);
    }
  }
}

void PaintCompatibility(HWND hwnd) {
  const CompatibilityState state = States().Of(hwnd);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  SetBkMode(dc, TRANSPARENT);
  SetMapMode(dc, MM_TEXT);
  BlitBitmap(dc, App().SharedBitmaps.aisho, 0, 0, SRCCOPY);
  if (state.valid) DrawDigits(dc, state);
  EndPaint(hwnd, &paint);
  DescribeCompatibility(hwnd, state);
}

}  // namespace

LRESULT AISHOWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: States().Create(hwnd); break;
    case WM_DESTROY: States().Destroy(hwnd); break;
    case PM_SETPERSON: return SetPair(hwnd, wParam, lParam);
    case WM_PAINT: PaintCompatibility(hwnd); return 0;
    default: break;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace kavo
