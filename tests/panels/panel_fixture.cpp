/*
 * Prepares the application state and window classes that the panel tests share, then gives each
 * test its own windows. The bitmaps and classes are set up once and stay for the whole run, while
 * the shown month and today's date are reset before each test. Tests change the state, repaint a
 * panel and read its pixels; windows made through Make are destroyed at the end of the test.
 */
#include "tests/panels/panel_fixture.h"

#include "resources/program_resources.h"
#include "resources/resource_ids.h"
#include "tests/support/window_surface.h"

namespace kavo::test {
namespace {

// A failed load is reported but does not stop the set-up, so the state then holds 0 for that
// image.
HBITMAP Load(const char* name) {
  HBITMAP bitmap = LoadBitmap(kTestInstance, name);
  EXPECT_NE(bitmap, 0) << name;
  return bitmap;
}

void LoadSharedBitmaps() {
  SharedBitmapSet& bitmaps = App().SharedBitmaps;
  bitmaps.chart = Load(kChartBitmap);
  bitmaps.today = Load(kTodayBitmap);
  bitmaps.triple = Load(kTripleBitmap);
  bitmaps.month31 = Load(kMonth31Bitmap);
  bitmaps.aisho = Load(kAishoBitmap);
  for (int i = 0; i < kDigitImageCount; ++i) bitmaps.DigitImages[i] = Load(kDigitBitmaps[i]);
}

void RegisterPanelClass(const char* name, WNDPROC proc) {
  WNDCLASS windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = proc;
  windowClass.cbWndExtra = 2;
  windowClass.hInstance = kTestInstance;
  windowClass.lpszClassName = name;
  RegisterClass(&windowClass);
}

}  // namespace

void PanelTest::SetUpTestSuite() {
  // GoogleTest calls this for each suite built on the fixture, and the flag keeps later suites
  // from loading and registering everything again.
  static bool ready = false;
  if (ready) return;
  ready = true;
  // Has to precede LoadSharedBitmaps, which looks the images up by name.
  RegisterProgramResources();
  App().Instance = kTestInstance;
  LoadSharedBitmaps();
  RegisterPanelClass(kChartClassName, CHARTWNDPROC);
  RegisterPanelClass(kDateBarClassName, DATEBARWNDPROC);
  RegisterPanelClass(kCompatibilityClassName, AISHOWNDPROC);
}

void PanelTest::SetUp() {
  ShowMonth(2024, 3);
  SetToday(2023, 1, 1);
}

void PanelTest::TearDown() {
  for (HWND hwnd : windows_) DestroyWindow(hwnd);
}

HWND PanelTest::Make(const char* className, int width, int height) {
  HWND hwnd = CreateWindow(className, "", WS_VISIBLE, 0, 0, width, height, 0, 0, kTestInstance, nullptr);
  EXPECT_NE(hwnd, 0) << className;
  windows_.push_back(hwnd);
  return hwnd;
}

void PanelTest::SetPerson(HWND panel, WPARAM wParam, LPARAM lParam) {
  EXPECT_EQ(SendMessage(panel, PM_SETPERSON, wParam, lParam), 0);
  Repaint(panel);
}

void PanelTest::Repaint(HWND panel) {
  InvalidateRect(panel, nullptr, FALSE);
  // Paints at once instead of leaving the message in the queue, so the pixels are current when
  // this returns.
  UpdateWindow(panel);
}

const platform::Surface& PanelTest::Pixels(HWND panel) const { return WindowSurface(panel); }

void PanelTest::ShowMonth(uint16_t year, uint16_t month) {
  App().ShownYear = year;
  App().ShownMonth = month;
}

void PanelTest::SetToday(uint16_t year, uint16_t month, uint16_t day) {
  App().TodayYear = year;
  App().TodayMonth = month;
  App().TodayDay = day;
}

}  // namespace kavo::test
