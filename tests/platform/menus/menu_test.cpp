// Menus: loading templates, the items of the model, check marks, enabling,
// appending, modifying, window menu bars and what the host is told.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "core/host.h"
#include "core/menus/menu_model.h"
#include "tests/platform/fixture/platform_fixture.h"
#include "win16.h"

namespace {

// LoadMenu refuses instance 0, so the loads meant to succeed pass another value.
constexpr HINSTANCE kInstance = 1;

// File (Open, separator, Quit) | Mode (A checked, B, C with a cascade of
// two) | Help on the right.
const MenuTemplateItem kSmallMenu[] = {
    {MF_POPUP, 0, "File"},
    {0, 10, "Open"},
    {MF_SEPARATOR, 0, ""},
    {MF_END, 11, "Quit"},
    {MF_POPUP, 0, "Mode"},
    {MF_CHECKED, 20, "A"},
    {0, 21, "B"},
    {MF_POPUP | MF_END, 0, "More"},
    {0, 30, "C1"},
    {MF_END, 31, "C2"},
    {MF_HELP | MF_END, 40, "Help"},
};
// The suite registers 7001 to 7003; 7999 has to stay unregistered, since a test uses it as the
// unknown number.
constexpr WORD kSmallMenuId = 7001;

// Stops after the first level has closed too early: one item is left over.
const MenuTemplateItem kLeftOver[] = {{MF_END, 1, "One"}, {MF_END, 2, "Two"}};
// The pop-up's level never closes.
const MenuTemplateItem kUnclosed[] = {{MF_POPUP | MF_END, 0, "Pop"}, {0, 1, "One"}};

// Keeps one entry per notification, in order and with repeats, so that a test can check both how
// often the host was told and about which window.
class RecordingHost : public platform::Host {
 public:
  void MenuBarChanged(HWND hwnd) override { changed.push_back(hwnd); }
  std::vector<HWND> changed;
};

using kavo::test::kRecordingClass;

// Each test starts with its own fresh copy of kSmallMenu in menu, and TearDown destroys it. A
// window destroys the bar it shows, so a test that gives menu to a window has to detach it before
// destroying that window.
class MenuTest : public kavo::test::PlatformTest {
 protected:
  static void SetUpTestSuite() {
    RegisterMenuTemplate(kSmallMenuId, kSmallMenu, static_cast<int>(std::size(kSmallMenu)));
    // The two malformed templates are registered like the good one; the refusal is expected later,
    // when LoadMenu tries to build them.
    RegisterMenuTemplate(7002, kLeftOver, 2);
    RegisterMenuTemplate(7003, kUnclosed, 2);
  }
  void SetUp() override {
    PlatformTest::SetUp();
    menu = LoadMenu(kInstance, MAKEINTRESOURCE(kSmallMenuId));
  }
  void TearDown() override {
    DestroyMenu(menu);
    // The recording host is a local of one test, so its pointer must not stay registered for the
    // next.
    platform::SetHost(nullptr);
    PlatformTest::TearDown();
  }
  // The handle must name a live menu, because the result of FindMenu is dereferenced unchecked,
  // while a bad position makes at() throw. The reference points into the menu's own list, so take
  // it after the change under test.
  const platform::MenuItem& Item(HMENU in, int position) { return platform::FindMenu(in)->items.at(position); }
  HMENU menu = 0;
};

TEST_F(MenuTest, LoadBuildsTheLevelsOfTheTemplate) {
  ASSERT_NE(menu, 0);
  // The eleven entries split into 3 on the bar, 3 under File, 3 under Mode and 2 in the cascade.
  // C2 closes the cascade, and as More itself carries MF_END, Mode closes with it and Help is back
  // on the bar.
  ASSERT_EQ(GetMenuItemCount(menu), 3);
  HMENU file = GetSubMenu(menu, 0), mode = GetSubMenu(menu, 1);
  EXPECT_EQ(GetMenuItemCount(file), 3);
  EXPECT_EQ(GetMenuItemCount(mode), 3);
  EXPECT_EQ(GetMenuItemCount(GetSubMenu(mode, 2)), 2);
  EXPECT_EQ(GetSubMenu(menu, 2), 0) << "a command item opens nothing";
  EXPECT_EQ(Item(menu, 0).text, "File");
  EXPECT_EQ(Item(menu, 0).flags, MF_POPUP) << "MF_END is the template's, not the item's";
  EXPECT_EQ(Item(menu, 2).flags, MF_HELP);
  EXPECT_EQ(Item(menu, 2).id, 40);
  EXPECT_EQ(Item(file, 1).flags, MF_SEPARATOR);
  EXPECT_EQ(Item(GetSubMenu(mode, 2), 1).text, "C2");
}

TEST_F(MenuTest, LoadRefusesWhatItCannotBuild) {
  EXPECT_EQ(LoadMenu(0, MAKEINTRESOURCE(kSmallMenuId)), 0) << "instance 0";
  EXPECT_EQ(LoadMenu(kInstance, "MENU"), 0) << "menus load by number";
  EXPECT_EQ(LoadMenu(kInstance, MAKEINTRESOURCE(7999)), 0) << "unknown number";
  EXPECT_EQ(LoadMenu(kInstance, MAKEINTRESOURCE(7002)), 0) << "items after the last level";
  EXPECT_EQ(LoadMenu(kInstance, MAKEINTRESOURCE(7003)), 0) << "a level that never closes";
}

TEST_F(MenuTest, EveryLoadIsANewMenuAndDestroyTakesThePopupsAlong) {
  HMENU second = LoadMenu(kInstance, MAKEINTRESOURCE(kSmallMenuId));
  ASSERT_NE(second, menu);
  HMENU cascade = GetSubMenu(GetSubMenu(second, 1), 2);
  // MF_BYCOMMAND is 0, so leaving it out still means a search by command id.
  CheckMenuItem(second, 21, MF_CHECKED);
  EXPECT_EQ(GetMenuState(menu, 21, MF_BYCOMMAND), MF_UNCHECKED) << "the first copy keeps its own state";
  EXPECT_TRUE(DestroyMenu(second));
  // The cascade lies two levels below second, so this holds only if destroying goes down through
  // every level.
  EXPECT_EQ(platform::FindMenu(cascade), nullptr);
  // A dead handle counts -1 and not 0, which keeps it apart from an empty menu.
  EXPECT_EQ(GetMenuItemCount(second), -1);
  EXPECT_FALSE(DestroyMenu(second));
}

TEST_F(MenuTest, CheckMarksByCommandReachIntoPopupsAndByPositionStayInTheMenu) {
  HMENU mode = GetSubMenu(menu, 1);
  // The result is the state before the call: A starts out checked in the template, so clearing it
  // returns MF_CHECKED.
  EXPECT_EQ(CheckMenuItem(menu, 20, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
  EXPECT_EQ(CheckMenuItem(menu, 31, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED) << "two levels down";
  EXPECT_EQ(GetMenuState(GetSubMenu(mode, 2), 1, MF_BYPOSITION), MF_CHECKED);
  EXPECT_EQ(CheckMenuItem(mode, 1, MF_BYPOSITION | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(GetMenuState(mode, 21, MF_BYCOMMAND), MF_CHECKED);
  EXPECT_EQ(CheckMenuItem(menu, 1, MF_BYPOSITION | MF_CHECKED), MF_UNCHECKED) << "position 1 of the bar is Mode";
  EXPECT_EQ(CheckMenuItem(menu, 99, MF_CHECKED), -1);
  // Mode has the positions 0 to 2, so 3 is the first one past its end.
  EXPECT_EQ(CheckMenuItem(mode, 3, MF_BYPOSITION | MF_CHECKED), -1);
  // The template gives id 0 to the separator and to the pop-up entries as well, so a bare
  // comparison of ids would wrongly find one of them.
  EXPECT_EQ(CheckMenuItem(menu, 0, MF_BYCOMMAND | MF_CHECKED), -1) << "separators have no command";
}

TEST_F(MenuTest, EnablingKeepsGreyAndDisabledApart) {
  EXPECT_EQ(EnableMenuItem(menu, 10, MF_DISABLED), MF_ENABLED);
  EXPECT_EQ(GetMenuState(menu, 10, MF_BYCOMMAND), MF_DISABLED);
  // Each call returns what the one before it set, which shows that the new state replaces the old
  // instead of being added to it.
  EXPECT_EQ(EnableMenuItem(menu, 10, MF_GRAYED), MF_DISABLED);
  EXPECT_EQ(EnableMenuItem(menu, 10, MF_ENABLED), MF_GRAYED);
  EXPECT_EQ(GetMenuState(menu, 10, MF_BYCOMMAND), 0);
  EXPECT_EQ(EnableMenuItem(menu, 12, MF_GRAYED), -1);
}

TEST_F(MenuTest, StateOfAPopupCountsItsItemsInTheHighByte) {
  // Mode holds 3 items, so the high byte is 3 and the low byte has the flags: 0x0300 | 0x0010 =
  // 0x0310.
  EXPECT_EQ(GetMenuState(menu, 1, MF_BYPOSITION), (3 << 8) | MF_POPUP);
  EXPECT_EQ(GetMenuState(menu, 3, MF_BYPOSITION), static_cast<UINT>(-1));
}

TEST_F(MenuTest, AppendAddsTextBitmapSeparatorAndPopupItemsAtTheEnd) {
  HMENU popup = CreateMenu();
  // For MF_BITMAP the text argument carries the bitmap handle in place of a string; the item must
  // keep it in bitmap and leave text empty.
  EXPECT_TRUE(AppendMenu(menu, MF_BITMAP, 913, MAKEINTRESOURCE(0x1234)));
  EXPECT_TRUE(AppendMenu(menu, MF_STRING, 50, "Text"));
  // A separator drops both the id and the text it is given, so 51 must read back as 0.
  EXPECT_TRUE(AppendMenu(menu, MF_SEPARATOR, 51, "ignored"));
  // With MF_POPUP the id argument is the handle of the menu to open. From here on popup hangs
  // below menu and goes when TearDown destroys that.
  EXPECT_TRUE(AppendMenu(menu, MF_POPUP, popup, "Pop"));
  // Three items from the template and four appended ones, which therefore sit at positions 3 to 6.
  ASSERT_EQ(GetMenuItemCount(menu), 7);
  EXPECT_EQ(Item(menu, 3).flags, MF_BITMAP);
  EXPECT_EQ(Item(menu, 3).bitmap, 0x1234);
  EXPECT_EQ(Item(menu, 3).id, 913);
  EXPECT_EQ(Item(menu, 3).text, "");
  EXPECT_EQ(Item(menu, 4).text, "Text");
  EXPECT_EQ(Item(menu, 5).id, 0);
  EXPECT_EQ(Item(menu, 5).text, "");
  EXPECT_EQ(GetSubMenu(menu, 6), popup);
  EXPECT_FALSE(AppendMenu(menu, MF_POPUP, 0x7FFF, "NotAMenu"));
  EXPECT_FALSE(AppendMenu(0x7FFF, MF_STRING, 1, "NoMenu"));
}

TEST_F(MenuTest, ModifyByPositionTurnsAnItemIntoADisabledRowBreak) {
  AppendMenu(menu, MF_STRING | MF_DISABLED, 916, " ");
  // The appended item is at position 3, after the three of the template. The flags of the call
  // replace the old ones as a whole, so MF_DISABLED has to be given again to stay.
  EXPECT_TRUE(ModifyMenu(menu, 3, MF_BYPOSITION | MF_MENUBREAK | MF_DISABLED, 916, " "));
  const platform::MenuItem& item = Item(menu, 3);
  EXPECT_EQ(item.flags, MF_MENUBREAK | MF_DISABLED) << "MF_BYPOSITION is no item flag";
  EXPECT_EQ(item.id, 916);
  EXPECT_EQ(item.text, " ");
  EXPECT_EQ(GetMenuItemCount(menu), 4);
  EXPECT_FALSE(ModifyMenu(menu, 4, MF_BYPOSITION, 1, "x"));
}

TEST_F(MenuTest, ModifyingAPopupItemIntoACommandDestroysThePopup) {
  HMENU file = GetSubMenu(menu, 0);
  EXPECT_TRUE(ModifyMenu(menu, 0, MF_BYPOSITION, 60, "Plain"));
  EXPECT_EQ(platform::FindMenu(file), nullptr);
  // MF_STRING is 0, so neither MF_POPUP nor an item count in the high byte may be left from the
  // old pop-up.
  EXPECT_EQ(GetMenuState(menu, 60, MF_BYCOMMAND), MF_STRING);
}

TEST_F(MenuTest, TopLevelWindowsCarryTheirMenuBarAndChildrenNone) {
  // One CreateWindow argument has two meanings: the menu bar for a top-level window, the control
  // id for a WS_CHILD one, such as the 5 below.
  HWND top = CreateWindow(kRecordingClass, "", WS_CAPTION, 0, 0, 100, 100, 0, menu, kInstance, nullptr);
  HWND child = CreateWindow(kRecordingClass, "", WS_CHILD, 0, 0, 10, 10, top, 5, kInstance, nullptr);
  EXPECT_EQ(GetMenu(top), menu);
  EXPECT_EQ(GetMenu(child), 0) << "a child's menu argument is its id";
  EXPECT_FALSE(SetMenu(child, menu));
  EXPECT_FALSE(SetMenu(top, 0x7FFF));
  // Taking the bar off also keeps menu alive for TearDown, as DestroyWindow would destroy it along
  // with the window.
  EXPECT_TRUE(SetMenu(top, 0));
  EXPECT_EQ(GetMenu(top), 0);
  DestroyWindow(top);
}

TEST_F(MenuTest, AWindowTakesItsMenuBarAlongWhenItIsDestroyed) {
  // A second copy goes to the window, so that the fixture's menu can show that an unattached one
  // survives.
  HMENU bar = LoadMenu(kInstance, MAKEINTRESOURCE(kSmallMenuId));
  HMENU file = GetSubMenu(bar, 0);
  HWND top = CreateWindow(kRecordingClass, "", WS_CAPTION, 0, 0, 100, 100, 0, bar, kInstance, nullptr);
  DestroyWindow(top);
  EXPECT_EQ(platform::FindMenu(bar), nullptr);
  EXPECT_EQ(platform::FindMenu(file), nullptr);
  EXPECT_NE(platform::FindMenu(menu), nullptr) << "a menu no window shows stays";
}

TEST_F(MenuTest, TheHostHearsOfChangesToMenusThatAWindowShows) {
  RecordingHost host;
  platform::SetHost(&host);
  HWND top = CreateWindow(kRecordingClass, "", WS_CAPTION, 0, 0, 100, 100, 0, menu, kInstance, nullptr);
  HMENU loose = CreateMenu();
  CheckMenuItem(menu, 31, MF_CHECKED);  // in the cascade of a pop-up of the bar
  EnableMenuItem(menu, 10, MF_GRAYED);
  AppendMenu(menu, MF_STRING, 70, "More");
  ModifyMenu(menu, 3, MF_BYPOSITION, 71, "Less");
  DrawMenuBar(top);
  AppendMenu(loose, MF_STRING, 1, "Unseen");
  // One entry each for the check, the enable, the append, the modify and DrawMenuBar. Creating the
  // window with its menu and changing loose must add none, or the count would not be five.
  EXPECT_EQ(host.changed, std::vector<HWND>(5, top));
  // Changing the bar is the sixth notice. It also frees menu from the window, which then takes
  // loose along instead.
  SetMenu(top, loose);
  EXPECT_EQ(host.changed.size(), 6u);
  DestroyWindow(top);  // and the loose menu with it
}

}  // namespace
