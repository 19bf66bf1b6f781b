/*
 * Paints a chart from its window's stored person and the month shown, then has the same birth
 * placement put into words for screen readers. PM_SETPERSON only stores the person, so picture and
 * description follow at the next WM_PAINT. Creation and destruction go on to DefWindowProc after
 * the record is made or dropped.
 */
#include "panels/chart_panel.h"

#include "calc/calendar.h"
#include "calc/rhythm.h"
#include "panels/chart_layers.h"
#include "panels/panel_descriptions.h"
#include "panels/panel_messages.h"
#include "panels/window_records.h"
#include "state/app_state.h"

namespace kavo {
namespace {

WindowRecords<ChartPerson>& People() {
  static WindowRecords<ChartPerson> people;
  return people;
}

void PaintChart(HWND hwnd) {
  const AppState& app = App();
  const ChartPerson person = People().Of(hwnd);
  const int32_t start = MonthWindowStart(app.ShownYear, app.ShownMonth);
  const BirthPlacement placement = PlaceBirth(start, person.birth);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  SetBkMode(dc, TRANSPARENT);
  SetMapMode(dc, MM_TEXT);
  BlitBitmap(dc, app.SharedBitmaps.chart, 0, 0, SRCCOPY);
  // Cell 0 is two days before the 1st, so day 1 lies on cell 2, at x = 28.
  if (app.ShownYear == app.TodayYear && app.ShownMonth == app.TodayMonth)
    BlitBitmap(dc, app.SharedBitmaps.today, static_cast<int16_t>((app.TodayDay + 1) * kCellWidth), 0, SRCCOPY);
  ChartPens pens = CreateChartPens(person.sex);
  HGDIOBJ keptPen = SelectObject(dc, pens.frame);
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, 0, 0, kChartWidth, kChartHeight);
  // Comes after the images and the frame because it moves the window origin, which would shift
  // them.
  DrawPersonLayers(dc, placement, pens);
  // Takes the last chart pen out of the device context, as DeleteChartPens requires.
  SelectObject(dc, keptPen);
  DeleteChartPens(pens);
  EndPaint(hwnd, &paint);
  DescribeChart(hwnd, person, placement, start);
}

LRESULT SetPerson(HWND hwnd, WPARAM sex, LPARAM birth) {
  People().Of(hwnd) = ChartPerson{birth, sex};
  return 0;
}

}  // namespace

LRESULT CHARTWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: People().Create(hwnd); break;
    case WM_DESTROY: People().Destroy(hwnd); break;
    case PM_SETPERSON: return SetPerson(hwnd, wParam, lParam);
    case WM_PAINT: PaintChart(hwnd); return 0;
    default: break;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace kavo
