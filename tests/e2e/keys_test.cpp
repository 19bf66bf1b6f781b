// The accelerator keys pressed for real, with the keyboard focus in each
// name list: month keys change the caption and never reach the list,
// focus keys move the focus between the lists, and plain Up and Down
// still move the focused list's selection.
#include <gtest/gtest.h>

#include "tests/e2e/main_window_driver.h"
#include "tests/e2e/program_windows.h"

namespace e2e {
namespace {

// The month the program must show at start-up, which SetUp checks, and the one Step::Today goes
// back to. Being a December, it makes the first NextMonth key cross into a new year.
constexpr Month kToday{2026, 12};

enum class Step { NextMonth, PreviousMonth, NextYear, PreviousYear, Today };

// Works out the expected month without asking the program, so a wrong step there can't also make
// the expectation wrong. Month steps carry into the year: 2026-12 goes on to 2027-1, and 2027-1
// goes back to 2026-12. Year steps leave the month as it is.
Month Stepped(Month shown, Step step) {
  switch (step) {
    case Step::NextMonth: return shown.month == 12 ? Month{shown.year + 1, 1} : Month{shown.year, shown.month + 1};
    case Step::PreviousMonth: return shown.month == 1 ? Month{shown.year - 1, 12} : Month{shown.year, shown.month - 1};
    case Step::NextYear: return {shown.year + 1, shown.month};
    case Step::PreviousYear: return {shown.year - 1, shown.month};
    case Step::Today: return kToday;
  }
  return shown;
}

struct MonthKey {
  const char* keys;  // xdotool's names
  Step step;
};

// Every month key of the accelerator table, ordered so that each one
// changes the month shown and the last comes back to today's.
const MonthKey kMonthKeys[] = {
    {"n", Step::NextMonth},              // 2027-1
    {"alt+n", Step::NextMonth},          // 2027-2
    {"shift+Right", Step::NextYear},     // 2028-2
    {"m", Step::NextYear},               // 2029-2
    {"alt+m", Step::NextYear},           // 2030-2
    {"b", Step::Today},                  // 2026-12
    {"v", Step::PreviousMonth},          // 2026-11
    {"alt+v", Step::PreviousMonth},      // 2026-10
    {"Left", Step::PreviousMonth},       // 2026-9
    {"shift+Left", Step::PreviousYear},  // 2025-9
    {"c", Step::PreviousYear},           // 2024-9
    {"alt+c", Step::PreviousYear},       // 2023-9
    {"alt+b", Step::Today},              // 2026-12
    {"Right", Step::NextMonth},          // 2027-1
    {"Escape", Step::Today},             // 2026-12
};

class KeysTest : public ::testing::Test {
 protected:
  // The driver keeps a reference to the session, so session must stay declared before kavo: it is
  // then built first and destroyed last.
  KeysTest() : kavo(session, StartProgram(session, {SampleFile()})) {}
  void SetUp() override {
    ASSERT_FALSE(kavo.Window().empty()) << "kavo showed no window";
    ASSERT_EQ(kavo.WaitForCaption(Caption(kToday)), Caption(kToday));
  }
  XSession session;
  MainWindowDriver kavo;
};

TEST_F(KeysTest, MonthKeysChangeTheMonthAndLeaveTheFocusedListAlone) {
  for (int list = 1; list <= 3; ++list) {
    ASSERT_TRUE(kavo.FocusList(list)) << "list " << list;
    // Taken after the click that gives the focus, so that a later difference can only come from
    // the keys.
    const std::vector<int> selections = kavo.Capture().SelectedRows();
    Month shown = kToday;
    for (const MonthKey& key : kMonthKeys) {
      SCOPED_TRACE(std::string("list ") + std::to_string(list) + ", key " + key.keys);
      // The expectation moves on whether or not the program did, so a missed key also shows in the
      // rows after it, until a Today key brings both back together.
      shown = Stepped(shown, key.step);
      kavo.Key(key.keys);
      // The new caption shows that the key has been handled. A capture taken before that could
      // show unchanged selections merely because the key had not arrived yet.
      EXPECT_EQ(kavo.WaitForCaption(Caption(shown)), Caption(shown));
      MainWindowPicture after = kavo.Capture();
      EXPECT_EQ(after.FocusedList(), list);
      EXPECT_EQ(after.SelectedRows(), selections) << "a list saw the key";
    }
    // The next list's round starts counting from kToday again, so the table has to end there.
    ASSERT_EQ(shown, kToday);
  }
}

struct FocusKey {
  const char* keys;
  int from, to;
};

// Each key is tried from all three lists, including the wrap: Tab and shift+Down go 1, 2, 3, 1,
// while shift+Tab and shift+Up go 1, 3, 2, 1.
const FocusKey kFocusKeys[] = {
    {"Tab", 1, 2},        {"Tab", 2, 3},        {"Tab", 3, 1},       {"shift+Down", 1, 2},
    {"shift+Down", 2, 3}, {"shift+Down", 3, 1}, {"shift+Tab", 1, 3}, {"shift+Tab", 3, 2},
    {"shift+Tab", 2, 1},  {"shift+Up", 1, 3},   {"shift+Up", 3, 2},  {"shift+Up", 2, 1},
};

TEST_F(KeysTest, FocusKeysMoveTheFocusAroundTheListsWithoutMovingSelections) {
  const std::vector<int> selections = kavo.Capture().SelectedRows();
  for (const FocusKey& key : kFocusKeys) {
    SCOPED_TRACE(std::string(key.keys) + " from list " + std::to_string(key.from));
    // Sets the starting list anew for each row, so that one failed move does not spoil the rows
    // after it.
    ASSERT_TRUE(kavo.FocusList(key.from)) << "list " << key.from << " did not take the focus";
    kavo.Key(key.keys);
    MainWindowPicture after =
        kavo.WaitFor([&](const MainWindowPicture& picture) { return picture.FocusedList() == key.to; });
    EXPECT_EQ(after.FocusedList(), key.to);
    EXPECT_EQ(after.SelectedRows(), selections) << "a list saw the key";
    // A focus key that was also taken as a month key would show here.
    EXPECT_EQ(kavo.Caption(), Caption(kToday));
  }
}

// Pressing Down is also what tells, without trusting how Qt draws focus,
// that the list which looks focused is the one that gets the keys.
TEST_F(KeysTest, PlainUpAndDownMoveTheFocusedListAndRepaintItsChart) {
  for (int list = 1; list <= 3; ++list) {
    SCOPED_TRACE("list " + std::to_string(list));
    ASSERT_TRUE(kavo.FocusList(list)) << "list " << list << " did not take the focus";
    const MainWindowPicture before = kavo.Capture();
    std::vector<int> moved = before.SelectedRows();
    // Lists count from 1 and the vector from 0: for list 2, rows {0, 1, 2} become {0, 2, 2}. The
    // selected entry needs another one below it for Down to move to.
    ++moved[list - 1];
    kavo.Key("Down");
    // Waits for the row and the chart together, as a capture between the two repaints could show
    // the new row beside the old chart.
    MainWindowPicture down = kavo.WaitFor([&](const MainWindowPicture& p) {
      return p.SelectedRows() == moved && !(p.ChartPicture(list) == before.ChartPicture(list));
    });
    EXPECT_EQ(down.SelectedRows(), moved);
    EXPECT_EQ(down.FocusedList(), list);
    // Exactly one chart may differ: for list 2, chart 2 has to change and charts 1 and 3 have to
    // stay the same.
    for (int chart = 1; chart <= 3; ++chart)
      EXPECT_EQ(down.ChartPicture(chart) == before.ChartPicture(chart), chart != list) << "chart " << chart;
    // Up undoes Down, so the next list starts from the same selections and charts.
    kavo.Key("Up");
    MainWindowPicture up = kavo.WaitFor([&](const MainWindowPicture& p) {
      return p.SelectedRows() == before.SelectedRows() && p.ChartPicture(list) == before.ChartPicture(list);
    });
    EXPECT_EQ(up.SelectedRows(), before.SelectedRows());
    EXPECT_TRUE(up.ChartPicture(list) == before.ChartPicture(list)) << "list " << list << ": its chart changed";
    EXPECT_EQ(kavo.Caption(), Caption(kToday));
  }
}

}  // namespace
}  // namespace e2e
