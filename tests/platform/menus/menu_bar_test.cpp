// How menu items read and behave on screen: labels with the two kinds of
// mnemonics, the letter that opens an item, rows and the right-hand group
// of the bar, and choosing items.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "core/menus/menu_model.h"
#include "tests/platform/fixture/platform_fixture.h"
#include "tests/support/row_name.h"
#include "win16.h"

namespace {

using platform::MenuBarRows;
using platform::ShownMenuLabel;

// The strings are Shift-JIS bytes and mnemonicIndex is a byte offset into the shown text, with -1
// for no mnemonic. Two double-byte characters and a bracket take bytes 0 to 4, so the F after them
// is at 5.
struct LabelCase {
  const char* name;
  std::string stored;
  std::string shown;
  int mnemonicIndex;
};

void PrintTo(const LabelCase& row, std::ostream* out) { *out << row.name; }

class MenuLabelTest : public ::testing::TestWithParam<LabelCase> {};

// In the first row 0x1E goes, F stays, and 0x1F goes together with the kana after it, leaving
// "(F)". In "&A&B" both marks go, but the index keeps the first letter, 0.
TEST_P(MenuLabelTest, ShowsTheTextWithoutItsMarks) {
  platform::MenuLabel label = ShownMenuLabel(GetParam().stored);
  EXPECT_EQ(label.text, GetParam().shown);
  EXPECT_EQ(label.mnemonicIndex, GetParam().mnemonicIndex);
}

// "\x83\x74\x83\x40" is two double-byte characters; "\x83\x5C" carries a
// second byte that looks like a backslash; "\xCC" is a half-width kana.
INSTANTIATE_TEST_SUITE_P(Labels, MenuLabelTest,
                         ::testing::Values(LabelCase{"JapanesePairShowsOnlyTheLatinLetter",
                                                     "\x83\x74\x83\x40(\x1E"
                                                     "F\x1F\xCC)",
                                                     "\x83\x74\x83\x40(F)", 5},
                                           LabelCase{"PairBeforeThreeDots",
                                                     "AB(\x1E"
                                                     "K\x1F\xB7)...",
                                                     "AB(K)...", 3},
                                           LabelCase{"OrdinaryMnemonic", "\x83\x5C(&P)...", "\x83\x5C(P)...", 3},
                                           LabelCase{"DoubledAmpersandIsOneAmpersand", "A&&B", "A&B", -1},
                                           LabelCase{"FirstMnemonicCounts", "&A&B", "AB", 0},
                                           LabelCase{"NoMarks", " ", " ", -1},
                                           LabelCase{"LoneTrailingAmpersandStays", "A&", "A&", -1},
                                           LabelCase{"Empty", "", "", -1}),
                         kavo::test::RowName());

// Each test starts with an empty bar, so the positions it expects count from its own first Append.
class MenuBarTest : public kavo::test::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    bar = CreateMenu();
  }
  void TearDown() override {
    DestroyMenu(bar);
    PlatformTest::TearDown();
  }
  // A failed ASSERT leaves only this helper; the test that called it carries on.
  void Append(UINT flags, UINT id, const char* text) { ASSERT_TRUE(AppendMenu(bar, flags, id, text)); }
  HMENU bar = 0;
};

TEST_F(MenuBarTest, AMnemonicLetterFindsItsItemInEitherCase) {
  // The literal is split before F because F is a hex digit and would otherwise become part of the
  // \x1E escape.
  Append(MF_STRING, 1,
         "A(\x1E"
         "F\x1F\xCC)");
  Append(MF_STRING, 2,
         "B(\x1E"
         "S\x1F\xBE)");
  Append(MF_STRING, 3, "Second(&S)");
  Append(MF_STRING, 4,
         "C(\x1E"
         "H\x1F\xCD)");
  // The result is a position from zero, not an id: F belongs to the item with id 1 and gives 0.
  // Items 2 and 3 both answer to S, and the earlier position wins.
  EXPECT_EQ(platform::FindMenuMnemonic(bar, 'f'), 0);
  EXPECT_EQ(platform::FindMenuMnemonic(bar, 'S'), 1) << "the first of two with the same letter";
  EXPECT_EQ(platform::FindMenuMnemonic(bar, 'H'), 3);
  EXPECT_EQ(platform::FindMenuMnemonic(bar, 'Q'), -1);
  EXPECT_EQ(platform::FindMenuMnemonic(bar, static_cast<char>(0xCC)), -1) << "the kana half is not active";
  EXPECT_EQ(platform::FindMenuMnemonic(0x7FFF, 'F'), -1);
}

// Positions 0 to 3 stay left. The MF_HELP item at 4 opens the right-hand group, and the bitmaps at
// 5 to 7 follow it there without carrying the flag themselves.
TEST_F(MenuBarTest, HelpItemStartsTheRightHandGroup) {
  for (int i = 0; i < 3; ++i) Append(MF_POPUP, CreateMenu(), "P");
  Append(MF_DISABLED, 916, " ");
  Append(MF_HELP, 916, " ");
  for (UINT id : std::initializer_list<UINT>{913, 914, 915}) Append(MF_BITMAP, id, MAKEINTRESOURCE(id));
  std::vector<platform::MenuBarRow> rows = MenuBarRows(bar);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].left, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(rows[0].right, (std::vector<int>{4, 5, 6, 7}));
}

TEST_F(MenuBarTest, MenuBreakMovesTheRestToASecondRow) {
  for (int i = 0; i < 3; ++i) Append(MF_POPUP, CreateMenu(), "P");
  Append(MF_DISABLED, 916, " ");
  Append(MF_HELP, 916, " ");
  Append(MF_BITMAP, 913, MAKEINTRESOURCE(1));
  // The item is addressed by position because the id 916 belongs to two items. The break sits on
  // the item that begins the new row, so 3 becomes the first of the second row, and the help group
  // moves down with it.
  ModifyMenu(bar, 3, MF_BYPOSITION | MF_MENUBREAK | MF_DISABLED, 916, " ");
  std::vector<platform::MenuBarRow> rows = MenuBarRows(bar);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].left, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(rows[0].right.empty());
  EXPECT_EQ(rows[1].left, (std::vector<int>{3}));
  EXPECT_EQ(rows[1].right, (std::vector<int>{4, 5}));
}

TEST_F(MenuBarTest, OnlyEnabledCommandsCanBeChosen) {
  Append(MF_POPUP, CreateMenu(), "Pop");
  Append(MF_SEPARATOR, 0, nullptr);
  Append(MF_DISABLED, 916, " ");
  Append(MF_GRAYED, 917, "Grey");
  Append(MF_HELP, 916, " ");
  Append(MF_BITMAP, 914, MAKEINTRESOURCE(1));
  MSG msg;
  // Positions 0 to 3 are the popup, the separator, the disabled and the grayed item; 6 is one past
  // the last of six items and -1 lies before the first.
  for (int position : {0, 1, 2, 3, 6, -1}) EXPECT_FALSE(platform::ChooseMenuItem(0, bar, position)) << position;
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
  // Position 4 can be chosen although position 2 has the same id and is disabled, so the state is
  // taken from the position, not the id. Each message is removed before the next choice, so the
  // second pass reads its own.
  for (int position : {4, 5}) {
    EXPECT_TRUE(platform::ChooseMenuItem(0, bar, position));
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_COMMAND);
    EXPECT_EQ(msg.wParam, position == 4 ? 916 : 914);
    EXPECT_EQ(msg.lParam, 0) << "a menu command, not an accelerator";
  }
}

}  // namespace
