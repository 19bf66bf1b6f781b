// The menu bar used for real, by keyboard and by mouse: the gender modes
// refill the name lists and move the check mark, the rhythm explanation
// opens from the help menu and from its legend image alike, the arrows
// go from one menu to the next, also when keys come faster than the menus
// open, and the blank items do nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "tests/e2e/main_window_driver.h"
#include "tests/e2e/program_windows.h"
#include "tests/support/poll_until.h"

namespace e2e {
namespace {

constexpr Month kToday{2026, 12};
enum BarMenu { kFileMenu = 0, kGenderMenu = 1, kHelpMenu = 2 };
constexpr uint32_t kSystemHighlight = 0x000080;  // COLOR_HIGHLIGHT
constexpr uint32_t kMenuColour = 0xC0C0C0;       // COLOR_MENU

int CountOf(const Image& image, uint32_t colour) {
  return static_cast<int>(std::count(image.pixels.begin(), image.pixels.end(), colour));
}

class MenusTest : public ::testing::Test {
 protected:
  MenusTest() : kavo(session, StartProgram(session, {SampleFile()})) {}
  void SetUp() override {
    ASSERT_FALSE(kavo.Window().empty()) << "kavo showed no window";
    ASSERT_EQ(kavo.WaitForCaption(Caption(kToday)), Caption(kToday));
    shownAtStart = kavo.WaitFor([](const MainWindowPicture& p) { return p.MenuBarTextItems().size() == 3; });
    ASSERT_EQ(shownAtStart.MenuBarTextItems().size(), 3u) << "ファイル, 性別, ヘルプ";
  }

  // Clicks a menu of the bar; returns its pop-up.
  std::string ClickMenu(BarMenu menu) {
    kavo.ClickAt(shownAtStart.MenuBarTextItems()[menu].Centre(), shownAtStart.MenuBarCentreY());
    return WaitForPopup(session, kavo.Pid());
  }

  // Runs xdotool's mouse commands with the pointer put at the centre of a
  // title of the bar first.
  void MouseOnTitle(BarMenu menu, const std::string& then) {
    session.Run("xdotool mousemove --window " + kavo.Window() + " " +
                std::to_string(shownAtStart.MenuBarTextItems()[menu].Centre()) + " " +
                std::to_string(shownAtStart.MenuBarCentreY()) + " " + then);
  }

  // Clicks an item of an open pop-up, counting the items without separators.
  void ClickMenuItem(const std::string& popup, size_t item) {
    ASSERT_FALSE(popup.empty()) << "no pop-up";
    std::vector<int> items = MenuPicture(session.Capture(popup)).ItemCentres();
    ASSERT_LT(item, items.size());
    ScreenRect area = ScreenGeometry(session, popup);
    ClickOnScreen(session, area.x + area.width / 2, area.y + items[item]);
  }

  // The item of the gender menu that carries the check mark, seen by
  // opening the menu with the mouse; -2 when the menu did not open.
  int CheckedGenderMode() {
    std::string popup = ClickMenu(kGenderMenu);
    if (popup.empty()) return -2;
    int checked = MenuPicture(session.Capture(popup)).CheckedItem();
    PressKeys(session, "Escape");  // a pop-up cannot be activated
    session.WaitUntilHidden(popup);
    return checked;
  }

