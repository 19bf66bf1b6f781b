// The accelerator table "KAVO_MAIN_ACCEL": its nineteen entries, and every
// key with every combination of Shift, Ctrl and Alt, translated through
// the layer as the message loop does it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/menus/key_state.h"
#include "resources/main_accelerators.h"
#include "resources/program_resources.h"
#include "tests/support/row_name.h"
#include "win16.h"

namespace {

constexpr HINSTANCE kInstance = 1;
// There is no short name for Ctrl because no entry of the table uses it.
constexpr BYTE kShift = FSHIFT, kAlt = FALT;

// One row serves both as a test parameter and as the expected table entry. Its modifiers hold only
// the Shift, Ctrl and Alt bits; the table test adds the other flags itself.
struct Key {
  const char* name;
  WORD key;
  BYTE modifiers;
  WORD command;
};

void PrintTo(const Key& row, std::ostream* out) { *out << row.name; }

// The table as the program's key assignments give it, in its order.
const Key kKeys[] = {
    {"B", 0x42, 0, 211},
    {"AltB", 0x42, kAlt, 211},
    {"C", 0x43, 0, 213},
    {"AltC", 0x43, kAlt, 213},
    {"M", 0x4D, 0, 215},
    {"AltM", 0x4D, kAlt, 215},
    {"N", 0x4E, 0, 214},
    {"AltN", 0x4E, kAlt, 214},
    {"V", 0x56, 0, 212},
    {"AltV", 0x56, kAlt, 212},
    {"ShiftDown", VK_DOWN, kShift, 216},
    {"Escape", VK_ESCAPE, 0, 211},
    {"Left", VK_LEFT, 0, 212},
    {"ShiftLeft", VK_LEFT, kShift, 213},
    {"Right", VK_RIGHT, 0, 214},
    {"ShiftRight", VK_RIGHT, kShift, 215},
    {"Tab", VK_TAB, 0, 216},
    {"ShiftTab", VK_TAB, kShift, 217},
    {"ShiftUp", VK_UP, kShift, 217},
};

// Kept outside the fixture because the window procedure has no access to the test object. Press
// empties it before each translation.
std::vector<WPARAM> commands;

LRESULT MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // A high word of 1 marks a command that comes from an accelerator, and a low word of 0 says that
  // no control sent it. Commands from other sources are not recorded.
  if (message == WM_COMMAND && lParam == MAKELONG(0, 1)) commands.push_back(wParam);
  return DefWindowProc(hwnd, message, wParam, lParam);
}

class MainAcceleratorTest : public ::testing::Test {
 protected:
  // Runs before the first SetUp of each suite built on this fixture, since SetUp needs both the
  // window class and the resources.
  static void SetUpTestSuite() {
    kavo::RegisterProgramResources();
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = MainProc;
    windowClass.lpszClassName = "MainAcceleratorTestWindow";
    RegisterClass(&windowClass);
  }
  void SetUp() override {
    hwnd = CreateWindow("MainAcceleratorTestWindow", "", WS_CAPTION, 0, 0, 10, 10, 0, 0, kInstance, nullptr);
    table = LoadAccelerators(kInstance, "KAVO_MAIN_ACCEL");
  }
  void TearDown() override { DestroyWindow(hwnd); }

  // The command the key gives with the modifiers held, 0 for none. Alt
  // makes a system key, as the host posts it.
  WPARAM Press(WORD key, BYTE modifiers) {
    // The key message does not say whether Shift or Ctrl is held, so the key state must be set
    // before the translation.
    platform::SetKeyDown(VK_SHIFT, modifiers & FSHIFT);
    platform::SetKeyDown(VK_CONTROL, modifiers & FCONTROL);
    platform::SetKeyDown(VK_MENU, modifiers & FALT);
    const bool alt = modifiers & FALT;
    // In 0x20000001 bit 29 says that Alt is held, and the low word is a repeat count of 1.
    MSG msg{hwnd, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, alt ? 0x20000001 : 1, 0, {0, 0}};
    commands.clear();
    const int translated = TranslateAccelerator(hwnd, table, &msg);
    // Released again so that no modifier leaks into the next press.
    for (int vk : {VK_SHIFT, VK_CONTROL, VK_MENU}) platform::SetKeyDown(vk, false);
    // A nonzero result must go with exactly one recorded command. This works because the command
    // is sent to the window procedure before the call returns.
    EXPECT_EQ(translated != 0, commands.size() == 1);
    return commands.empty() ? 0 : commands[0];
  }

  HWND hwnd = 0;
  HACCEL table = 0;
};

class MainAcceleratorEntry : public MainAcceleratorTest, public ::testing::WithParamInterface<Key> {};

TEST_P(MainAcceleratorEntry, FiresWithExactlyItsModifiersAndOnlyThen) {
  const Key& entry = GetParam();
  ASSERT_NE(table, 0);
  EXPECT_EQ(Press(entry.key, entry.modifiers), entry.command);
  // The three flags are adjacent bits with FSHIFT the lowest, so steps of FSHIFT visit all eight
  // combinations.
  for (int modifiers = 0; modifiers <= (FSHIFT | FCONTROL | FALT); modifiers += FSHIFT) {
    const auto other = static_cast<BYTE>(modifiers);
    if (other == entry.modifiers) continue;
    WPARAM expected = 0;  // unless another entry names this key with these modifiers
    // For the entry B, holding Alt finds the row AltB and expects 211, while holding Shift finds
    // no row and expects 0.
    for (const Key& key : kKeys)
      if (key.key == entry.key && key.modifiers == other) expected = key.command;
    EXPECT_EQ(Press(entry.key, other), expected) << "modifiers " << int(other);
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, MainAcceleratorEntry, ::testing::ValuesIn(kKeys), kavo::test::RowName());

TEST(MainAcceleratorTable, NineteenVirtualKeyEntriesInTheirOrderEndFlagOnTheLast) {
  ASSERT_EQ(kavo::kMainAcceleratorCount, 19);
  for (int i = 0; i < 19; ++i) {
    const ACCEL& entry = kavo::kMainAccelerators[i];
    // Flags are compared as a whole, so an extra bit fails too. Rows are matched by index, which
    // makes the order of kKeys matter.
    const BYTE expected = FVIRTKEY | FNOINVERT | kKeys[i].modifiers | (i == 18 ? FEND_ACCEL : 0);
    EXPECT_EQ(entry.fVirt, expected) << kKeys[i].name;
    EXPECT_EQ(entry.key, kKeys[i].key) << kKeys[i].name;
    EXPECT_EQ(entry.cmd, kKeys[i].command) << kKeys[i].name;
  }
}

TEST_F(MainAcceleratorTest, PlainUpAndDownAndOtherMessagesPass) {
  EXPECT_EQ(Press(VK_UP, 0), 0u);
  EXPECT_EQ(Press(VK_DOWN, 0), 0u);
  for (UINT message : {WM_KEYUP, WM_CHAR, WM_SYSKEYUP, WM_LBUTTONDOWN}) {
    // N alone has an entry, so only the kind of message can be what keeps these from being
    // translated.
    MSG msg{hwnd, message, 'N', 1, 0, {0, 0}};
    EXPECT_EQ(TranslateAccelerator(hwnd, table, &msg), 0) << message;
  }
}

}  // namespace
