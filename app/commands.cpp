/*
 * Carries out the main window's WM_COMMAND messages, which reach OnCommand from the menu, the
 * accelerators, the buttons and the list boxes alike and are sorted there by id. Handlers that
 * change what is shown first update the shared application state and then have the main window's
 * functions repaint from it, so that order has to stay. Reads of a data file are handed to
 * ReadDataFile, which posts the gender command without split back to this code.
 */
#include "app/commands.h"

#include <cstring>

#include "app/about_dialog.h"
#include "app/data_file.h"
#include "app/main_window.h"
#include "data/person_lists.h"
#include "state/app_state.h"

namespace kavo {
namespace {

constexpr uint16_t kFirstYear = 1582;
constexpr uint16_t kLastYear = 9999;
constexpr int kGenderMenuPosition = 1;

// The low word of lParam is the sending list box's handle and the high word its notification code,
// so the list is found by handle and not by id. Other notifications, such as a double click, get
// the default treatment.
LRESULT OnListNotification(HWND hwnd, WPARAM id, LPARAM lParam) {
  const AppState& app = App();
  if (HIWORD(lParam) == LBN_SELCHANGE) {
    for (ListPosition position : {kUpper, kMiddle, kLower}) {
      if (LOWORD(lParam) == app.NameLists[position]) {
        ApplyListSelection(position);
        return 0;
      }
    }
  }
  return DefWindowProc(hwnd, WM_COMMAND, id, lParam);
}

// The month is stepped first, so that the repaints and the caption show the new one. Focus goes
// back to a name list at the end, since a clicked button would otherwise keep it.
void OnNavigate(WORD command) {
  StepShownMonth(command);
  RefreshCharts();
  for (HWND dateBar : App().DateBars) RepaintNow(dateBar);
  UpdateCaption();
  FocusCurrentList();
}

// FocusIndex runs from 1 to 3 and wraps: down from 3 gives 1, up from 1 gives 3.
void OnCycleFocus(WORD command) {
  AppState& app = App();
  if (command == kCommandFocusDown)
    app.FocusIndex = static_cast<int8_t>(app.FocusIndex == 3 ? 1 : app.FocusIndex + 1);
  else
    app.FocusIndex = static_cast<int8_t>(app.FocusIndex == 1 ? 3 : app.FocusIndex - 1);
  FocusCurrentList();
}

WORD DialogTemplateOf(WORD command) {
  switch (command) {
    case kCommandAbout: return kAboutDialogId;
    case kCommandKeyAssignments: return kKeyAssignmentDialogId;
    case kCommandAboutBiorhythm: return kBiorhythmDialogId;
    case kCommandAboutCompatibility: return kCompatibilityDialogId;
    case kCommandAboutPhysical: return kPhysicalDialogId;
    case kCommandAboutEmotional: return kEmotionalDialogId;
    // Stands for kCommandAboutIntellectual, the one help command without a case here; a new help
    // command needs its own case both here and in OnCommand.
    default: return kIntellectualDialogId;
  }
}

void OnHelpDialog(HWND hwnd, WORD command) {
  DLGPROC procedure = MakeProcInstance(ABOUTDLGPROC, App().Instance);
  // DialogBox returns only when the dialog has ended, so the procedure instance can be freed right
  // after it, not earlier.
  DialogBox(App().Instance, MAKEINTRESOURCE(DialogTemplateOf(command)), hwnd, procedure);
  FreeProcInstance(procedure);
}

void OnOpenOrAdd(HWND hwnd, WORD command) {
  AppState& app = App();
  const bool add = command == kCommandAdd;
  OPENFILENAME& record = app.OpenFileRecord.record;
  record.hwndOwner = hwnd;
  record.lpstrTitle = add ? "誕生日データの追加" : "誕生日データの読込み";
  // On cancel neither DataPath nor the master list has been touched yet.
  if (!GetOpenFileName(&record)) return;
  std::strncpy(app.DataPath, record.lpstrFile, sizeof app.DataPath - 1);
  ReadDataFile(hwnd, add ? DataFileRead::kAdd : DataFileRead::kReplace);
}

void OnEditor(HWND hwnd) {
  constexpr char kEditorPrefix[] = "notepad.exe ";
  // Both sizes count a terminator, so even a path that fills DataPath fits with one byte to spare.
  char commandLine[sizeof kEditorPrefix + sizeof App().DataPath];
  std::strcpy(commandLine, kEditorPrefix);
  std::strcat(commandLine, App().DataPath);
  constexpr UINT kFirstSuccess = 32;
  if (WinExec(commandLine, SW_SHOWNORMAL) < kFirstSuccess)
    MessageBox(hwnd, "メモ帳が起動できません", nullptr, MB_OK | MB_ICONHAND);
}

// The sex filters of a gender mode; not given lets every entry through.
struct GenderFilters {
  // The upper and lower lists share a filter because each is paired with the middle one; the split
  // modes give the middle list the other sex.
  SexCode upperLower;
  SexCode middle;
};

GenderFilters FiltersOf(WORD command) {
  switch (command) {
    case kCommandMaleFemaleMale: return {kSexMale, kSexFemale};
    case kCommandFemaleMaleFemale: return {kSexFemale, kSexMale};
    default: return {kSexNotGiven, kSexNotGiven};
  }
}

void OnGenderMode(HWND hwnd, WORD command) {
  HMENU genderMenu = GetSubMenu(GetMenu(hwnd), kGenderMenuPosition);
  // Unchecking all three keeps the items exclusive without having to know which mode was set
  // before.
  for (UINT item : {kCommandNoGenderSplit, kCommandMaleFemaleMale, kCommandFemaleMaleFemale})
    CheckMenuItem(genderMenu, item, MF_BYCOMMAND | MF_UNCHECKED);
  AppState& app = App();
  const GenderFilters filters = FiltersOf(command);
  app.UpperLowerFilter = static_cast<uint8_t>(filters.upperLower);
  app.MiddleFilter = static_cast<uint8_t>(filters.middle);
  CheckMenuItem(genderMenu, command, MF_BYCOMMAND | MF_CHECKED);
  // The refill comes after the filters are stored and before the refreshes, which send the
  // selections on to the panels.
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
      // January 1582 becomes month 0, then December 1581, which lies before the first year and is
      // set back to January 1582.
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
    case kCommandExit: PostMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0); return 0;
    case kCommandUpperList:
    case kCommandMiddleList:
    case kCommandLowerList: return OnListNotification(hwnd, id, lParam);
    case kCommandThisMonth:
    case kCommandPreviousMonth:
    case kCommandPreviousYear:
    case kCommandNextMonth:
    case kCommandNextYear: OnNavigate(id); return 0;
    case kCommandFocusDown:
    case kCommandFocusUp: OnCycleFocus(id); return 0;
    case kCommandNoGenderSplit:
    case kCommandMaleFemaleMale:
    case kCommandFemaleMaleFemale: OnGenderMode(hwnd, id); return 0;
    case kCommandAbout:
    case kCommandKeyAssignments:
    case kCommandAboutBiorhythm:
    case kCommandAboutCompatibility:
    case kCommandAboutPhysical:
    case kCommandAboutEmotional:
    case kCommandAboutIntellectual: OnHelpDialog(hwnd, id); return 0;
    case kCommandOpen:
    case kCommandAdd: OnOpenOrAdd(hwnd, id); return 0;
    case kCommandEditor: OnEditor(hwnd); return 0;
    // The disabled spacer that BuildMenuBar puts into a menu bar of two rows; it does nothing.
    case kCommandBlank: return 0;
    default: return DefWindowProc(hwnd, WM_COMMAND, id, lParam);
  }
}

}  // namespace kavo
