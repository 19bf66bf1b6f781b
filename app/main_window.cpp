/*
 * Creates the main window's children, paints its background and passes the selected people on to
 * the charts and compatibility panels. Creation has two stages: WM_CREATE makes the master list
 * and reads the data file into it, and FillMainWindow later makes the visible children. A
 * selection goes from its name list through ApplyListSelection into the application state, and
 * from there by PM_SETPERSON to the panels. The child handles are kept in the same state, where
 * the command and data file code finds them.
 */
#include "app/main_window.h"

#include <cstdlib>
#include <cstring>

#include "app/commands.h"
#include "app/data_file.h"
#include "app/window_caption.h"
#include "data/person_lists.h"
#include "panels/panel_messages.h"
#include "resources/resource_ids.h"
#include "state/app_state.h"

namespace kavo {
namespace {

// LBS_NOTIFY makes a list box report LBN_SELCHANGE to its parent; without it OnListNotification
// would hear of no selection.
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY |
                             LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | LBS_DISABLENOSCROLL;
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE;
constexpr int kDropNameSize = 128;

struct ChildWindow {
  const char* className;
  const char* text;
  WORD id;
  int x, y, width, height;
  HWND* handle;
};

// The handle is stored even when it is null, so a failure shows in the return value and also in
// the application state, where FillMainWindow tests MasterList.
HWND CreateChild(HWND parent, const ChildWindow& child, DWORD style) {
  *child.handle = CreateWindow(child.className, child.text, style, child.x, child.y, child.width, child.height, parent,
                               child.id, App().Instance, nullptr);
  return *child.handle;
}

// The master list is a store, never looked at.
bool CreateMasterList(HWND hwnd) {
  const ChildWindow master = {"LISTBOX", "NAMELIST_0", kMasterListId, 0, 0, 1, 1, &App().MasterList};
  if (!CreateChild(hwnd, master, kListStyle)) return false;
  HideWindowFromAccessibility(App().MasterList);
  return true;
}

// The name lists are said by their place (and, once a chart has painted,
// their person).
bool CreateNameLists(HWND hwnd) {
  AppState& app = App();
  const ChildWindow lists[] = {
      {"LISTBOX", "NAMELIST_1", kCommandUpperList, 6, 6, 116, 92, &app.NameLists[kUpper]},
      {"LISTBOX", "NAMELIST_2", kCommandMiddleList, 6, 132, 116, 92, &app.NameLists[kMiddle]},
      {"LISTBOX", "NAMELIST_3", kCommandLowerList, 6, 258, 116, 92, &app.NameLists[kLower]},
  };
  const char* const spokenNames[] = {"上の名簿", "中の名簿", "下の名簿"};
  for (int i = 0; i < 3; ++i) {
    if (!CreateChild(hwnd, lists[i], kListStyle)) return false;
    SetWindowAccessibleName(*lists[i].handle, spokenNames[i]);
  }
  return true;
}

void CreateButtons(HWND hwnd) {
  AppState& app = App();
  // SmallScreen is 0 or 1, so y is 358 or 324. The lower chart in CreatePanels shrinks by the same
  // 34 pixels, which keeps the gap of 6 between them: 256 + 96 = 352 above 358, or 256 + 62 = 318
  // above 324.
  const int y = 358 - kSmallScreenLift * app.SmallScreen;
  const ChildWindow buttons[] = {
      {"BUTTON", "今月に戻る(&B)", kCommandThisMonth, 308, y, 126, 27, &app.Buttons[0]},
      {"BUTTON", "前月(&V)", kCommandPreviousMonth, 227, y, 76, 27, &app.Buttons[1]},
      {"BUTTON", "前年(&C)", kCommandPreviousYear, 150, y, 76, 27, &app.Buttons[2]},
      {"BUTTON", "翌月(&N)", kCommandNextMonth, 439, y, 76, 27, &app.Buttons[3]},
      {"BUTTON", "翌年(&M)", kCommandNextYear, 516, y, 76, 27, &app.Buttons[4]},
  };
  for (const ChildWindow& button : buttons) CreateChild(hwnd, button, kChildStyle);
}

bool CreatePanels(HWND hwnd) {
  AppState& app = App();
  const ChildWindow panels[] = {
      {kChartClassName, "リズムチャート上", kUpperChartId, 128, 4, 490, 96, &app.Charts[kUpper]},
      {kChartClassName, "リズムチャート中", kMiddleChartId, 128, 130, 490, 96, &app.Charts[kMiddle]},
      {kChartClassName, "リズムチャート下", kLowerChartId, 128, 256, 490, 96 - kSmallScreenLift * app.SmallScreen,
       &app.Charts[kLower]},
      {kDateBarClassName, "日付上", kUpperDateBarId, 128, 105, 490, 20, &app.DateBars[0]},
      {kDateBarClassName, "日付下", kLowerDateBarId, 128, 231, 490, 20, &app.DateBars[1]},
      {kCompatibilityClassName, "相性率上", kUpperCompatibilityId, 6, 103, 116, 24, &app.CompatibilityPanels[0]},
      {kCompatibilityClassName, "相性率下", kLowerCompatibilityId, 6, 229, 116, 24, &app.CompatibilityPanels[1]},
  };
  bool allCreated = true;
  // The call stands before allCreated, so the remaining panels are still made after one has
  // failed.
  for (const ChildWindow& panel : panels) allCreated = CreateChild(hwnd, panel, kChildStyle) && allCreated;
  return allCreated;
}

// The data file is read, and a missing one reported, before the window
// shows; the rest of the window is made by FillMainWindow.
void OnCreate(HWND hwnd) {
  // Set here because CreateWindow has not yet returned to StartProgram, while ReadStartUpDataFile
  // already needs the handle for the caption and its message box.
  App().MainWindow = hwnd;
  if (!CreateMasterList(hwnd)) {
    PostQuitMessage(0);
    return;
  }
  ReadStartUpDataFile();
}

void OnPaint(HWND hwnd) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_APPWORKSPACE));
  // A pen of the brush's colour leaves the rectangle without a visible outline.
  HPEN pen = CreatePen(PS_SOLID, 0, GetSysColor(COLOR_APPWORKSPACE));
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  Rectangle(dc, 0, 0, 624, 400);
  BlitBitmap(dc, App().SharedBitmaps.logo, 5, 358, SRCCOPY);
  // The device context gets its old objects back first, because a pen or brush must not be deleted
  // while it is selected.
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(pen);
  DeleteObject(brush);
  EndPaint(hwnd, &paint);
  // Start-up relies on this step: FillMainWindow makes the panels but does not refresh them
  // itself, so the first paint hands them the selected people.
  RefreshCompatibility();
  RefreshCharts();
}

