/*
 * Turns the program's own window drawing into pixel arrays. The constructor prepares the window
 * classes and bitmaps on first use and opens two panels; the chart and date bar methods repaint
 * their panel and copy its pixels. The month and today live in the application state, which all
 * instances share, so ShowMonth must run before a chart or date bar is asked for. The rhythm and
 * legend images need no panel: they are drawn on bitmaps and copied from there.
 */
#include "tools/panel_pictures.h"

#include "calc/calendar.h"
#include "panels/chart_layers.h"
#include "panels/legend_bitmap.h"
#include "panels/panel_messages.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"
#include "state/app_state.h"
#include "win16.h"

namespace kavo::cli {
namespace {

constexpr HINSTANCE kInstance = 1;
constexpr WORD kLegendHeight = 20;  // the menu bar's height

// The resources, the two window classes and the bitmaps that the panels
// draw on every repaint, once for the process, as the start-up has them.
void PreparePanels() {
  // Static, so a second PanelPictures finds the classes registered and the bitmaps loaded.
  static bool ready = false;
  if (ready) return;
  ready = true;
  RegisterProgramResources();
  AppState& app = App();
  app.Instance = kInstance;
  const struct {
    const char* name;
    WNDPROC proc;
  } classes[] = {{kChartClassName, CHARTWNDPROC}, {kDateBarClassName, DATEBARWNDPROC}};
  for (const auto& entry : classes) {
    WNDCLASS windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = entry.proc;
    windowClass.hInstance = kInstance;
    windowClass.lpszClassName = entry.name;
    RegisterClass(&windowClass);
  }
  SharedBitmapSet& bitmaps = app.SharedBitmaps;
  bitmaps.chart = LoadBitmap(kInstance, kChartBitmap);
  bitmaps.today = LoadBitmap(kInstance, kTodayBitmap);
  bitmaps.triple = LoadBitmap(kInstance, kTripleBitmap);
  bitmaps.month31 = LoadBitmap(kInstance, kMonth31Bitmap);
}

HWND MakePanel(const char* className, int height) {
  return CreateWindow(className, "", WS_VISIBLE, 0, 0, 490, height, 0, 0, kInstance, nullptr);
}

// Marks the whole panel stale and has it painted before returning, so that the pixels copied next
// are current.
void Repaint(HWND panel) {
  InvalidateRect(panel, nullptr, FALSE);
  UpdateWindow(panel);
}

}  // namespace

PanelPictures::PanelPictures() {
  PreparePanels();
  chart_ = MakePanel(kChartClassName, 96);
  dateBar_ = MakePanel(kDateBarClassName, 20);
}

// Only the two windows go; the classes and shared bitmaps stay for the next instance.
PanelPictures::~PanelPictures() {
  DestroyWindow(chart_);
  DestroyWindow(dateBar_);
}

// Writes state only. The panels show the new month at their next repaint, which Chart and DateBar
// each force.
void PanelPictures::ShowMonth(uint16_t year, uint16_t month, int32_t today) {
  AppState& app = App();
  app.ShownYear = year;
  app.ShownMonth = month;
  CalendarDate date = DateFromDayNumber(today);
  app.TodayYear = date.year;
  app.TodayMonth = date.month;
  app.TodayDay = date.day;
}

platform::Pixels PanelPictures::Chart(int32_t birth, uint16_t sex) {
  SendMessage(chart_, PM_SETPERSON, sex, birth);
  Repaint(chart_);
  return platform::CopyWindowPixels(chart_);
}

platform::Pixels PanelPictures::TripleMarker() { return platform::CopyBitmapPixels(App().SharedBitmaps.triple); }

// Drawn on white and on black: a pixel that stays both is no pen's.
platform::Pixels PanelPictures::RhythmFromPhase(int rhythm, int phase) {
  constexpr COLORREF kGrounds[2] = {RGB(255, 255, 255), RGB(0, 0, 0)};
  HDC dc = CreateCompatibleDC(0);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, kChartWidth, kChartHeight);
  HGDIOBJ keptBitmap = SelectObject(dc, bitmap);
  HGDIOBJ keptPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  SetBkMode(dc, TRANSPARENT);
  const ChartPens pens = CreateChartPens(0);
  platform::Pixels drawn[2];
  for (int i = 0; i < 2; ++i) {
    // Each pass starts from the same origin, whatever the drawing before it left, so that both
    // images line up pixel for pixel.
    SetWindowOrg(dc, 0, 0);
    HBRUSH ground = CreateSolidBrush(kGrounds[i]);
    const RECT whole{0, 0, kChartWidth, kChartHeight};
    FillRect(dc, &whole, ground);
    DeleteObject(ground);
    DrawRhythmFromPhase(dc, static_cast<Rhythm>(rhythm), phase, pens);
    // Takes the chart pen out of the context, since a pen still selected must not be deleted.
    SelectObject(dc, keptPen);
    drawn[i] = platform::CopyBitmapPixels(bitmap);
  }
  SelectObject(dc, keptBitmap);
  DeleteChartPens(pens);
  DeleteDC(dc);
  DeleteObject(bitmap);
  const auto white = static_cast<uint32_t>(0xFFFFFF), black = 0u;
  for (size_t i = 0; i < drawn[0].rows.size(); ++i) {
    uint32_t& pixel = drawn[0].rows[i];
    // White in the first image is either ground or white ink. If the second image has black there,
    // the ground showed through and the pixel becomes kUndrawn; otherwise it stays white. Black
    // ink is black in both images and is never tested.
    if (pixel == white) pixel = drawn[1].rows[i] == black ? kUndrawn : white;
  }
  return std::move(drawn[0]);
}

platform::Pixels PanelPictures::DateBar() {
  Repaint(dateBar_);
  return platform::CopyWindowPixels(dateBar_);
}

platform::Pixels PanelPictures::LegendLine(int rhythm) {
  WORD width = 0;
  HBITMAP bitmap = MakeLegendBitmap(static_cast<WORD>(rhythm), kLegendHeight, &width);
  platform::Pixels legend = platform::CopyBitmapPixels(bitmap);
  DeleteObject(bitmap);
  platform::Pixels line{legend.width / 2, legend.height, {}};
  for (int y = 0; y < line.height; ++y) {
    // Rows lie end to end at the full legend width, so row y starts at y * legend.width and only
    // its first half is copied.
    auto row = legend.rows.begin() + static_cast<long>(y) * legend.width;
    line.rows.insert(line.rows.end(), row, row + line.width);
  }
  return line;
}

}  // namespace kavo::cli
