// Accelerator tables and the keyboard state: loading by name, exact
// modifier matching, the command sent, and the messages left alone.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/menus/key_state.h"
#include "tests/platform/fixture/platform_fixture.h"
#include "tests/support/row_name.h"
#include "win16.h"

namespace {

constexpr HINSTANCE kInstance = 1;

// Two rows share the key N and differ only in FALT, so the modifiers alone must choose between
// commands 214 and 314.
const ACCEL kTable[] = {
    {FVIRTKEY | FNOINVERT, 'N', 214},
    {FVIRTKEY | FNOINVERT | FALT, 'N', 314},
    {FVIRTKEY | FNOINVERT | FSHIFT, VK_TAB, 217},
    {FNOINVERT, 'Q', 400},  // not a virtual key: never matches a key message
    {FVIRTKEY | FNOINVERT | FEND_ACCEL, VK_ESCAPE, 211},
    {FVIRTKEY, 'Z', 999},  // after the end flag
};

class AcceleratorTest : public kavo::test::PlatformTest {
 protected:
  // Registered once for the whole suite. The count of 6 includes the row after the end flag, so
  // the flag, not the count, has to stop the search.
  static void SetUpTestSuite() { RegisterAcceleratorTable("TEST_ACCEL", kTable, 6); }
  void SetUp() override {
    PlatformTest::SetUp();
    hwnd = CreateWindow(kavo::test::kRecordingClass, "", WS_CAPTION, 0, 0, 10, 10, 0, 0, kInstance, nullptr);
    table = LoadAccelerators(kInstance, "TEST_ACCEL");
    // Clearing comes last, so that messages recorded while the window was created do not count in
    // a test.
    Seen().clear();
  }
  void TearDown() override {
    // The key state is not part of the fixture and outlives a test; a modifier left down would
    // change the matches of the next one.
    for (int key : {VK_SHIFT, VK_CONTROL, VK_MENU}) platform::SetKeyDown(key, false);
    PlatformTest::TearDown();
  }
  // The commands the window received.
  static std::vector<kavo::test::SeenMessage> Received() { return SeenOf(WM_COMMAND); }
  // Builds the message by hand and passes it straight to the translation, without the queue. The
  // default lParam is a repeat count of 1 with no Alt bit; a nonzero result means the key was
  // translated.
  int Press(WORD key, UINT message = WM_KEYDOWN, LPARAM lParam = 1) {
    MSG msg{hwnd, message, key, lParam, 0, {0, 0}};
    return TranslateAccelerator(hwnd, table, &msg);
  }
  HWND hwnd = 0;
  HACCEL table = 0;
};

// Zero as the instance, an unknown name and a numeric resource each give 0 instead of falling back
// to the registered table.
TEST_F(AcceleratorTest, LoadsByNameInAnyCaseAlwaysTheSameHandle) {
  EXPECT_NE(table, 0);
  EXPECT_EQ(LoadAccelerators(kInstance, "test_accel"), table);
  EXPECT_EQ(LoadAccelerators(kInstance, "OTHER"), 0);
  EXPECT_EQ(LoadAccelerators(0, "TEST_ACCEL"), 0);
  EXPECT_EQ(LoadAccelerators(kInstance, MAKEINTRESOURCE(1)), 0);
}

TEST_F(AcceleratorTest, AKeyWithoutModifiersSendsItsCommandAtOnce) {
  EXPECT_NE(Press('N'), 0);
  std::vector<kavo::test::SeenMessage> received = Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].wParam, 214);
  // The high word 1 marks a command that came from an accelerator; a menu choice has 0 there.
  EXPECT_EQ(received[0].lParam, MAKELONG(0, 1));
  MSG msg;
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE)) << "sent, not posted";
}

struct ModifierCase {
  const char* name;
  std::vector<int> held;
  WORD key;
  UINT message;
  LPARAM lParam;
  int command;  // 0: the key is not translated
};

// GoogleTest finds this by its name and prints the row's name in failures instead of its raw
// bytes.
void PrintTo(const ModifierCase& row, std::ostream* out) { *out << row.name; }

class AcceleratorModifiers : public AcceleratorTest, public ::testing::WithParamInterface<ModifierCase> {};

