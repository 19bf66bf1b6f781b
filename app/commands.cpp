#include "app/commands.h"

#include "app/app_state.h"
#include "app/main_window.h"
#include "data/person_lists.h"

namespace kavo {
namespace {

constexpr uint16_t kFirstYear = 1582;
constexpr uint16_t kLastYear = 9999;
constexpr int kGenderMenuPosition = 1;

LRESULT OnListNotification(HWND hwnd, WPARAM id, LPARAM lParam) {
  const AppState& app = App();
  if (HIWORD(lParam) == LBN_SELCHANGE) {
    for (int k = 1; k <= 3; ++k) {
      if (LOWORD(lParam) == app.NameLists[k - 1]) {
        ApplyListSelection(k);
        return 0;
      }
    }
  }
  return DefWindowProc(hwnd, WM_COMMAND, id, lParam);
}

void OnNavigate(WORD command) {
  StepShownMonth(command);
  RefreshCharts();
  for (HWND dateBar : App().DateBars) RepaintNow(dateBar);
  UpdateCaption();
  FocusCurrentList();
}

void OnCycleFocus(WORD command) {
  AppState& app = App();
  if (command == kCommandFocusDown)
    app.FocusIndex = static_cast<int8_t>(app.FocusIndex == 3 ? 1 : app.FocusIndex + 1);
  else
    app.FocusIndex = static_cast<int8_t>(app.FocusIndex == 1 ? 3 : app.FocusIndex - 1);
  FocusCurrentList();
}

void OnGenderMode(HWND hwnd, WORD command) {
  HMENU genderMenu = GetSubMenu(GetMenu(hwnd), kGenderMenuPosition);
  for (UINT item : {kCommandNoGenderSplit, kCommandMaleFemaleMale, kCommandFemaleMaleFemale})
    CheckMenuItem(genderMenu, item, MF_BYCOMMAND | MF_UNCHECKED);
  AppState& app = App();
  app.UpperLowerFilter = command == kCommandMaleFemaleMale ? 1 : command == kCommandFemaleMaleFemale ? 2 : 0;
  app.MiddleFilter = command == kCommandMaleFemaleMale ? 2 : command == kCommandFemaleMaleFemale ? 1 : 0;
  CheckMenuItem(genderMenu, command, MF_BYCOMMAND | MF_CHECKED);
  RefillNameLists();
  RefreshCompatibility();
  RefreshCharts();
}

}  // namespace

void StepShownMonth(WORD command) {
  AppState& app = App();
  switch (command) {
    case kCommandThisMonth:
      app.ShownYear = app.TodayYear;
      app.ShownMonth = app.TodayMonth;
      break;
    case kCommandPreviousMonth:
      if (--app.ShownMonth < 1) {
        app.ShownMonth = 12;
        if (--app.ShownYear < kFirstYear) {
          app.ShownYear = kFirstYear;
          app.ShownMonth = 1;
        }
      }
      break;
    case kCommandPreviousYear:
      if (app.ShownYear > kFirstYear) --app.ShownYear;
      break;
    case kCommandNextMonth:
      if (++app.ShownMonth > 12) {
        app.ShownMonth = 1;
        if (++app.ShownYear > kLastYear) {
          app.ShownYear = kLastYear;
          app.ShownMonth = 12;
        }
      }
      break;
    case kCommandNextYear:
      if (app.ShownYear < kLastYear) ++app.ShownYear;
      break;
  }
}

LRESULT OnCommand(HWND hwnd, WPARAM id, LPARAM lParam) {
  switch (id) {
    case kCommandExit:
      PostMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case kCommandUpperList:
    case kCommandMiddleList:
    case kCommandLowerList:
      return OnListNotification(hwnd, id, lParam);
    case kCommandThisMonth:
    case kCommandPreviousMonth:
    case kCommandPreviousYear:
    case kCommandNextMonth:
    case kCommandNextYear:
      OnNavigate(id);
      return 0;
    case kCommandFocusDown:
    case kCommandFocusUp:
      OnCycleFocus(id);
      return 0;
    case kCommandNoGenderSplit:
    case kCommandMaleFemaleMale:
    case kCommandFemaleMaleFemale:
      OnGenderMode(hwnd, id);
      return 0;
    case kCommandBlank:
      return 0;
    default:
      return DefWindowProc(hwnd, WM_COMMAND, id, lParam);
  }
}

}  // namespace kavo
