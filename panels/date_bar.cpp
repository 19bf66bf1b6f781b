#include "panels/date_bar.h"

#include "calc/calendar.h"
#include "panels/blit_bitmap.h"
#include "panels/panel_descriptions.h"
#include "resources/resource_ids.h"
#include "state/app_state.h"

namespace kavo {
namespace {

constexpr int kCellWidth = 14;
constexpr int kBarWidth = 490;
constexpr int kBarBottom = 19;
constexpr int kWeek = 7;
constexpr int16_t kFirstOfMonthX = 2 * kCellWidth;

// The tail image shows the last two days of the month before.
const char* TailImageName(uint16_t year, uint16_t month) {
  switch (month == 1 ? 31 : DaysInMonth(year, static_cast<uint16_t>(month - 1))) {
    case 28: return kLast28Bitmap;
    case 29: return kLast29Bitmap;
    case 30: return kLast30Bitmap;
    default: return kLast31Bitmap;
  }
}

// Loaded for this one drawing and let go at once.
void DrawResource(HDC dc, const char* name, int16_t x) {
  HBITMAP bitmap = LoadBitmap(App().Instance, name);
  BlitBitmap(dc, bitmap, x, 0, SRCCOPY);
  DeleteObject(bitmap);
}

// Five red outlines over the tiles whose day has weekday index 4, the first
// on cell 6 - w for a month whose 1st has index w.
void FrameSundays(HDC dc, uint16_t weekdayOfFirst) {
  HPEN red = CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
  HGDIOBJ kept = SelectObject(dc, red);
  for (int x = kCellWidth * (6 - weekdayOfFirst); x < kBarWidth; x += kWeek * kCellWidth) {
    MoveTo(dc, x, 0);
    LineTo(dc, x + kCellWidth - 1, 0);
    LineTo(dc, x + kCellWidth - 1, kBarBottom);
    LineTo(dc, x, kBarBottom);
    LineTo(dc, x, 0);
  }
  SelectObject(dc, kept);
  DeleteObject(red);
}

void PaintDateBar(HWND hwnd) {
  const AppState& app = App();
  const uint16_t year = app.ShownYear, month = app.ShownMonth;
  const int32_t first = MakeDayNumber(year, month, 1);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  SetBkMode(dc, TRANSPARENT);
  SetMapMode(dc, MM_TEXT);
  DrawResource(dc, TailImageName(year, month), 0);
  BlitBitmap(dc, app.SharedBitmaps.month31, kFirstOfMonthX, 0, SRCCOPY);
  DrawResource(dc, kNextBitmap, static_cast<int16_t>(kFirstOfMonthX + kCellWidth * DaysInMonth(year, month)));
  // A month without day numbers (1582) has no weekdays to frame.
  if (first != 0) FrameSundays(dc, WeekdayIndex(first));
  EndPaint(hwnd, &paint);
  DescribeDateBar(hwnd);
}

}  // namespace

LRESULT DATEBARWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PaintDateBar(hwnd);
    return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace kavo
