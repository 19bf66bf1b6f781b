/*
 * Drives a list box through window messages and through simulated user choices, then checks
 * replies, selection and notices. The fixture creates a recording parent window first and the list
 * inside it, so that WM_COMMAND messages from the list can be read back through Notices. Add and
 * Text wrap the messages that store and fetch an entry. Changes are reported on two separate
 * channels: WM_COMMAND tells the parent of a user's choice, while the installed host's
 * ControlChanged also hears of changes made by message.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/controls/listbox_model.h"
#include "core/host.h"
#include "tests/platform/fixture/platform_fixture.h"
#include "win16.h"

namespace {

// Keeps one entry per call, so a test can check both how often the host was told and about which
// window.
struct CountingHost : platform::Host {
  std::vector<HWND> changed;
  void ControlChanged(HWND hwnd) override { changed.push_back(hwnd); }
};

constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY |
                             LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | LBS_DISABLENOSCROLL;

class ListBoxTest : public kavo::test::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    parent = CreateWindow(kavo::test::kRecordingClass, "", 0, 0, 0, 200, 200, 0, 0, 1, nullptr);
    // The 201 in the menu position is the control's identifier and comes back as wParam of its
    // WM_COMMAND. The parent must exist before this call.
    list = CreateWindow("LISTBOX", "NAMELIST_1", kListStyle, 0, 0, 116, 100, parent, 201, 1, nullptr);
  }
  void TearDown() override {
    // A test may install a host that lives on its own stack and is gone by now, so the pointer is
    // dropped before the base class tears down.
    platform::SetHost(nullptr);
    PlatformTest::TearDown();
  }
  // The parent's notifications.
  static std::vector<kavo::test::SeenMessage> Notices() { return SeenOf(WM_COMMAND); }
  LRESULT Add(const char* text) { return SendMessage(list, LB_ADDSTRING, 0, FarPointer(text)); }
  // Builds the string from the returned length rather than up to the first NUL, so a wrong length
  // shows up as a wrong text. LB_ERR becomes a marker that no test stores as an entry.
  std::string Text(WPARAM index) {
    char buffer[256] = "untouched";
    LRESULT length = SendMessage(list, LB_GETTEXT, index, FarPointer(buffer));
    return length == LB_ERR ? "<LB_ERR>" : std::string(buffer, static_cast<size_t>(length));
  }
  HWND parent = 0;
  HWND list = 0;
};

TEST_F(ListBoxTest, AddAppendsInOrderAndGivesTheIndex) {
  ASSERT_NE(list, 0);
  EXPECT_EQ(Add("Zeta\t1\tM\t1"), 0);
  EXPECT_EQ(Add("Alpha\t2\tF\t2"), 1);
  EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 2);
  EXPECT_EQ(Text(0), "Zeta\t1\tM\t1");
  EXPECT_EQ(Text(1), "Alpha\t2\tF\t2");
}

TEST_F(ListBoxTest, TextsKeepEveryByteUpToTheirNul) {
  const char shiftJis[] = "\x95\x5C\x83\x5C \t\x81\x40\t\xFF";  // 表 ソ: second bytes 0x5C
  Add(shiftJis);
  char buffer[32];
  // The filler makes a missing terminator visible: the text has 10 bytes, and the eleventh must
  // have turned from 'x' into NUL.
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(SendMessage(list, LB_GETTEXT, 0, FarPointer(buffer)), 10);
  EXPECT_EQ(std::string(buffer, 11), std::string(shiftJis, sizeof shiftJis));  // NUL included
}

TEST_F(ListBoxTest, GetTextOutsideTheListIsAnErrorAndWritesNothing) {
  Add("only");
  EXPECT_EQ(Text(1), "<LB_ERR>");
  EXPECT_EQ(Text(0xFFFF), "<LB_ERR>");
  EXPECT_EQ(SendMessage(list, LB_GETTEXT, 0, 0), LB_ERR);
  EXPECT_EQ(SendMessage(list, LB_ADDSTRING, 0, 0), LB_ERR);
}

TEST_F(ListBoxTest, SelectionByMessage) {
  struct Case {
    const char* name;
    int entries;
    WPARAM index;
    LRESULT result;
    LRESULT selection;
  };
  const Case cases[] = {
      {"first of three", 3, 0, 0, 0},         {"last of three", 3, 2, 2, 2},
      {"at the count", 3, 3, LB_ERR, LB_ERR}, {"minus one clears", 3, 0xFFFF, LB_ERR, LB_ERR},
      {"empty list", 0, 0, LB_ERR, LB_ERR},
  };
  for (const Case& c : cases) {
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < c.entries; ++i) Add("entry");
    // Entry 1 is selected beforehand so that a refused index must also clear an existing
    // selection: with three entries, index 3 gives LB_ERR and leaves nothing selected. On the
    // empty list this call itself selects nothing.
    SendMessage(list, LB_SETCURSEL, 1, 0);
    EXPECT_EQ(SendMessage(list, LB_SETCURSEL, c.index, 0), c.result) << c.name;
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), c.selection) << c.name;
  }
  EXPECT_TRUE(Notices().empty()) << "a selection set by message notifies nobody";
}

TEST_F(ListBoxTest, ResetEmptiesAndDropsTheSelection) {
  Add("a");
  Add("b");
  SendMessage(list, LB_SETCURSEL, 1, 0);
  EXPECT_EQ(SendMessage(list, LB_RESETCONTENT, 0, 0), LB_OKAY);
  EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR);
  EXPECT_EQ(Text(0), "<LB_ERR>");
}

TEST_F(ListBoxTest, FullListRefusesWithErrSpace) {
  // Indices run from 0 to 32766, so the last accepted entry brings the count to 32767.
  for (size_t i = 0; i < platform::kListBoxCapacity; ++i) ASSERT_EQ(Add("x"), static_cast<LRESULT>(i));
  EXPECT_EQ(Add("one too many"), LB_ERRSPACE);
  EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 32767);
}

TEST_F(ListBoxTest, TabStopsAreKeptForTheHost) {
  const int16_t distance[] = {256};
  EXPECT_EQ(SendMessage(list, LB_SETTABSTOPS, 1, FarPointer(distance)), TRUE);
  EXPECT_EQ(platform::FindListBox(list)->tabStops, std::vector<int>{256});
  // A count of zero needs no array and clears the stops set before.
  EXPECT_EQ(SendMessage(list, LB_SETTABSTOPS, 0, 0), TRUE);
  EXPECT_TRUE(platform::FindListBox(list)->tabStops.empty());
}

TEST_F(ListBoxTest, UserSelectionNotifiesTheParent) {
  Add("a");
  Add("b");
  platform::UserSelectsListEntry(list, 1);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1);
  std::vector<kavo::test::SeenMessage> notices = Notices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].hwnd, parent);
  EXPECT_EQ(notices[0].wParam, 201);
  EXPECT_EQ(LOWORD(notices[0].lParam), list);
  EXPECT_EQ(HIWORD(notices[0].lParam), LBN_SELCHANGE);
}

TEST_F(ListBoxTest, UserSelectionOutsideTheListOrWithoutNotifyStyleIsSilent) {
  Add("a");
  platform::UserSelectsListEntry(list, 1);
  platform::UserSelectsListEntry(list, -1);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR);
  HWND quiet = CreateWindow("LISTBOX", "", WS_CHILD, 0, 0, 1, 1, parent, 200, 1, nullptr);
  SendMessage(quiet, LB_ADDSTRING, 0, FarPointer("a"));
  // Without LBS_NOTIFY the choice still takes effect; only the notice to the parent is left out.
  platform::UserSelectsListEntry(quiet, 0);
  EXPECT_EQ(SendMessage(quiet, LB_GETCURSEL, 0, 0), 0);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(ListBoxTest, HostHearsOfEveryChangeOfContentOrSelection) {
  CountingHost host;
  platform::SetHost(&host);
  Add("a");
  SendMessage(list, LB_SETCURSEL, 0, 0);
  // Entry 0 is already selected here, yet the choice is reported again and counts as one of the
  // four changes.
  platform::UserSelectsListEntry(list, 0);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(host.changed, std::vector<HWND>(4, list));
  SendMessage(list, LB_GETCOUNT, 0, 0);
  EXPECT_EQ(host.changed.size(), 4u) << "reading changes nothing";
}

TEST_F(ListBoxTest, OtherWindowsHaveNoListModel) {
  EXPECT_EQ(platform::FindListBox(parent), nullptr);
  EXPECT_NE(platform::FindListBox(list), nullptr);
}

}  // namespace