// Only an activation that does not leave the window minimized.
void OnActivate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (wParam == WA_INACTIVE || HIWORD(lParam) != 0) return;
  WatchDataFile(hwnd);
}

void OnDropFiles(HWND hwnd, HDROP drop) {
  char name[kDropNameSize];
  // With a null buffer the call returns the length of the first file's name without its
  // terminator. A name of 127 bytes therefore still fits, and one of 128 or more is ignored
  // without a message.
  UINT length = DragQueryFile(drop, 0, nullptr, kDropNameSize);
  if (length < kDropNameSize) DragQueryFile(drop, 0, name, kDropNameSize);
  // Releases the drop's memory on both paths, so it must come before the early return and after
  // the last query.
  DragFinish(drop);
  if (length >= kDropNameSize) return;
  std::strcpy(App().DataPath, name);
  ReadDataFile(hwnd, DataFileRead::kReplace);
}

// 1 when both people are selected and are different entries of the data.
WPARAM PairValid(const PersonSelection& a, const PersonSelection& b) {
  // Sequence 0 means nobody is selected. Entries 5 and 8 give 1; entry 5 chosen in both lists
  // gives 0.
  return a.sequence != 0 && b.sequence != 0 && a.sequence != b.sequence ? 1 : 0;
}

void SendPair(HWND panel, const PersonSelection& a, const PersonSelection& middle) {
  // The absolute value makes the order of the two people irrelevant. It is sent for an invalid
  // pair too, with wParam 0 to tell them apart.
  LPARAM distance = std::abs(a.birth - middle.birth);
  SendMessage(panel, PM_SETPERSON, PairValid(a, middle), distance);
  RepaintNow(panel);
}

void SendPerson(int position) {
  const PersonSelection& person = App().Selections[position];
  // PM_SETPERSON carries other values here than in SendPair: a chart gets sex and birth, a
  // compatibility panel gets validity and distance.
  SendMessage(App().Charts[position], PM_SETPERSON, person.sex, person.birth);
  RepaintNow(App().Charts[position]);
}

}  // namespace

void FillMainWindow(HWND hwnd) {
  // Without the master list, creation has ended the program already.
  if (!App().MasterList) return;
  if (!CreateNameLists(hwnd)) {
    // Only queues the quit message; StartProgram runs on, and RunMessageLoop ends when it meets
    // the message.
    PostQuitMessage(0);
    return;
  }
  RefillNameLists();
  CreateButtons(hwnd);
  if (!CreatePanels(hwnd)) PostQuitMessage(0);
}

void RepaintNow(HWND panel) {
  // FALSE leaves the background unerased, which avoids a flash of the class's white brush.
  // UpdateWindow then paints at once instead of waiting for the queue to run empty.
  InvalidateRect(panel, nullptr, FALSE);
  UpdateWindow(panel);
}

void RefreshCompatibility() {
  const AppState& app = App();
  SendPair(app.CompatibilityPanels[0], app.Selections[kUpper], app.Selections[kMiddle]);
  SendPair(app.CompatibilityPanels[1], app.Selections[kLower], app.Selections[kMiddle]);
}

void RefreshCharts() {
  for (int position : {kUpper, kMiddle, kLower}) SendPerson(position);
}

void ApplyListSelection(ListPosition position) {
  AppState& app = App();
  // Keeps the index in step with a mouse click, so that FocusCurrentList later returns to the list
  // last used.
  app.FocusIndex = FocusIndexOf(position);
  app.Selections[position] = ReadSelection(app.NameLists[position]);
  RefreshCompatibility();
  SendPerson(position);
}

void UpdateCaption() {
  AppState& app = App();
  BuildWindowTitle(app.CaptionText, app.DataTitle, app.ShownYear, app.ShownMonth);
  SetWindowText(app.MainWindow, app.CaptionText);
}

void FocusCurrentList() {
  const AppState& app = App();
  SetFocus(app.NameLists[ListPositionOfFocus(app.FocusIndex)]);
}

LRESULT MAINWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: OnCreate(hwnd); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_ACTIVATE: OnActivate(hwnd, wParam, lParam); return 0;
    // The main window takes no keys itself and passes the focus on to the current name list.
    case WM_SETFOCUS: FocusCurrentList(); return 0;
    case WM_PAINT: OnPaint(hwnd); return 0;
    case WM_COMMAND: return OnCommand(hwnd, wParam, lParam);
    case WM_DROPFILES: OnDropFiles(hwnd, static_cast<HDROP>(wParam)); return 0;
    case PM_FILECHANGED: OfferReload(hwnd); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace kavo
