// Menu mode from the keyboard with real keys: Alt alone or F10 selects the
// first title without opening it, Left and Right walk the titles and the
// legend images past the blank items, Down or Enter opens, and Escape
// leaves and gives the focus back to the current name list.
#include <gtest/gtest.h>

#include "tests/e2e/main_window_driver.h"
#include "tests/e2e/program_windows.h"

namespace e2e {
namespace {

constexpr Month kToday{2026, 12};
constexpr uint32_t kHighlight = 0x000080;

class MenuModeTest : public ::testing::Test {
 protected:
  MenuModeTest() : kavo(session, StartProgram(session, {SampleFile()})) {}
  void SetUp() override {
    ASSERT_FALSE(kavo.Window().empty()) << "kavo showed no window";
    ASSERT_EQ(kavo.WaitForCaption(Caption(kToday)), Caption(kToday));
    shownAtStart = kavo.WaitFor([](const MainWindowPicture& p) { return p.MenuBarTextItems().size() == 3; });
    ASSERT_EQ(shownAtStart.MenuBarTextItems().size(), 3u);
  }
  // Whether the first title of the bar shows the highlight, in the padding
  // left of its text, once it shows it (or, for `selected` false, once it
  // no longer does).
  bool FirstTitleSelected(bool selected = true) {
    const Extent title = shownAtStart.MenuBarTextItems()[0];
    auto highlighted = [&](const Image& image) {
      return !image.pixels.empty() && image.At(title.first - 4, shownAtStart.MenuBarCentreY()) == kHighlight;
    };
    Image shown = session.WaitForCapture(
        kavo.Window(), [&](const Image& image) { return !image.pixels.empty() && highlighted(image) == selected; });
    return highlighted(shown);
  }
  void ExpectDialog(const char* caption) {
    std::string dialog = session.WaitForWindowNamed(kavo.Pid(), caption);
    ASSERT_FALSE(dialog.empty()) << caption;
    session.Key(dialog, "Escape");
    EXPECT_TRUE(session.WaitUntilHidden(dialog)) << "the dialog stayed open";
  }

  XSession session;
  MainWindowDriver kavo;
  MainWindowPicture shownAtStart{Image{}};
};

TEST_F(MenuModeTest, AltAloneSelectsTheFirstTitleAndDownOpensIt) {
  kavo.Key("alt");
  EXPECT_TRUE(FirstTitleSelected()) << "the first menu title is not selected";
  EXPECT_EQ(WaitForPopup(session, kavo.Pid(), {}, 500), "") << "selected, not opened";
  kavo.Key("Right Right Down");
  std::string popup = WaitForPopup(session, kavo.Pid());
  ASSERT_FALSE(popup.empty()) << "the help menu";
  PressKeys(session, "Return");
  ExpectDialog("キーボードアサイン");
}

TEST_F(MenuModeTest, F10AndTheArrowsReachTheLegendImagesPastTheBlankItems) {
  kavo.Key("F10");
  EXPECT_TRUE(FirstTitleSelected()) << "the first menu title is not selected";
  kavo.Key("Right Right Right Right Return");
  ExpectDialog("感情リズム（赤の破線）");
  kavo.Key("F10 Left Return");
  ExpectDialog("知性リズム（緑の点線）");
}

TEST_F(MenuModeTest, EscapeGivesTheFocusBackToTheCurrentList) {
  const std::vector<int> before = shownAtStart.SelectedRows();
  kavo.Key("alt");
  ASSERT_TRUE(FirstTitleSelected()) << "the first menu title is not selected";
  kavo.Key("n");
  kavo.Key("Escape");
  kavo.Key("n");
  EXPECT_EQ(kavo.WaitForCaption(Caption({2027, 1})), Caption({2027, 1}));
  kavo.Key("Down");
  MainWindowPicture after = kavo.WaitFor([&](const MainWindowPicture& p) { return p.SelectedRow(2) != before[1]; });
  EXPECT_EQ(after.SelectedRow(2), before[1] + 1) << "the middle list, current at start, has the focus";
  // The keys are handled in order: once Down has moved the list, both N
  // have been handled, and only the one after Escape changed the month.
  EXPECT_EQ(kavo.Caption(), Caption({2027, 1})) << "menu mode keeps the keys from the accelerators";
}

struct DropDownRoute {
  const char* name;
  const char* keys;
};

// Escape goes back one level at a time: the drop-down closes and leaves
// its title selected, the next Escape leaves menu mode, and only then
// does Escape reach the window as 今月に戻る.
TEST_F(MenuModeTest, EscapeClosesTheDropDownFirstAndThenLeavesMenuMode) {
  const DropDownRoute routes[] = {{"Alt then Return", "alt Return"}, {"Alt+F", "alt+f"}};
  for (const DropDownRoute& route : routes) {
    SCOPED_TRACE(route.name);
    kavo.Key("n n");
    ASSERT_EQ(kavo.WaitForCaption(Caption({2027, 2})), Caption({2027, 2}));
    kavo.Key(route.keys);
    std::string popup = WaitForPopup(session, kavo.Pid());
    ASSERT_FALSE(popup.empty()) << "the file menu";
    PressKeys(session, "Escape");
    EXPECT_TRUE(session.WaitUntilHidden(popup));
    EXPECT_TRUE(FirstTitleSelected()) << "the title stays selected";
    PressKeys(session, "Escape");
    EXPECT_FALSE(FirstTitleSelected(false)) << "the second Escape leaves menu mode";
    // The program takes its keys in order: had the second Escape reached
    // the window as 今月に戻る, the next month would now be January.
    kavo.Key("n");
    EXPECT_EQ(kavo.WaitForCaption(Caption({2027, 3})), Caption({2027, 3})) << "no Escape reached the window";
    kavo.Key("Escape");
    EXPECT_EQ(kavo.WaitForCaption(Caption(kToday)), Caption(kToday)) << "the window has the keys again";
  }
}

}  // namespace
}  // namespace e2e
