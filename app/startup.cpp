/*
 * Brings the program from its entry point to a painted main window, runs the message loop and
 * frees the bitmaps afterwards. StartProgram first fills the application state with the date, the
 * paths and the dialog record, because creating the window already sends WM_CREATE, whose handler
 * reads from that state. The window is then corrected in height, shown and filled, and the shared
 * bitmaps are loaded before the first paint is forced. The legend images travel in StartedProgram
 * from BuildMenuBar to EndProgram, which deletes them.
 */
#include "app/startup.h"

#include <cstring>
#include <ctime>
#include <iterator>

#include "app/main_window.h"
#include "app/window_caption.h"
#include "panels/legend_bitmap.h"
#include "panels/panel_messages.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"
#include "state/app_state.h"
#include "win16/clock.h"

namespace kavo {
namespace {

constexpr char kMainClassName[] = "KavoWinClass";
// The data file read when the command line names none, and the open dialog's first choice.
constexpr char kDefaultDataFile[] = "KAVO.BIR";
constexpr int kWindowWidth = 626;
constexpr int kWindowHeight = 400;
constexpr int kClientHeightTwice = 790;  // outer height = 790 - client height gives a 390-pixel client
constexpr int kSmallScreenHeight = 440;
constexpr int kLegendRowLimit = 313;
constexpr UINT kLegendCommands[3] = {kCommandAboutPhysical, kCommandAboutEmotional, kCommandAboutIntellectual};

bool RegisterWindowClasses(HINSTANCE instance) {
  const struct {
    const char* name;
    WNDPROC proc;
    int windowExtra;
    bool hasIcon;
  } classes[] = {
      {kMainClassName, MAINWNDPROC, 0, true},
      {kChartClassName, CHARTWNDPROC, 2, false},
      {kDateBarClassName, DATEBARWNDPROC, 2, false},
      {kCompatibilityClassName, AISHOWNDPROC, 2, false},
  };
  for (const auto& entry : classes) {
    WNDCLASS windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = entry.proc;
    // The three panel classes reserve two bytes, one 16-bit word, in each of their windows; the
    // main window keeps its data in the application state and needs none.
    windowClass.cbWndExtra = entry.windowExtra;
    windowClass.hInstance = instance;
    windowClass.hIcon = entry.hasIcon ? LoadIcon(instance, kProgramIcon) : 0;
    windowClass.hCursor = LoadCursor(0, IDC_ARROW);
    windowClass.hbrBackground = GetStockObject(WHITE_BRUSH);
    windowClass.lpszClassName = entry.name;
    if (!RegisterClass(&windowClass)) return false;
  }
  return true;
}

void ReadToday() {
  std::time_t now = CurrentTime();
  const std::tm* local = std::localtime(&now);
  AppState& app = App();
  // tm_year counts from 1900 and tm_mon from 0, so 95 and 0 become January 1995. The shown month
  // starts out as today's.
  app.TodayYear = app.ShownYear = static_cast<uint16_t>(local->tm_year + 1900);
  app.TodayMonth = app.ShownMonth = static_cast<uint16_t>(local->tm_mon + 1);
  app.TodayDay = static_cast<uint16_t>(local->tm_mday);
}

void TakeCommandLine(const char* commandLine) {
  char* path = App().CommandLinePath;
  // A null command line counts as empty, and an empty one selects the default file. Longer text is
  // cut to 254 bytes, and since strncpy adds no terminator then, the next line sets it.
  std::strncpy(path, commandLine ? commandLine : "", 254);
  path[254] = '\0';
  if (path[0] == '\0') std::strcpy(path, kDefaultDataFile);
}

// The filter's pairs are separated by "|" in the source, turned into NUL
// bytes at start-up.
constexpr char kOpenFileFilter[] = "KAVOﾃﾞｰﾀﾌｧｲﾙ(*.BIR)|*.bir|すべてのﾌｧｲﾙ(*.*)|*.*|";
constexpr DWORD kOpenFileRecordSize = 72;  // the record's size in the interface of commdlg.h

void PrepareOpenFileRecord() {
  OpenFileState& state = App().OpenFileRecord;
  state = OpenFileState{};
  // The record will point into this same state object, so the object must stay where it is for as
  // long as the dialog can be opened.
  std::memcpy(state.filter, kOpenFileFilter, sizeof kOpenFileFilter);
  // The source string ends with a "|", which becomes a NUL just before the copied terminator; the
  // two together mark the end of the filter list. Overwriting the current character does not stop
  // the loop, because c moves on before the next test.
  for (char* c = state.filter; *c; ++c)
    if (*c == '|') *c = '\0';
  std::strcpy(state.file, kDefaultDataFile);
  OPENFILENAME& record = state.record;
  record.lStructSize = kOpenFileRecordSize;
  record.lpstrFilter = state.filter;
  record.nFilterIndex = 1;
  record.lpstrFile = state.file;
  record.nMaxFile = sizeof state.file;
  record.lpstrFileTitle = state.fileTitle;
  record.nMaxFileTitle = sizeof state.fileTitle;
  record.lpstrTitle = "誕生日データの読込み";
  record.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  record.lpstrDefExt = "BIR";
}

HMENU BuildMenuBar(HINSTANCE instance, LegendImage (&legend)[3]) {
  HMENU menu = LoadMenu(instance, MAKEINTRESOURCE(kMainMenuId));
  int total = 0;
  for (int rhythm = 1; rhythm <= 3; ++rhythm) {
    // Rhythms are numbered from 1 for MakeLegendBitmap, the array from 0.
    LegendImage& image = legend[rhythm - 1];
    image.bitmap =
        MakeLegendBitmap(static_cast<WORD>(rhythm), static_cast<WORD>(GetSystemMetrics(SM_CYMENU)), &image.width);
    total += image.width;
  }
  // What each legend shows, as the rhythm dialogs' captions say it.
  const char* const spokenLegends[3] = {"身体リズム：青の実線", "感情リズム：赤の破線", "知性リズム：緑の点線"};
  for (int i = 0; i < 3; ++i) {
    AppendMenu(menu, MF_BITMAP, kLegendCommands[i], MAKEINTRESOURCE(legend[i].bitmap));
    SetMenuItemAccessibleName(menu, kLegendCommands[i], spokenLegends[i]);
  }
  // When the legends are wider than 313 pixels together, the item at position 3, counted from 0,
  // becomes a disabled blank that begins a second row. Widths of 100, 105 and 108 still stay in
  // one row; one pixel more breaks it.
  if (total > kLegendRowLimit) ModifyMenu(menu, 3, MF_BYPOSITION | MF_MENUBREAK | MF_DISABLED, kCommandBlank, " ");
  return menu;
}

struct Placement {
  int x;
  int y;
};

// Centres the window by its nominal size: a screen of 640 by 480 gives x = 7 and y = 40.
// SmallScreen is set here and must be known before FillMainWindow, whose buttons and lower chart
// depend on it.
Placement FirstPlacement() {
  int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  Placement placement{screenWidth > kWindowWidth ? (screenWidth - kWindowWidth) / 2 : 0, 0};
  if (screenHeight > kSmallScreenHeight)
    placement.y = (screenHeight - kWindowHeight) / 2;
  else
    App().SmallScreen = 1;
  return placement;
}

void CorrectHeight(HWND hwnd, int x) {
  RECT client;
  GetClientRect(hwnd, &client);
  // The window was created 400 pixels high, so its frame, caption and menu take 400 -
  // client.bottom, and adding the wanted 390 gives this formula. A client of 362 leaves 38 for
  // them, and the height becomes 428. Measuring also covers a menu bar that has wrapped to two
  // rows.
  int height = kClientHeightTwice - client.bottom;
  int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  int y = 0;
  if (screenHeight > height)
    y = (screenHeight - height) / 2;
  else
    height -= kSmallScreenLift;
  MoveWindow(hwnd, x, y, kWindowWidth, height, TRUE);
}

struct SharedBitmap {
  HBITMAP* handle;
  const char* name;
};

constexpr int kFixedBitmapCount = 6;
constexpr int kSharedBitmapCount = kFixedBitmapCount + kDigitImageCount;
static_assert(std::size(kDigitBitmaps) == kDigitImageCount);

// In the order in which they are loaded; deleted in reverse.
SharedBitmap SharedBitmapAt(int index) {
  SharedBitmapSet& bitmaps = App().SharedBitmaps;
  const SharedBitmap fixed[kFixedBitmapCount] = {{&bitmaps.logo, kLogoBitmap},       {&bitmaps.chart, kChartBitmap},
                                                 {&bitmaps.today, kTodayBitmap},     {&bitmaps.triple, kTripleBitmap},
                                                 {&bitmaps.month31, kMonth31Bitmap}, {&bitmaps.aisho, kAishoBitmap}};
  if (index < kFixedBitmapCount) return fixed[index];
  // Indexes 0 to 5 are the fixed bitmaps, so index 6 is digit image 0.
  const int digit = index - kFixedBitmapCount;
  return {&bitmaps.DigitImages[digit], kDigitBitmaps[digit]};
}

void LoadSharedBitmaps(HINSTANCE instance) {
  for (int i = 0; i < kSharedBitmapCount; ++i) {
    const SharedBitmap bitmap = SharedBitmapAt(i);
    *bitmap.handle = LoadBitmap(instance, bitmap.name);
  }
}

}  // namespace

StartedProgram StartProgram(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand) {
  StartedProgram program{};
  RegisterProgramResources();
  // Window classes are shared between running instances on 16-bit Windows, so a later instance
  // finds them registered already.
  if (!previousInstance && !RegisterWindowClasses(instance)) return program;
  ReadToday();
  AppState& app = App();
  BuildWindowTitle(app.CaptionText, "", app.ShownYear, app.ShownMonth);
  PrepareOpenFileRecord();
  TakeCommandLine(commandLine);
  HMENU menu = BuildMenuBar(instance, program.legend);
  // Must precede CreateWindow: the WM_CREATE handler makes the master list with this instance.
  app.Instance = instance;
  Placement placement = FirstPlacement();
  program.mainWindow =
      CreateWindow(kMainClassName, app.CaptionText, WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                   placement.x, placement.y, kWindowWidth, kWindowHeight, 0, menu, instance, nullptr);
  if (!program.mainWindow) return program;
  CorrectHeight(program.mainWindow, placement.x);
  DragAcceptFiles(program.mainWindow, TRUE);
  // Shown before its lists, buttons and panels are made, the window is
  // mapped while they are: all of them are there for its first paint.
  ShowWindow(program.mainWindow, showCommand);
  FillMainWindow(program.mainWindow);
  program.accelerators = LoadAccelerators(instance, kMainAcceleratorsName);
  // The logo is drawn by OnPaint, so the bitmaps have to be there before UpdateWindow forces that
  // paint.
  LoadSharedBitmaps(instance);
  UpdateWindow(program.mainWindow);
  return program;
}

int RunMessageLoop(const StartedProgram& program) {
  MSG msg;
  while (GetMessage(&msg, 0, 0, 0)) {
    // A key that was an accelerator has already been delivered as a command; dispatching it too
    // would also hand it to the focused list.
    if (TranslateAccelerator(program.mainWindow, program.accelerators, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  // GetMessage returned 0 for the quit message, whose wParam is the code given to PostQuitMessage.
  return msg.wParam;
}

void EndProgram(const StartedProgram& program) {
  for (int i = kSharedBitmapCount - 1; i >= 0; --i) DeleteObject(*SharedBitmapAt(i).handle);
  for (int i = 2; i >= 0; --i) DeleteObject(program.legend[i].bitmap);
}

}  // namespace kavo
