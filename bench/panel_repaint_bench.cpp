// One month step as the user sees it: the three charts re-sent their people
// and repainted, and the two date bars repainted, each from PM_SETPERSON (or
// the invalidation) to EndPaint, on the layer's own raster.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "calc/calendar.h"
#include "panels/panel_messages.h"
#include "resources/program_resources.h"
#include "state/app_state.h"
#include "win16.h"

namespace {

constexpr HINSTANCE kInstance = 1;

// Needs the program's resources registered first, as BM_MonthStepRepaints does before calling it.
void LoadSharedBitmaps() {
  kavo::SharedBitmapSet& bitmaps = kavo::App().SharedBitmaps;
  bitmaps.chart = LoadBitmap(kInstance, "IDB_BITMAP_CHART");
  bitmaps.today = LoadBitmap(kInstance, "IDB_BITMAP_TODAY");
  bitmaps.triple = LoadBitmap(kInstance, "IDB_BITMAP_TRIPLE");
  bitmaps.month31 = LoadBitmap(kInstance, "IDB_BITMAP_31");
}

// Registers the class anew for each panel and ignores the result, because CreateWindow finds the
// class by its name. The window is created visible, as a hidden one would get no paint message.
HWND MakePanel(const char* className, WNDPROC proc, int height) {
  WNDCLASS windowClass{};
  windowClass.lpfnWndProc = proc;
  windowClass.hInstance = kInstance;
  windowClass.lpszClassName = className;
  RegisterClass(&windowClass);
  return CreateWindow(className, "", WS_VISIBLE, 0, 0, 490, height, 0, 0, kInstance, nullptr);
}

// UpdateWindow sends the paint message straight to the window procedure, so the painting is over
// on return and falls inside the timed loop without any message loop.
void Repaint(HWND hwnd) {
  InvalidateRect(hwnd, nullptr, FALSE);
  UpdateWindow(hwnd);
}

// Only the loop over state is timed; resources, bitmaps and windows are set up before it.
void BM_MonthStepRepaints(benchmark::State& state) {
  kavo::RegisterProgramResources();
  kavo::AppState& app = kavo::App();
  app.Instance = kInstance;
  LoadSharedBitmaps();
  HWND charts[3], dateBars[2];
  for (HWND& chart : charts) chart = MakePanel(kavo::kChartClassName, kavo::CHARTWNDPROC, 96);
  for (HWND& bar : dateBars) bar = MakePanel(kavo::kDateBarClassName, kavo::DATEBARWNDPROC, 20);
  const int32_t births[3] = {kavo::MakeDayNumber(1960, 5, 17), kavo::MakeDayNumber(1988, 11, 2),
                             kavo::MakeDayNumber(2015, 2, 28)};
  const WPARAM sexes[3] = {1, 2, 0};
  app.TodayYear = 2026, app.TodayMonth = 6, app.TodayDay = 15;
  app.ShownYear = 2026, app.ShownMonth = 1;
  for (auto _ : state) {
    // Steps 1 to 2 and 12 back to 1, with the year staying 2026, so the charts move to another
    // month in each iteration.
    app.ShownMonth = static_cast<uint16_t>(app.ShownMonth % 12 + 1);
    for (int i = 0; i < 3; ++i) {
      SendMessage(charts[i], kavo::PM_SETPERSON, sexes[i], births[i]);
      Repaint(charts[i]);
    }
    for (HWND bar : dateBars) Repaint(bar);
  }
  // The benchmark library may call this function several times to settle the iteration count, so
  // each call removes its own windows.
  for (HWND hwnd : charts) DestroyWindow(hwnd);
  for (HWND hwnd : dateBars) DestroyWindow(hwnd);
}
BENCHMARK(BM_MonthStepRepaints)->Unit(benchmark::kMicrosecond);

}  // namespace
