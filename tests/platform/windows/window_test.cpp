/*
 * Exercises the life of a window and the message loop through the Win16 calls, with a window class
 * whose procedure records each message it gets. Tests read that record through Seen and
 * MessagesSeen, and Reply sets what the procedure returns for a message. Creating a window already
 * leaves messages in the record, so tests that count from zero clear it first. Posted messages and
 * paints reach the procedure only when a test takes them from the queue and dispatches them,
 * whereas sent ones arrive at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/windows/window_table.h"
#include "tests/platform/fixture/platform_fixture.h"
#include "win16.h"

namespace {

using kavo::test::kRecordingClass;

class WindowTest : public kavo::test::PlatformTest {};

// The fixture's class already has this name; a second registration gives 0 even with another
// procedure.
TEST_F(WindowTest, RegisteringAClassTwiceFails) {
  WNDCLASS again{};
  again.lpfnWndProc = DefWindowProc;
  again.lpszClassName = kRecordingClass;
  EXPECT_EQ(RegisterClass(&again), 0);
}

// Nothing is dispatched here, so a recorded WM_CREATE proves that it was sent from inside
// CreateWindow.
TEST_F(WindowTest, CreationRunsWmCreateBeforeReturning) {
  HWND hwnd = CreateWindow(kRecordingClass, "title", 0, 1, 2, 30, 40, 0, 0, 1, nullptr);
  ASSERT_NE(hwnd, 0);
  ASSERT_EQ(Seen().size(), 1u);
  EXPECT_EQ(Seen()[0].message, WM_CREATE);
  EXPECT_EQ(Seen()[0].hwnd, hwnd);
}

// A refused creation must also leave no record behind in the window table, not only return 0.
TEST_F(WindowTest, CreationStepReturningMinusOneGivesNoWindow) {
  Reply(WM_CREATE, -1);
  EXPECT_EQ(CreateWindow(kRecordingClass, "", 0, 0, 0, 10, 10, 0, 0, 1, nullptr), 0);
  EXPECT_TRUE(platform::AllWindows().empty());
}

TEST_F(WindowTest, UnknownClassOrMissingParentGivesNoWindow) {
  EXPECT_EQ(CreateWindow("NoSuchClass", "", 0, 0, 0, 1, 1, 0, 0, 1, nullptr), 0);
  EXPECT_EQ(CreateWindow(kRecordingClass, "", WS_CHILD, 0, 0, 1, 1, 999, 0, 1, nullptr), 0);
}

TEST_F(WindowTest, ChildIdsAndLookupByIdAndText) {
  HWND parent = CreateWindow(kRecordingClass, "", 0, 0, 0, 100, 100, 0, 0, 1, nullptr);
  HWND child = CreateWindow(kRecordingClass, "リスト", WS_CHILD, 5, 6, 7, 8, parent, 203, 1, nullptr);
  EXPECT_EQ(GetDlgItem(parent, 203), child);
  EXPECT_EQ(GetDlgCtrlID(child), 203);
  EXPECT_EQ(GetParent(child), parent);
  char text[16];
  // The text is three kana of three bytes each in UTF-8, so the length is 9: it counts bytes, not
  // characters, and leaves out the closing null.
  EXPECT_EQ(GetWindowText(child, text, sizeof text), 9);
  EXPECT_STREQ(text, "リスト");
  // A buffer of 4 bytes holds 3 of the text and the null.
  EXPECT_EQ(GetWindowText(child, text, 4), 3);
  RECT client;
  GetClientRect(child, &client);
  // Client coordinates start at 0, so right and bottom are the width 7 and the height 8, whatever
  // the position (5, 6).
  EXPECT_EQ(client.right, 7);
  EXPECT_EQ(client.bottom, 8);
}

TEST_F(WindowTest, DestroyingAParentDestroysItsChildren) {
  HWND parent = CreateWindow(kRecordingClass, "", 0, 0, 0, 100, 100, 0, 0, 1, nullptr);
  HWND child = CreateWindow(kRecordingClass, "", WS_CHILD, 0, 0, 1, 1, parent, 1, 1, nullptr);
  DestroyWindow(parent);
  EXPECT_FALSE(IsWindow(parent));
  EXPECT_FALSE(IsWindow(child));
}

TEST_F(WindowTest, SendCallsAtOncePostWaitsForTheLoop) {
  HWND hwnd = CreateWindow(kRecordingClass, "", 0, 0, 0, 10, 10, 0, 0, 1, nullptr);
  Seen().clear();
  Reply(WM_USER, 42);
  EXPECT_EQ(SendMessage(hwnd, WM_USER, 1, 2), 42);
  EXPECT_EQ(MessagesSeen(), std::vector<UINT>{WM_USER});
  PostMessage(hwnd, WM_USER + 2, 3, 4);
  PostMessage(hwnd, WM_COMMAND, 905, 0);
  // Still only the sent message: posting runs no procedure.
  EXPECT_EQ(Seen().size(), 1u);
  MSG msg;
  ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(msg.message, WM_USER + 2);
  ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(msg.message, WM_COMMAND);
  EXPECT_EQ(msg.wParam, 905);
  // GetMessage only takes a message off the queue; the procedure sees it here.
  DispatchMessage(&msg);
  EXPECT_EQ(Seen().back().message, WM_COMMAND);
}

// The quit request is made first but is held back until the posted message has been taken.
// GetMessage then returns false with WM_QUIT filled in, its wParam being the exit code.
TEST_F(WindowTest, QuitComesAfterPostedMessagesAndEndsTheLoop) {
  HWND hwnd = CreateWindow(kRecordingClass, "", 0, 0, 0, 10, 10, 0, 0, 1, nullptr);
  PostQuitMessage(0);
  PostMessage(hwnd, WM_USER, 0, 0);
  MSG msg;
  EXPECT_TRUE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(msg.message, WM_USER);
  EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 0);
}

// A paint is handed out only when no posted message waits, so WM_USER comes first although both
// windows already need painting. Dispatching a paint makes its window valid, which lets the
// child's turn come and at last leaves the queue empty.
TEST_F(WindowTest, PaintsComeWhenNothingElseWaitsAndOnlyForShownWindows) {
  HWND parent = CreateWindow(kRecordingClass, "", 0, 0, 0, 100, 100, 0, 0, 1, nullptr);
  HWND child = CreateWindow(kRecordingClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent, 1, 1, nullptr);
  MSG msg;
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) << "the parent is hidden, so is the child";
  ShowWindow(parent, SW_SHOW);
  PostMessage(child, WM_USER, 0, 0);
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_USER);
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_PAINT);
  EXPECT_EQ(msg.hwnd, parent);
  DispatchMessage(&msg);
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, child);
  DispatchMessage(&msg);
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
}

// Handles are reused, so a child can have a smaller handle than its parent;
// the order of windows is still that of their creation.
TEST_F(WindowTest, ParentsPaintBeforeTheirChildrenWhenHandlesAreReused) {
  // The second window's handle is freed for the parent and the first one's, a smaller one, for the
  // child. Sorting by handle would then put the child before its parent.
  HWND first = CreateWindow(kRecordingClass, "", 0, 0, 0, 10, 10, 0, 0, 1, nullptr);
  HWND second = CreateWindow(kRecordingClass, "", 0, 0, 0, 10, 10, 0, 0, 1, nullptr);
  DestroyWindow(second);
  HWND parent = CreateWindow(kRecordingClass, "", WS_VISIBLE, 0, 0, 100, 100, 0, 0, 1, nullptr);
  DestroyWindow(first);
  HWND child = CreateWindow(kRecordingClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent, 1, 1, nullptr);
  HWND sibling = CreateWindow(kRecordingClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent, 2, 1, nullptr);
  // The comparisons below prove something only if the handles really are in this order.
  ASSERT_LT(child, parent) << "the child took the freed handle below its parent's";
  EXPECT_EQ(platform::AllWindows(), (std::vector<HWND>{parent, child, sibling}));
  EXPECT_EQ(platform::ChildrenOf(parent), (std::vector<HWND>{child, sibling}));
  std::vector<HWND> painted;
  MSG msg;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_PAINT) painted.push_back(msg.hwnd);
    DispatchMessage(&msg);
  }
  EXPECT_EQ(painted, (std::vector<HWND>{parent, child, sibling}));
}

TEST_F(WindowTest, UpdateWindowPaintsAtOnceOnlyWhenInvalid) {
  HWND hwnd = CreateWindow(kRecordingClass, "", WS_VISIBLE, 0, 0, 10, 10, 0, 0, 1, nullptr);
  // Uses up the paint a newly shown window is due, so that the next call finds it valid.
  UpdateWindow(hwnd);
  Seen().clear();
  UpdateWindow(hwnd);
  EXPECT_TRUE(Seen().empty());
  InvalidateRect(hwnd, nullptr, FALSE);
  UpdateWindow(hwnd);
  EXPECT_EQ(MessagesSeen(), std::vector<UINT>{WM_PAINT});
}

// SetFocus returns the window that had the focus, and the loser hears of it before the winner.
TEST_F(WindowTest, FocusMovesWithKillAndSetFocus) {
  HWND parent = CreateWindow(kRecordingClass, "", 0, 0, 0, 100, 100, 0, 0, 1, nullptr);
  HWND a = CreateWindow(kRecordingClass, "", WS_CHILD, 0, 0, 1, 1, parent, 1, 1, nullptr);
  HWND b = CreateWindow(kRecordingClass, "", WS_CHILD, 0, 0, 1, 1, parent, 2, 1, nullptr);
  SetFocus(a);
  Seen().clear();
  EXPECT_EQ(SetFocus(b), a);
  EXPECT_EQ(GetFocus(), b);
  ASSERT_EQ(Seen().size(), 2u);
  EXPECT_EQ(Seen()[0].hwnd, a);
  EXPECT_EQ(Seen()[0].message, WM_KILLFOCUS);
  EXPECT_EQ(Seen()[1].hwnd, b);
  EXPECT_EQ(Seen()[1].message, WM_SETFOCUS);
}

}  // namespace