  XSession session;
  MainWindowDriver kavo;
  MainWindowPicture shownAtStart{Image{}};
};

// A row that shows entry `entry` of the sample file, as the lists showed
// it after start-up.
struct ShownRow {
  int list, row, entry;
};

struct GenderMode {
  const char* name;
  std::function<void()> choose;
  int checkedItem;
  std::vector<ShownRow> rows;
};

// The sample file's first five entries, whose pictures the lists show at
// start-up: 0 森川 健一 (man), 1 森川 由美子 (woman), 2 森川 翔太 (man),
// 3 森川 みのり (woman), 4 さくらい まさお (man). Each mode's lists select
// their entries 0, 1 and 2; the rows listed here are unselected ones.
TEST_F(MenusTest, GenderModesRefillTheListsAndMoveTheCheckMark) {
  std::vector<Image> entries = {shownAtStart.RowPicture(2, 0)};
  for (int row = 1; row <= 4; ++row) entries.push_back(shownAtStart.RowPicture(1, row));
  for (size_t i = 0; i < entries.size(); ++i)
    for (size_t j = i + 1; j < entries.size(); ++j)
      ASSERT_FALSE(entries[i] == entries[j]) << "entries " << i << " and " << j << " look alike";
  const GenderMode modes[] = {
      {"男-女-男 by keys",
       [this] { kavo.Key("alt+s Down Return"); },
       1,
       {{1, 1, 2}, {1, 2, 4}, {2, 0, 1}, {3, 0, 0}, {3, 1, 2}}},
      {"女-男-女 by mouse",
       [this] { ClickMenuItem(ClickMenu(kGenderMenu), 2); },
       2,
       {{1, 1, 3}, {2, 0, 0}, {2, 2, 4}, {3, 0, 1}, {3, 1, 3}}},
      {"男女振り分けをしない by mnemonic",
       [this] { kavo.Key("alt+s n"); },
       0,
       {{1, 1, 1}, {1, 2, 2}, {1, 3, 3}, {1, 4, 4}, {2, 0, 0}}},
  };
  auto shows = [&](const GenderMode& mode, const MainWindowPicture& picture) {
    for (const ShownRow& row : mode.rows)
      if (!(picture.RowPicture(row.list, row.row) == entries[row.entry])) return false;
    return picture.SelectedRows() == std::vector<int>{0, 1, 2};
  };
  ASSERT_EQ(CheckedGenderMode(), 0);
  for (const GenderMode& mode : modes) {
    SCOPED_TRACE(mode.name);
    mode.choose();
    ParkPointer(session);
    EXPECT_TRUE(shows(mode, kavo.WaitFor([&](const MainWindowPicture& p) { return shows(mode, p); })))
        << "the lists do not show the mode";
    EXPECT_EQ(CheckedGenderMode(), mode.checkedItem);
  }
}

struct Route {
  const char* name;
  std::function<void()> choose;
};

TEST_F(MenusTest, EmotionalRhythmOpensFromTheHelpMenuAndFromItsLegendImage) {
  const Route routes[] = {
      {"arrows through the help menu", [this] { kavo.Key("alt+h Down Down Right Down Return"); }},
      {"mnemonics", [this] { kavo.Key("alt+h r s"); }},
      {"mouse through the help menu",
       [this] {
         std::string help = ClickMenu(kHelpMenu);
         ClickMenuItem(help, 2);
         ClickMenuItem(WaitForPopup(session, kavo.Pid(), {help}), 1);
       }},
      {"legend image",
       [this] { kavo.ClickAt(shownAtStart.LegendCentre(kEmotionalLegend), shownAtStart.MenuBarCentreY()); }},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    route.choose();
    std::string dialog = session.WaitForWindowNamed(kavo.Pid(), "感情リズム（赤の破線）");
    ASSERT_FALSE(dialog.empty()) << "the dialog did not open";
    session.Key(dialog, "Escape");
    ASSERT_TRUE(session.WaitUntilHidden(dialog)) << "the dialog stayed open";
  }
}

TEST_F(MenusTest, ArrowsGoFromOneMenuToTheNext) {
  kavo.Key("alt+f Right Right Return");
  std::string dialog = session.WaitForWindowNamed(kavo.Pid(), "キーボードアサイン");
  ASSERT_FALSE(dialog.empty()) << "the first item of the help menu";
  session.Key(dialog, "Escape");
  EXPECT_TRUE(session.WaitUntilHidden(dialog)) << "the dialog stayed open";
  kavo.Key("alt+f Left Return");
  dialog = session.WaitForWindowNamed(kavo.Pid(), "キーボードアサイン");
  ASSERT_FALSE(dialog.empty()) << "from the first menu back round to the last";
  session.Key(dialog, "Escape");
  EXPECT_TRUE(session.WaitUntilHidden(dialog)) << "the dialog stayed open";
}

// One highlight for the lists' selections, the bar's open title and the
// drop-down's current item; the drop-down in the menu colour of the bar.
TEST_F(MenusTest, MenusAndListsShareTheSystemColours) {
  for (int list : {1, 2, 3}) EXPECT_EQ(shownAtStart.SelectionColour(list), kSystemHighlight) << "list " << list;
  kavo.Key("alt+s");
  std::string popup = WaitForPopup(session, kavo.Pid());
  ASSERT_FALSE(popup.empty()) << "the gender menu, its first item current";
  Image shown = session.WaitForCapture(popup, [](const Image& image) { return CountOf(image, kSystemHighlight) > 0; });
  const int area = shown.width * shown.height;
  EXPECT_GT(CountOf(shown, kMenuColour), area / 3) << "the menu colour";
  EXPECT_GT(CountOf(shown, kSystemHighlight), area / 10) << "the current item";
  const Image window = session.Capture(kavo.Window());
  ASSERT_FALSE(window.pixels.empty());
  EXPECT_EQ(window.At(shownAtStart.MenuBarTextItems()[kGenderMenu].first - 4, shownAtStart.MenuBarCentreY()),
            kSystemHighlight)
      << "the open title";
  PressKeys(session, "Escape Escape");
  EXPECT_TRUE(session.WaitUntilHidden(popup));
}

// The checked gender mode shows a check mark, not a ticked box: the left
// edge of its ink is the start of the short stroke, not a box's side.
TEST_F(MenusTest, TheCheckMarkIsAMarkNotABox) {
  std::string popup = ClickMenu(kGenderMenu);
  ASSERT_FALSE(popup.empty());
  const Image image = session.Capture(popup);
  MenuPicture menu(image);
  ASSERT_EQ(menu.CheckedItem(), 0);
  const int centre = menu.ItemCentres()[0];
  int left = image.width, right = -1, top = image.height, bottom = -1;
  auto ink = [&](int x, int y) { return image.At(x, y) != kMenuColour; };
  for (int y = centre - 9; y <= centre + 9; ++y)
    for (int x = 2; x < 24; ++x)
      if (ink(x, y)) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  ASSERT_GE(bottom - top, 4) << "a mark of some height";
  int inkOnLeftEdge = 0;
  for (int y = top; y <= bottom; ++y) inkOnLeftEdge += ink(left, y) ? 1 : 0;
  EXPECT_LE(inkOnLeftEdge * 2, bottom - top + 1) << "ink down the whole left edge is a box";
  PressKeys(session, "Escape");
  EXPECT_TRUE(session.WaitUntilHidden(popup));
}

struct MouseSwitch {
  const char* name;
  std::function<void()> open;          // opens the file menu
  std::function<void()> moveToGender;  // goes to the gender title
};

// With the file menu open, the gender menu opens as soon as the pointer
// reaches its title, by hovering, by dragging or by one click; the file
// menu closes.
TEST_F(MenusTest, AnOpenMenuFollowsTheMouseToTheNextTitle) {
  const MouseSwitch switches[] = {
      {"hover", [this] { MouseOnTitle(kFileMenu, "click 1"); }, [this] { MouseOnTitle(kGenderMenu, ""); }},
      {"drag with the button held", [this] { MouseOnTitle(kFileMenu, "mousedown 1"); },
       [this] { MouseOnTitle(kGenderMenu, ""); }},
      {"one click", [this] { MouseOnTitle(kFileMenu, "click 1"); }, [this] { MouseOnTitle(kGenderMenu, "click 1"); }},
  };
  for (const MouseSwitch& mouse : switches) {
    SCOPED_TRACE(mouse.name);
    ParkPointer(session);
    session.Activate(kavo.Window());
    mouse.open();
    std::string file = WaitForPopup(session, kavo.Pid());
    ASSERT_FALSE(file.empty()) << "the file menu";
    ASSERT_EQ(MenuPicture(session.Capture(file)).CheckedItem(), -1) << "no check mark in the file menu";
    mouse.moveToGender();
    std::string gender = WaitForPopup(session, kavo.Pid(), {file});
    session.Run("xdotool mouseup 1");
    ASSERT_FALSE(gender.empty()) << "the gender menu opened";
    EXPECT_TRUE(session.WaitUntilHidden(file));
    EXPECT_EQ(MenuPicture(session.Capture(gender)).CheckedItem(), 0) << "the gender menu with its check mark";
    PressKeys(session, "Escape");
    EXPECT_TRUE(session.WaitUntilHidden(gender));
  }
}

// Each switch opens a new pop-up in place of the old one; the old one must
// go with its X window, or a long session piles them up.
TEST_F(MenusTest, SwitchingMenusLeavesNoWindowBehind) {
  auto switchAndLeave = [&](int switches, Month next) {
    kavo.Key("alt+f");
    std::string rights;
    for (int i = 0; i < switches; ++i) rights += " Right";
    // The first Escape closes the drop-down, the second leaves menu mode.
    PressKeys(session, "--delay 15" + rights + " Escape Escape");
    // The program takes its keys in order: once N shows the next month,
    // every switch has been handled and menu mode has ended.
    kavo.Key("n");
    ASSERT_EQ(kavo.WaitForCaption(Caption(next)), Caption(next)) << "menu mode ended after the switches";
  };
  switchAndLeave(2, {2027, 1});
  const size_t before = WindowCount(session, kavo.Pid());
  switchAndLeave(200, {2027, 2});
  size_t after = 0;
  kavo::test::PollUntil([&] { return (after = WindowCount(session, kavo.Pid())) <= before; }, 3000, 50);
  EXPECT_LE(after, before) << "X windows of the program before and after 200 switches";
}

TEST_F(MenusTest, AnEscapeTypedBeforeTheNextMenuHasTheKeyboardGoesBackToTheBar) {
  kavo.Key("n");
  ASSERT_EQ(kavo.WaitForCaption(Caption({2027, 1})), Caption({2027, 1}));
  kavo.Key("alt+f");
  ASSERT_FALSE(WaitForPopup(session, kavo.Pid()).empty()) << "alt+f opened no menu";
  // Typed at once, the Escape comes before the menu that Right opens has
  // taken the keyboard, and closes it at once.
  PressKeys(session, "--delay 0 Right Escape");
  EXPECT_TRUE(kavo::test::PollUntil([&] { return session.VisibleWindows(kavo.Pid()).size() == 1; }, 3000, 20))
      << "the menu that Right opened is still open";
  // Back on the bar, Escape leaves menu mode and keeps the month; had menu
  // mode ended, it would show today's month.
  PressKeys(session, "Escape");
  kavo.Key("n");
  EXPECT_EQ(kavo.WaitForCaption(Caption({2027, 2})), Caption({2027, 2})) << "the second Escape left menu mode";
}

TEST_F(MenusTest, BlankItemsOfTheBarDoNothing) {
  const int helpEnd = shownAtStart.MenuBarTextItems()[kHelpMenu].last;
  // Each blank item is one space wide with 8 pixels of padding each side.
  const struct {
    const char* name;
    int x;
    Month before, afterNextMonth;
  } blanks[] = {
      {"left-hand, disabled", helpEnd + 8 + 12, kToday, {2027, 1}},
      {"right-hand", shownAtStart.LegendsLeft() - 12, {2027, 1}, {2027, 2}},
  };
  for (const auto& blank : blanks) {
    SCOPED_TRACE(blank.name);
    EXPECT_EQ(kavo.Caption(), Caption(blank.before));
    kavo.ClickAt(blank.x, shownAtStart.MenuBarCentreY());
    // The window still answers the keys: the click left no menu mode
    // behind, and changed no month. The program takes its events in order,
    // so once the key has been handled, so has the click.
    kavo.Key("n");
    EXPECT_EQ(kavo.WaitForCaption(Caption(blank.afterNextMonth)), Caption(blank.afterNextMonth));
    EXPECT_EQ(session.VisibleWindows(kavo.Pid()).size(), 1u) << "no menu, dialog or box";
    // A month the click had stepped on would show once Down has moved a list.
    const std::vector<int> rows = kavo.Capture().SelectedRows();
    kavo.Key("Down");
    EXPECT_NE(kavo.WaitFor([&](const MainWindowPicture& now) { return now.SelectedRows() != rows; }).SelectedRows(),
              rows)
        << "Down moved no list";
    EXPECT_EQ(kavo.Caption(), Caption(blank.afterNextMonth)) << "the click changed the month";
  }
}

}  // namespace
}  // namespace e2e