TEST_P(AcceleratorModifiers, MatchExactly) {
  const ModifierCase& row = GetParam();
  // The keys go down before the press because the match depends on the state at the time of the
  // call. With Shift held, N fits neither of its rows, since neither has FSHIFT, and no command is
  // sent.
  for (int key : row.held) platform::SetKeyDown(key, true);
  const int translated = Press(row.key, row.message, row.lParam);
  EXPECT_EQ(translated != 0, row.command != 0);
  if (row.command == 0)
    EXPECT_TRUE(Received().empty());
  else
    EXPECT_EQ(Received().at(0).wParam, row.command);
}

// Bit 29, 0x20000000, is the context code that says Alt was down; the final 1 is the repeat count.
constexpr LPARAM kAltContext = 0x20000001;

// Alt counts when either the key state or the context bit shows it. WM_SYSKEYDOWN alone is not
// enough: without both, N still gives the plain command 214.
INSTANTIATE_TEST_SUITE_P(
    Keys, AcceleratorModifiers,
    ::testing::Values(ModifierCase{"PlainKey", {}, 'N', WM_KEYDOWN, 1, 214},
                      ModifierCase{"ShiftIsNotPlain", {VK_SHIFT}, 'N', WM_KEYDOWN, 1, 0},
                      ModifierCase{"CtrlIsNotPlain", {VK_CONTROL}, 'N', WM_KEYDOWN, 1, 0},
                      ModifierCase{"AltByKeyState", {VK_MENU}, 'N', WM_SYSKEYDOWN, 1, 314},
                      ModifierCase{"AltByContextBit", {}, 'N', WM_SYSKEYDOWN, kAltContext, 314},
                      ModifierCase{"SystemKeyWithoutAlt", {}, 'N', WM_SYSKEYDOWN, 1, 214},
                      ModifierCase{"AltShiftMatchesNeither", {VK_MENU, VK_SHIFT}, 'N', WM_SYSKEYDOWN, kAltContext, 0},
                      ModifierCase{"ShiftEntry", {VK_SHIFT}, VK_TAB, WM_KEYDOWN, 1, 217},
                      ModifierCase{"ShiftEntryWithoutShift", {}, VK_TAB, WM_KEYDOWN, 1, 0},
                      ModifierCase{"ShiftEntryWithCtrlToo", {VK_SHIFT, VK_CONTROL}, VK_TAB, WM_KEYDOWN, 1, 0},
                      ModifierCase{"LastEntry", {}, VK_ESCAPE, WM_KEYDOWN, 1, 211},
                      ModifierCase{"EntryAfterTheEndFlag", {}, 'Z', WM_KEYDOWN, 1, 0},
                      ModifierCase{"EntryWithoutVirtualKeyFlag", {}, 'Q', WM_KEYDOWN, 1, 0},
                      ModifierCase{"KeyNotInTable", {}, 'B', WM_KEYDOWN, 1, 0}),
    kavo::test::RowName());

TEST_F(AcceleratorTest, MessagesOtherThanKeyDownPass) {
  // The key is N with no modifiers, which would match as a key-down, so only the message type can
  // be the reason for the 0.
  for (UINT message : {WM_KEYUP, WM_SYSKEYUP, WM_CHAR, WM_COMMAND, WM_PAINT}) {
    EXPECT_EQ(Press('N', message), 0) << message;
  }
  EXPECT_TRUE(Received().empty());
  MSG msg{hwnd, WM_KEYDOWN, 'N', 1, 0, {0, 0}};
  EXPECT_EQ(TranslateAccelerator(hwnd, 0, &msg), 0) << "no table";
  EXPECT_EQ(TranslateAccelerator(hwnd, table, nullptr), 0);
}

TEST(KeyState, TheHighBitFollowsTheHostsKeys) {
  EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
  platform::SetKeyDown(VK_SHIFT, true);
  // GetKeyState returns a signed 16-bit value, so a set high bit shows as a negative number.
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
  platform::SetKeyDown(VK_SHIFT, false);
  EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
  // Virtual-key codes fit in a byte. 300 lies outside that range and must be ignored, not stored.
  platform::SetKeyDown(300, true);
  EXPECT_EQ(GetKeyState(300), 0);
}

}  // namespace
