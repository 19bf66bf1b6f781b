// The default window procedure's part in closing, in key delivery to
// standard controls, in button clicks and in activation.
#include <gtest/gtest.h>

#include <vector>

#include "core/controls/button_model.h"
#include "core/host.h"
#include "core/windows/activation.h"
#include "core/windows/message_queue.h"
#include "tests/platform/fixture/platform_fixture.h"
#include "win16.h"

namespace {

using kavo::test::SeenMessage;

// Notes the window and the message time of each key handed back, so that a test can tell which
// posted key it was.
struct KeyHost : platform::Host {
  std::vector<std::pair<HWND, DWORD>> delivered;
  void DeliverKey(HWND hwnd, DWORD time) override { delivered.push_back({hwnd, time}); }
};

class DefaultProcessingTest : public kavo::test::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    platform::SetHost(&host);
    main = CreateWindow(kavo::test::kRecordingClass, "", 0, 0, 0, 100, 100, 0, 0, 1, nullptr);
    // Forgets the messages of the creation, so that a test can count from index 0.
    Seen().clear();
  }
  void TearDown() override {
    platform::SetHost(nullptr);
    PlatformTest::TearDown();
  }
  KeyHost host;
  HWND main = 0;
};

// One posted message sets off the chain: the default procedure answers the system command with
// WM_CLOSE, and WM_CLOSE by destroying the window. The size is asserted first because the lines
// after it index the list.
TEST_F(DefaultProcessingTest, SystemCloseBecomesCloseWhichDestroysTheWindow) {
  PostMessage(main, WM_SYSCOMMAND, SC_CLOSE, 0);
  DispatchWaiting();
  ASSERT_GE(Seen().size(), 3u);
  EXPECT_EQ(Seen()[0].message, WM_SYSCOMMAND);
  EXPECT_EQ(Seen()[1].message, WM_CLOSE);
  EXPECT_EQ(Seen()[2].message, WM_DESTROY);
  EXPECT_FALSE(IsWindow(main));
}

// Of three keys only the first comes back: the second goes to a window that is no standard
// control, and the third is sent directly, so it was never dispatched. The time returned by the
// posting identifies the first.
TEST_F(DefaultProcessingTest, OnlyDispatchedKeysOfStandardControlsGoBackToTheHost) {
  HWND list = CreateWindow("LISTBOX", "", WS_CHILD, 0, 0, 10, 10, main, 201, 1, nullptr);
  DWORD listKey = platform::PostInputMessage(list, WM_KEYDOWN, VK_DOWN, 1);
  platform::PostInputMessage(main, WM_KEYDOWN, VK_DOWN, 1);
  DispatchWaiting();
  SendMessage(list, WM_KEYDOWN, VK_DOWN, 1);
  ASSERT_EQ(host.delivered.size(), 1u);
  EXPECT_EQ(host.delivered[0].first, list);
  EXPECT_EQ(host.delivered[0].second, listKey);
  // Outside a dispatch the time is 0.
  EXPECT_EQ(platform::DispatchedMessageTime(), 0u);
}

// The parent gets the control's id, 214, in wParam; lParam holds the button's handle in its low
// word and BN_CLICKED in its high word. The disabled button and the window that is no button add
// nothing, so the count stays at 1.
TEST_F(DefaultProcessingTest, AClickOnAnEnabledButtonNotifiesItsParent) {
  HWND button = CreateWindow("BUTTON", "翌月(&N)", WS_CHILD | BS_PUSHBUTTON, 0, 0, 76, 27, main, 214, 1, nullptr);
  Seen().clear();
  platform::UserClicksButton(button);
  ASSERT_EQ(Seen().size(), 1u);
  EXPECT_EQ(Seen()[0].hwnd, main);
  EXPECT_EQ(Seen()[0].message, WM_COMMAND);
  EXPECT_EQ(Seen()[0].wParam, 214);
  EXPECT_EQ(Seen()[0].lParam, MAKELONG(button, BN_CLICKED));
  EnableWindow(button, FALSE);
  platform::UserClicksButton(button);
  platform::UserClicksButton(main);
  EXPECT_EQ(Seen().size(), 1u);
}

// The active window changes at once, while WM_ACTIVATE waits in the queue. The minimised flag is
// that of the moment of posting: the first message still carries 0, although the window is already
// minimised when both are dispatched. MAKELONG(0, 1) puts the flag in the high word.
TEST_F(DefaultProcessingTest, ActivationIsPostedWithTheMinimisedFlag) {
  platform::WindowActivated(main, true);
  EXPECT_EQ(GetActiveWindow(), main);
  ShowWindow(main, SW_SHOWMINIMIZED);
  platform::WindowActivated(main, false);
  EXPECT_EQ(GetActiveWindow(), 0);
  Seen().clear();
  DispatchWaiting();
  std::vector<std::pair<WPARAM, LPARAM>> activations;
  for (const SeenMessage& s : Seen())
    if (s.message == WM_ACTIVATE) activations.push_back({s.wParam, s.lParam});
  EXPECT_EQ(activations, (std::vector<std::pair<WPARAM, LPARAM>>{{WA_ACTIVE, 0}, {WA_INACTIVE, MAKELONG(0, 1)}}));
}

// The focus is first taken from every window, so activation gives it to the main window. Once the
// list has it, losing and regaining activation must leave it there.
TEST_F(DefaultProcessingTest, ActivationGivesTheFocusUnlessOneOfTheWindowsHasIt) {
  HWND list = CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, main, 201, 1, nullptr);
  SetFocus(0);
  platform::WindowActivated(main, true);
  EXPECT_EQ(GetFocus(), main);
  SetFocus(list);
  platform::WindowActivated(main, false);
  platform::WindowActivated(main, true);
  EXPECT_EQ(GetFocus(), list) << "the focus stays where it was inside the window";
}

}  // namespace
