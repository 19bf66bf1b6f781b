// Keys typed while the program is busy: Alt and a letter open their
// pop-up only when the program gets to them, and the keys typed after them
// are the pop-up's, not the window's accelerators; keys typed into an open
// pop-up count also when it closes before the program gets to them. The
// program is stopped while the keys are typed, so that it finds them all
// waiting at once.
#include <gtest/gtest.h>
#include <signal.h>

#include <functional>
#include <string>

#include "tests/e2e/main_window_driver.h"
#include "tests/e2e/program_windows.h"
#include "tests/support/poll_until.h"
#include "tests/support/row_name.h"

namespace e2e {
namespace {

constexpr Month kToday{2026, 12};

class TypeAheadTest;

struct TypedAhead {
  const char* name;
  bool fileMenuOpen;  // opened before the program stops: its grab then has the keys
  const char* keys;
  std::function<void(TypeAheadTest&)> expect;
};

void PrintTo(const TypedAhead& row, std::ostream* out) { *out << row.name; }

class TypeAheadTest : public ::testing::TestWithParam<TypedAhead> {
 public:
  TypeAheadTest() : kavo(session, StartProgram(session, {SampleFile()})) {}

  XSession session;
  MainWindowDriver kavo;
  MainWindowPicture shownAtStart{Image{}};
};

TEST_P(TypeAheadTest, TheKeysAfterAltAndALetterGoToItsMenu) {
  ASSERT_FALSE(kavo.Window().empty()) << "kavo showed no window";
  ASSERT_EQ(kavo.WaitForCaption(Caption(kToday)), Caption(kToday));
  shownAtStart = kavo.WaitFor([](const MainWindowPicture& p) { return p.MenuBarTextItems().size() == 3; });
  ASSERT_EQ(shownAtStart.MenuBarTextItems().size(), 3u) << "ファイル, 性別, ヘルプ";
  ASSERT_TRUE(session.WaitForFocus(kavo.Window())) << "kavo did not take the focus";
  if (GetParam().fileMenuOpen) {
    kavo.Key("alt+f");
    ASSERT_FALSE(WaitForPopup(session, kavo.Pid()).empty()) << "the file menu did not open";
  }
  ASSERT_EQ(kill(kavo.Pid(), SIGSTOP), 0);
  PressKeys(session, GetParam().keys);
  ASSERT_EQ(kill(kavo.Pid(), SIGCONT), 0);
  GetParam().expect(*this);
}

// The file menu's 終了(X) ends the program.
void Ends(TypeAheadTest& test) {
  EXPECT_EQ(test.session.WaitForExit(test.kavo.Pid(), 10000), 0) << "X did not reach the file menu";
}

// Right goes from the file menu to the gender menu, whose pop-up drops down
// under its title, and moves no month.
void OpensTheGenderMenu(TypeAheadTest& test) {
  const int fileTitleEnd = test.shownAtStart.MenuBarTextItems()[0].last;
  const int left = ScreenGeometry(test.session, test.kavo.Window()).x;
  std::string gender;
  kavo::test::PollUntil(
      [&] {
        for (const std::string& window : test.session.VisibleWindows(test.kavo.Pid()))
          if (IsPopup(test.session, window) && ScreenGeometry(test.session, window).x - left > fileTitleEnd)
            return !(gender = window).empty();
        return false;
      },
      5000, 50);
  EXPECT_FALSE(gender.empty()) << "no pop-up opened under the gender menu's title";
  EXPECT_EQ(test.kavo.Caption(), Caption(kToday)) << "Right reached the window as 翌月";
}

// The first Escape closes the pop-up and leaves the bar in menu mode, the
// second leaves that, and N shows the next month.
void ReachTheWindowAfterThePopUp(TypeAheadTest& test) {
  EXPECT_EQ(test.kavo.WaitForCaption(Caption({2027, 1})), Caption({2027, 1})) << "a key for the closed pop-up was lost";
}

INSTANTIATE_TEST_SUITE_P(Keys, TypeAheadTest,
                         testing::Values(TypedAhead{"ALetterOfTheMenu", false, "alt+f x", Ends},
                                         TypedAhead{"AnArrowToTheNextMenu", false, "alt+f Right", OpensTheGenderMenu},
                                         TypedAhead{"KeysForAPopUpThatCloses", true, "Escape Escape n",
                                                    ReachTheWindowAfterThePopUp}),
                         kavo::test::RowName());

}  // namespace
}  // namespace e2e
