/*
 * Checks the menu and keyboard commands at two levels. The table cases call StepShownMonth
 * directly on the shared App() state, with no window started; the others start the program on a
 * birthday file, send commands or post keys, and read back state, focus, paints and menu marks.
 */
#include <ostream>
#include <string>

#include "app/commands.h"
#include "calc/calendar.h"
#include "core/windows/window_table.h"
#include "tests/app/program_fixture.h"
#include "tests/support/row_name.h"

namespace kavo {
namespace {

struct StepCase {
  const char* name;
  uint16_t year, month;
  WORD command;
  uint16_t expectedYear, expectedMonth;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in StepCase's namespace;
// without it a failure would print the row as raw bytes.
void PrintTo(const StepCase& row, std::ostream* out) { *out << row.name; }

// The months run from January 1582 to December 9999. A step past either end leaves the month alone
// too: a year back from July 1582 stays at July, not January.
const StepCase kStepCases[] = {
    {"PreviousMonthCrossesTheYear", 2000, 1, kCommandPreviousMonth, 1999, 12},
    {"PreviousMonthStopsAtJanuary1582", 1582, 1, kCommandPreviousMonth, 1582, 1},
    {"PreviousYearIn1582ChangesNothing", 1582, 7, kCommandPreviousYear, 1582, 7},
    {"PreviousYearReaches1582", 1583, 3, kCommandPreviousYear, 1582, 3},
    {"NextMonthCrossesTheYear", 9998, 12, kCommandNextMonth, 9999, 1},
    {"NextMonthStopsAtDecember9999", 9999, 12, kCommandNextMonth, 9999, 12},
    {"NextYearIn9999ChangesNothing", 9999, 3, kCommandNextYear, 9999, 3},
    {"NextYearKeepsTheMonth", 2026, 2, kCommandNextYear, 2027, 2},
    {"ThisMonthIsTheStartUpMonth", 1700, 5, kCommandThisMonth, 2026, 12},
};

class StepShownMonthTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepShownMonthTest, Steps) {
  const StepCase& c = GetParam();
  AppState& app = App();
  app = AppState{};
  app.TodayYear = 2026;
  app.TodayMonth = 12;
  app.ShownYear = c.year;
  app.ShownMonth = c.month;
  StepShownMonth(c.command);
  EXPECT_EQ(app.ShownYear, c.expectedYear);
  EXPECT_EQ(app.ShownMonth, c.expectedMonth);
  // The state is process-wide, so it is cleared again for the tests that follow.
  app = AppState{};
}

INSTANTIATE_TEST_SUITE_P(Cases, StepShownMonthTest, ::testing::ValuesIn(kStepCases), kavo::test::RowName());

// Three men, two women and Sora without a sex. All are born on 1 January, so the year alone
// identifies a person by birth.
const std::vector<std::string> kMixed = {"Ken 1960 1 1 M", "Aki 1961 1 1 F", "Sora 1962 1 1",
                                         "Jun 1963 1 1 M", "Emi 1964 1 1 F", "Taku 1965 1 1 M"};

int32_t MakeDayNumberForTest(uint16_t year) { return MakeDayNumber(year, 1, 1); }

using CommandTest = ProgramTest;

TEST_F(CommandTest, ClampedNavigationStillRepaintsAndResetsCaptionAndFocus) {
  Start(WriteBirthdayFile("KAVO.BIR", {"TITLE=x", "A 1990 1 1"}));
  AppState& app = App();
  app.ShownYear = 1582;
  app.ShownMonth = 1;
  SetFocus(app.Buttons[1]);
  // Drops the paints counted so far, so that the counts below belong to the command alone.
  ForgetPaints();
  Command(kCommandPreviousMonth);
  EXPECT_EQ(Caption(), "１５８２年１月 - x");
  for (HWND panel : {app.Charts[0], app.Charts[1], app.Charts[2], app.DateBars[0], app.DateBars[1]})
    EXPECT_EQ(PaintsOf(panel), 1);
  EXPECT_EQ(PaintsOf(app.CompatibilityPanels[0]), 0) << "the pairs do not depend on the month";
  EXPECT_EQ(GetFocus(), app.NameLists[1]);
}

TEST_F(CommandTest, FocusCyclesThroughTheThreeLists) {
  Start(WriteBirthdayFile("KAVO.BIR", kMixed));
  AppState& app = App();
  app.FocusIndex = 3;
  Command(kCommandFocusDown);
  EXPECT_EQ(app.FocusIndex, 1);
  EXPECT_EQ(GetFocus(), app.NameLists[0]);
  Command(kCommandFocusUp);
  EXPECT_EQ(app.FocusIndex, 3);
  EXPECT_EQ(GetFocus(), app.NameLists[2]);
}

// Each list selects the entry of its own rank: first man 1960, second woman 1964, third man 1965.
// Sora appears in neither group, hence the counts 3 and 2.
TEST_F(CommandTest, GenderModeSplitsTheListsAndMovesTheOneCheckMark) {
  Start(WriteBirthdayFile("KAVO.BIR", kMixed));
  const AppState& app = App();
  Command(kCommandMaleFemaleMale);
  EXPECT_EQ(SendMessage(app.NameLists[0], LB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessage(app.NameLists[1], LB_GETCOUNT, 0, 0), 2);
  EXPECT_EQ(app.Selections[0].birth, MakeDayNumberForTest(1960));
  EXPECT_EQ(app.Selections[1].birth, MakeDayNumberForTest(1964)) << "the second woman";
  EXPECT_EQ(app.Selections[2].birth, MakeDayNumberForTest(1965)) << "the third man";
  HMENU gender = GetSubMenu(GetMenu(program_.mainWindow), 1);
  for (UINT id : {kCommandNoGenderSplit, kCommandMaleFemaleMale, kCommandFemaleMaleFemale})
    EXPECT_EQ((GetMenuState(gender, id, MF_BYCOMMAND) & MF_CHECKED) != 0, id == kCommandMaleFemaleMale) << id;
  Command(kCommandNoGenderSplit);
  EXPECT_EQ(GetMenuState(gender, kCommandNoGenderSplit, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
  EXPECT_EQ(GetMenuState(gender, kCommandMaleFemaleMale, MF_BYCOMMAND) & MF_CHECKED, 0);
}

TEST_F(CommandTest, AcceleratorKeysReachTheCommandsBeforeTheList) {
  Start(WriteBirthdayFile("KAVO.BIR", kMixed));
  const AppState& app = App();
  // Posted rather than sent, so that the key passes through the message loop, where accelerators
  // are translated. 'N' is the virtual-key code, the same with or without Shift.
  PostMessage(app.NameLists[1], WM_KEYDOWN, 'N', 0);
  Pump();
  EXPECT_EQ(app.ShownYear, 2027);
  EXPECT_EQ(app.ShownMonth, 1);
  PostMessage(app.NameLists[1], WM_KEYDOWN, VK_ESCAPE, 0);
  Pump();
  EXPECT_EQ(app.ShownMonth, 12);
  PostMessage(app.NameLists[1], WM_KEYDOWN, VK_TAB, 0);
  Pump();
  EXPECT_EQ(app.FocusIndex, 3);
}

}  // namespace
}  // namespace kavo
