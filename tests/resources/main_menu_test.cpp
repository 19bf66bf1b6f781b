// Menu 1001: the template's items and bytes, the menu it loads, the check
// marks of the gender modes, and the menu bar as the start-up completes it
// with the legend images and, when they are wide, the row break.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/menus/menu_model.h"
#include "resources/main_menu.h"
#include "resources/program_resources.h"
#include "tests/support/row_name.h"
#include "win16.h"

namespace {

using kavo::kMainMenu;
using kavo::kMainMenuItemCount;

constexpr HINSTANCE kInstance = 1;
constexpr UINT kGenderModes[] = {kavo::kCommandNoGenderSplit, kavo::kCommandMaleFemaleMale,
                                 kavo::kCommandFemaleMaleFemale};
// The start-up gives the legend images the commands of the rhythms' help items.
constexpr UINT kLegendCommands[] = {kavo::kCommandAboutPhysical, kavo::kCommandAboutEmotional,
                                    kavo::kCommandAboutIntellectual};

// The literals are split after \x1E because a hex escape takes in every hex digit that follows:
// unsplit, the F would become part of the number.
TEST(MainMenuTemplate, FirstItemHoldsTheMnemonicPairBytes) {
  // "ファイル" in Shift-JIS, "(", 0x1E, "F", 0x1F, half-width "ﾌ" (0xCC), ")".
  const std::string expected =
      "\x83\x74\x83\x40\x83\x43\x83\x8B(\x1E"
      "F\x1F\xCC)";
  EXPECT_EQ(std::string(kMainMenu[0].text), expected);
  EXPECT_EQ(kMainMenu[0].flags, MF_POPUP);
}

// The index counts through the flat template, where the items of a submenu follow directly after
// their popup item. Flags are compared whole, so a missing or an additional bit fails the row.
struct Row {
  const char* name;
  int index;
  UINT flags;
  UINT id;
  const char* text;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class MainMenuRow : public ::testing::TestWithParam<Row> {};

TEST_P(MainMenuRow, MatchesTheTable) {
  const Row& row = GetParam();
  const MenuTemplateItem& item = kMainMenu[row.index];
  EXPECT_EQ(item.flags, row.flags);
  EXPECT_EQ(item.id, row.id);
  EXPECT_EQ(std::string(item.text), row.text);
}

INSTANTIATE_TEST_SUITE_P(Rows, MainMenuRow,
                         ::testing::Values(Row{"Item3", 3, MF_SEPARATOR, 0, ""},
                                           Row{"Item6", 6, MF_END, 101,
                                               "終了(\x1E"
                                               "X\x1Fｵ)"},
                                           Row{"Item8", 8, MF_CHECKED, 905,
                                               "男女振り分けをしない(\x1E"
                                               "N\x1Fﾅ)"},
                                           Row{"Item10", 10, 0, 906,
                                               "男-女-男 モード(\x1E"
                                               "F\x1Fｼ)"},
                                           Row{"Item13", 13, 0, 910,
                                               "キーボードアサイン(\x1E"
                                               "K\x1Fｷ)..."},
                                           Row{"Item16", 16, MF_POPUP, 0,
                                               "各リズムについて解説(\x1E"
                                               "R\x1Fﾘ)"},
                                           Row{"Item18", 18, 0, 914, "感情リズム(&S)..."},
                                           Row{"Item19", 19, MF_END, 915, "知性リズム(&I)..."},
                                           Row{"Item22", 22, MF_END, 901,
                                               "バージョン情報(\x1E"
                                               "A\x1Fﾂ)..."},
                                           Row{"Item23", 23, MF_DISABLED, 916, " "},
                                           Row{"Item24", 24, MF_HELP | MF_END, 916, " "}),
                         kavo::test::RowName());

TEST(MainMenuTemplate, EndFlagsCloseEachLevelAtItsLastItem) {
  std::vector<int> ends;
  for (int i = 0; i < kMainMenuItemCount; ++i)
    if (kMainMenu[i].flags & MF_END) ends.push_back(i);
  // Item 6 closes the menu opened by item 0, and 11 the one opened by 7. Item 19 closes only the
  // cascade of item 16, so the menu of item 12 goes on to 22. Item 24 closes the bar itself.
  EXPECT_EQ(ends, (std::vector<int>{6, 11, 19, 22, 24}));
  for (int i = 0; i < kMainMenuItemCount; ++i) {
    if (kMainMenu[i].flags & MF_SEPARATOR) {
      EXPECT_EQ(kMainMenu[i].id, 0) << i;
    }
  }
}

class MainMenuTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { kavo::RegisterProgramResources(); }
  // Each test loads its own copy, because several of them append, modify or check items; TearDown
  // destroys it with those changes.
  void SetUp() override { bar = LoadMenu(kInstance, MAKEINTRESOURCE(kavo::kMainMenuId)); }
  void TearDown() override { DestroyMenu(bar); }
  int CheckedGenderModes() {
    int checked = 0;
    // A lookup by command on the bar also reaches the items in its submenus.
    for (UINT id : kGenderModes) checked += (GetMenuState(bar, id, MF_BYCOMMAND) & MF_CHECKED) ? 1 : 0;
    return checked;
  }
  HMENU bar = 0;
};

TEST_F(MainMenuTest, LoadsThreeMenusAndTwoBlanksWithTheirItems) {
  ASSERT_NE(bar, 0);
  ASSERT_EQ(GetMenuItemCount(bar), 5);
  EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, 0)), 6);
  EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, 1)), 4);
  HMENU help = GetSubMenu(bar, 2);
  EXPECT_EQ(GetMenuItemCount(help), 7);
  // Positions count within one level: position 3 here is template item 16, after items 13 to 15.
  EXPECT_EQ(GetMenuItemCount(GetSubMenu(help, 3)), 3) << "the cascade of the rhythms";
  // Both blanks have the id 916, so only the position tells them apart.
  EXPECT_EQ(GetMenuState(bar, 3, MF_BYPOSITION), MF_DISABLED) << "disabled, not grey";
  // The template's MF_END serves only to close a level and does not appear in the state of the
  // loaded item.
  EXPECT_EQ(GetMenuState(bar, 4, MF_BYPOSITION), MF_HELP);
  EXPECT_EQ(GetMenuState(bar, 905, MF_BYCOMMAND), MF_CHECKED);
}

