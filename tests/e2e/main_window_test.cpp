// Clicks on the name lists and the month buttons, checked against the
// pictures that kavo-cli render draws of the same state off-screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/main_window_view.h"
#include "tests/e2e/program.h"
#include "tests/support/row_name.h"

namespace e2e {
namespace {

const std::string kToday = "2026-12-20";

// People of different ages and both sexes, so that each choice shows.
const std::vector<std::string> kPeople = {
    "Aoki 1960-03-15 M", "Baba 1972-11-02 F", "Chiba 1985-07-30 M",
    "Doi 1990-01-09 F",  "Endo 2001-05-21 M", "Fujita 1948-09-12 F",
};

// A birthday file of the people with the given indexes, in that order.
std::string PeopleFile(const std::string& directory, const std::string& name, const std::vector<int>& order) {
  std::vector<std::string> lines = {"TITLE=Lists"};
  for (int index : order) lines.push_back(kPeople[index]);
  std::string path = directory + "/" + name;
  WriteBirthdayFile(path, lines);
  return path;
}

// The program started on all the people, once it shows what the render
// of the same file shows.
struct Started {
  Program program;
  Image shown;
};

Started StartOnAllPeople(XSession& session, const std::string& directory) {
  std::string file = PeopleFile(directory, "ALL.BIR", {0, 1, 2, 3, 4, 5});
  Image expected = Render(file, kToday);
  Started started{StartProgram(session, {file}, kToday + " 10:00:00"), {}};
  started.shown = session.WaitForCapture(started.program.window,
                                         [&](const Image& shown) { return bool(SamePanels(shown, expected)); });
  EXPECT_EQ(started.shown.height - kWindowBorder - ClientTop(started.shown), 390) << "client height";
  EXPECT_TRUE(SamePanels(started.shown, expected)) << "at start-up";
  return started;
}

void Click(XSession& session, const Started& started, Point client) {
  Point point = WindowPoint(started.shown, client);
  session.ClickAt(started.program.window, point.x, point.y);
}

Image WaitForPanels(XSession& session, const std::string& window, const Image& expected) {
  return session.WaitForCapture(window, [&](const Image& shown) { return bool(SamePanels(shown, expected)); });
}

struct ListClick {
  std::string name;
  NameList list;
  int entry;
  std::vector<int> shownOrder;  // the people then shown in the upper, middle and lower places
};

void PrintTo(const ListClick& row, std::ostream* out) { *out << row.name; }

class NameListClickTest : public testing::TestWithParam<ListClick> {};

// A click moves one person into the list's chart and both compatibility
// panels; what all panels then show is what the program shows at start-up
// for a file that lists the people in the new places.
TEST_P(NameListClickTest, ShowsThePersonInItsChartAndBothCompatibilityPanels) {
  const ListClick& row = GetParam();
  XSession session;
  std::string directory = ScratchDirectory("list-click-" + row.name);
  Started started = StartOnAllPeople(session, directory);
  ASSERT_FALSE(started.program.window.empty()) << "kavo showed no window";
  Image expected = Render(PeopleFile(directory, "SHOWN.BIR", row.shownOrder), kToday);
  ASSERT_FALSE(SamePanels(started.shown, expected)) << "the click must change something to be seen";

  Click(session, started, EntryCentre(started.shown, row.list, row.entry));

  EXPECT_TRUE(SamePanels(WaitForPanels(session, started.program.window, expected), expected))
      << "the panels after the click";
}

INSTANTIATE_TEST_SUITE_P(Lists, NameListClickTest,
                         testing::Values(ListClick{"Upper", NameList::kUpper, 3, {3, 1, 2}},
                                         ListClick{"Middle", NameList::kMiddle, 4, {0, 4, 2}},
                                         ListClick{"Lower", NameList::kLower, 4, {0, 1, 4}}),
                         kavo::test::RowName());

// The next-month button redraws the charts and date bars for the next month
// with the people chosen, and names the month in the caption.
TEST(MonthButtonTest, NextMonthShowsTheChosenPeopleInTheNextMonth) {
  XSession session;
  std::string directory = ScratchDirectory("next-month");
  Started started = StartOnAllPeople(session, directory);
  ASSERT_FALSE(started.program.window.empty()) << "kavo showed no window";
  std::string shownFile = PeopleFile(directory, "SHOWN.BIR", {3, 1, 2});
  Click(session, started, EntryCentre(started.shown, NameList::kUpper, 3));
  Image chosen = Render(shownFile, kToday);
  ASSERT_TRUE(SamePanels(WaitForPanels(session, started.program.window, chosen), chosen)) << "after the click";

  Click(session, started, NextMonthButton());

  Image expected = Render(shownFile, kToday, "2027-01");
  Image after = WaitForPanels(session, started.program.window, expected);
  EXPECT_TRUE(SamePanels(after, expected)) << "the panels after the change";
  // The render steps through the same command; that the charts and date
  // bars moved on at all is checked apart from it.
  for (const Panel& panel : Panels()) {
    if (panel.name.find("compatibility") == std::string::npos) {
      EXPECT_FALSE(SamePanel(after, chosen, panel.name)) << panel.name << " still shows December";
    }
  }
  EXPECT_EQ(session.WaitForName(started.program.window, "２０２７年１月 - Lists"), "２０２７年１月 - Lists");
}

// Month after month, back and a year on, the panels show each month as
// the render draws it: a step writes only the pixels that change, and none
// of a month before stays behind.
TEST(MonthKeysTest, EachMonthShowsAsRenderedWhateverCameBefore) {
  XSession session;
  std::string directory = ScratchDirectory("month-keys");
  Started started = StartOnAllPeople(session, directory);
  ASSERT_FALSE(started.program.window.empty()) << "kavo showed no window";
  const std::string file = directory + "/ALL.BIR";
  const struct {
    const char* keys;
    const char* month;
  } kSteps[] = {
      {"Right", "2027-01"}, {"Right", "2027-02"}, {"Left", "2027-01"}, {"shift+Right", "2028-01"}, {"b", "2026-12"}};
  for (const auto& step : kSteps) {
    session.Key(started.program.window, step.keys);
    Image expected = Render(file, kToday, step.month);
    EXPECT_TRUE(SamePanels(WaitForPanels(session, started.program.window, expected), expected))
        << step.keys << " to " << step.month;
  }
}

}  // namespace
}  // namespace e2e