TEST_F(MainMenuTest, MenusShowAndOpenByTheirLatinLetters) {
  const platform::Menu* menu = platform::FindMenu(bar);
  // Of the mnemonic pair, the label keeps the Latin letter after 0x1E and drops the half-width
  // kana after 0x1F, together with both control bytes.
  EXPECT_EQ(platform::ShownMenuLabel(menu->items[0].text).text, "ファイル(F)");
  EXPECT_EQ(platform::ShownMenuLabel(platform::FindMenu(GetSubMenu(bar, 2))->items[0].text).text,
            "キーボードアサイン(K)...");
  // The result is a position counted from 0, and the case of the letter does not matter. S gives 1
  // on the bar and 1 in the cascade for different items, as the search covers just the menu it is
  // given.
  EXPECT_EQ(platform::FindMenuMnemonic(bar, 'f'), 0);
  EXPECT_EQ(platform::FindMenuMnemonic(bar, 'S'), 1);
  EXPECT_EQ(platform::FindMenuMnemonic(bar, 'H'), 2);
  HMENU cascade = GetSubMenu(GetSubMenu(bar, 2), 3);
  EXPECT_EQ(platform::FindMenuMnemonic(cascade, 'S'), 1) << "感情リズム(&S)";
}

TEST_F(MainMenuTest, GenderModeChecksStayOnExactlyOneItem) {
  // As the gender command does it: all three unchecked, then the chosen one.
  HMENU gender = GetSubMenu(bar, 1);
  // The list returns to the initial kind of choice and ends with the same mode twice, so choosing
  // a mode that is already checked is covered as well.
  for (UINT chosen : {kavo::kCommandMaleFemaleMale, kavo::kCommandFemaleMaleFemale, kavo::kCommandNoGenderSplit,
                      kavo::kCommandFemaleMaleFemale, kavo::kCommandFemaleMaleFemale}) {
    // CheckMenuItem changes one item and knows nothing of a group. Clearing all three first means
    // the previous choice need not be remembered.
    for (UINT id : kGenderModes) CheckMenuItem(gender, id, MF_BYCOMMAND | MF_UNCHECKED);
    CheckMenuItem(gender, chosen, MF_BYCOMMAND | MF_CHECKED);
    // The count would show a mark left behind; the next check shows that the one mark is on the
    // chosen item.
    EXPECT_EQ(CheckedGenderModes(), 1) << chosen;
    EXPECT_EQ(GetMenuState(bar, chosen, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED) << chosen;
  }
}

TEST_F(MainMenuTest, LegendImagesStandAtTheRightEndOfOneRow) {
  // With MF_BITMAP the last argument names an image instead of a text. The images land at
  // positions 5 to 7 with numbers 100 above their commands, so 914 at position 6 has image 1014.
  for (UINT id : kLegendCommands) AppendMenu(bar, MF_BITMAP, id, MAKEINTRESOURCE(id + 100));
  EXPECT_EQ(GetMenuState(bar, 7, MF_BYPOSITION), MF_BITMAP);
  EXPECT_EQ(platform::FindMenu(bar)->items[6].bitmap, 1014);
  std::vector<platform::MenuBarRow> rows = platform::MenuBarRows(bar);
  ASSERT_EQ(rows.size(), 1u);
  // Position 4 is the MF_HELP blank: it and everything after it go to the right, although the
  // images do not carry that flag.
  EXPECT_EQ(rows[0].left, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(rows[0].right, (std::vector<int>{4, 5, 6, 7}));
}

TEST_F(MainMenuTest, RowBreakAtPositionThreeMovesBlanksAndLegendDown) {
  for (UINT id : kLegendCommands) AppendMenu(bar, MF_BITMAP, id, MAKEINTRESOURCE(id + 100));
  // 0x442 is MF_BYPOSITION (0x400), MF_MENUBREAK (0x40) and MF_DISABLED (0x02). The first only
  // says how to read the 3 and is not stored. The call replaces the whole item, so the disabled
  // flag, id and text must be given again.
  ASSERT_TRUE(ModifyMenu(bar, 3, 0x442, 916, " "));
  const platform::MenuItem& blank = platform::FindMenu(bar)->items[3];
  EXPECT_EQ(blank.flags, MF_MENUBREAK | MF_DISABLED);
  EXPECT_EQ(blank.id, 916);
  EXPECT_EQ(blank.text, " ");
  std::vector<platform::MenuBarRow> rows = platform::MenuBarRows(bar);
  ASSERT_EQ(rows.size(), 2u);
  // The item with the break is itself the first of the new row. The MF_HELP blank still starts the
  // right-hand group, now in the second row.
  EXPECT_EQ(rows[0].left, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(rows[1].left, (std::vector<int>{3}));
  EXPECT_EQ(rows[1].right, (std::vector<int>{4, 5, 6, 7}));
}

TEST_F(MainMenuTest, LegendImageSendsTheSameCommandAsItsCascadeItem) {
  for (UINT id : kLegendCommands) AppendMenu(bar, MF_BITMAP, id, MAKEINTRESOURCE(id + 100));
  MSG msg;
  // Empties the queue, so that the messages read below can only come from the choices made there.
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
  }
  HMENU cascade = GetSubMenu(GetSubMenu(bar, 2), 3);
  // Position 6 of the bar is the second image and position 1 of the cascade its second item; both
  // stand for 914.
  for (auto [menu, position] : {std::pair{bar, 6}, std::pair{cascade, 1}}) {
    ASSERT_TRUE(platform::ChooseMenuItem(0, menu, position));
    // The choice is posted to the queue, not sent, so it has to be fetched before its command can
    // be compared.
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 914);
  }
  // The row break is not set here; MF_DISABLED from the template is already enough to refuse the
  // choice.
  EXPECT_FALSE(platform::ChooseMenuItem(0, bar, 3)) << "the left blank cannot be chosen";
}

}  // namespace
