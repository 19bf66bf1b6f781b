// Keys reach the program's queue before any widget or Qt shortcut; what
// the program does not take reaches the focused control unchanged.
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include "qt/input_router.h"
#include "qt_test_app.h"

namespace kavo::test {
namespace {

// A list box and a button share one top-level window, with the focus in the list and its first
// entry selected. The tests send keys to the list's Qt widget, then either take the resulting
// messages with Next() or let DispatchWaiting() deliver them, and compare the widget with the
// core's answers.
class KeyRoutingTest : public QtHostTest {
 protected:
  void SetUp() override {
    QtHostTest::SetUp();
    top = MakeTopLevel(300, 200);
    list = CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY, 6, 6, 116, 92, top, 202, 1, nullptr);
    button = CreateWindow("BUTTON", "翌月(&N)", WS_CHILD | WS_VISIBLE, 150, 150, 76, 27, top, 214, 1, nullptr);
    for (const char* name : {"a", "b", "c"}) SendMessage(list, LB_ADDSTRING, 0, FarPointer(name));
    SendMessage(list, LB_SETCURSEL, 0, 0);
    WidgetOf(top)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(top)));
    // The window is active before this call because a Qt widget has the keyboard focus only in the
    // active window.
    SetFocus(list);
    widget = qobject_cast<QListWidget*>(WidgetOf(list));
    // Messages left by creation, activation and focus are handled and forgotten, so that a test
    // sees only what its own input causes.
    DispatchWaiting();
    Seen().clear();
  }
  // The next waiting message that is not of a modifier key (QTest
  // presses those first, as a keyboard does).
  MSG Next() {
    MSG msg{};
    // For Shift+Down the queue holds VK_SHIFT, then VK_DOWN: the first is dropped and the second
    // returned. QTest releases modifiers after the key, so their releases stay queued until the
    // next row's call drops them.
    do {
      // PM_REMOVE takes the message without dispatching it, so the list does not act on the key.
      if (!PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        ADD_FAILURE() << "no key message waits";
        return MSG{};
      }
    } while (msg.wParam == VK_SHIFT || msg.wParam == VK_MENU || msg.wParam == VK_CONTROL);
    return msg;
  }
  HWND top = 0, list = 0, button = 0;
  QListWidget* widget = nullptr;
};

TEST_F(KeyRoutingTest, KeysArePostedToTheFocusWithTheirVirtualKeyCodes) {
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    UINT message;
    WPARAM virtualKey;
    bool shiftHeld;
  } rows[] = {
      {"plain letter", Qt::Key_N, Qt::NoModifier, WM_KEYDOWN, 'N', false},
      {"letter with Alt", Qt::Key_N, Qt::AltModifier, WM_SYSKEYDOWN, 'N', false},
      {"arrow with Shift", Qt::Key_Down, Qt::ShiftModifier, WM_KEYDOWN, VK_DOWN, true},
      {"Shift+Tab is Tab", Qt::Key_Backtab, Qt::ShiftModifier, WM_KEYDOWN, VK_TAB, true},
      {"Escape", Qt::Key_Escape, Qt::NoModifier, WM_KEYDOWN, VK_ESCAPE, false},
  };
  for (const auto& row : rows) {
    QTest::keyPress(widget, row.key, row.modifiers);
    MSG down = Next();
    EXPECT_EQ(down.hwnd, list) << row.name;
    EXPECT_EQ(down.message, row.message) << row.name;
    EXPECT_EQ(down.wParam, row.virtualKey) << row.name;
    // Bit 29 of lParam, 0x20000000, is set while Alt is held.
    EXPECT_EQ((down.lParam & 0x20000000) != 0, row.message == WM_SYSKEYDOWN) << row.name << ": Alt context bit";
    // A held key has the sign bit of its state set, which makes the value negative.
    EXPECT_EQ(GetKeyState(VK_SHIFT) < 0, row.shiftHeld) << row.name;
    EXPECT_LT(GetKeyState(row.virtualKey), 0) << row.name << ": held";
    QTest::keyRelease(widget, row.key, row.modifiers);
    MSG up = Next();
    EXPECT_EQ(up.message, row.message == WM_SYSKEYDOWN ? WM_SYSKEYUP : WM_KEYUP) << row.name;
    EXPECT_EQ(GetKeyState(row.virtualKey), 0) << row.name << ": released";
  }
}

TEST_F(KeyRoutingTest, AnUntranslatedArrowMovesTheListOnlyWhenDispatched) {
  // Press and release are both only queued here, so the row stays 0 until DispatchWaiting() hands
  // them to the list.
  QTest::keyClick(widget, Qt::Key_Down);
  EXPECT_EQ(widget->currentRow(), 0) << "the widget must not see the key before the program";
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 0);
  DispatchWaiting();
  EXPECT_EQ(widget->currentRow(), 1);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1);
  ASSERT_EQ(SeenOf(WM_COMMAND).size(), 1u);
  EXPECT_EQ(SeenOf(WM_COMMAND)[0].lParam, MAKELONG(list, LBN_SELCHANGE));
}

TEST_F(KeyRoutingTest, AButtonsMnemonicNeverActsAndTabNeverMovesQtFocus) {
  // In a window of Qt's own, Alt and the mnemonic letter press the button
  // at once (the click follows on a timer).
  QWidget plain;
  // This control case proves that QTest's Alt and letter do press a button in plain Qt; without it
  // the checks below could pass for want of a working shortcut.
  auto* control = new QPushButton(QStringLiteral("&Q"), &plain);
  plain.show();
  plain.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&plain));
  QTest::keyClick(&plain, Qt::Key_Q, Qt::AltModifier);
  ASSERT_TRUE(control->isDown());
  plain.hide();
  WidgetOf(top)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(top)));

  auto* ours = qobject_cast<QPushButton*>(WidgetOf(button));
  QTest::keyClick(widget, Qt::Key_N, Qt::AltModifier);
  EXPECT_FALSE(ours->isDown()) << "the button was pressed by its mnemonic";
  QTest::keyClick(widget, Qt::Key_Tab);
  DispatchWaiting();
  EXPECT_FALSE(ours->isDown());
  EXPECT_TRUE(SeenOf(WM_COMMAND).empty());
  EXPECT_TRUE(widget->hasFocus());
  EXPECT_EQ(GetFocus(), list);
}

TEST_F(KeyRoutingTest, AClickOnAButtonFocusesItAndNotifiesTheParent) {
  QTest::mouseClick(WidgetOf(button), Qt::LeftButton);
  std::vector<SeenMessage> commands = SeenOf(WM_COMMAND);
  // Nothing is dispatched after the click, so the parent must have been told during the click
  // itself.
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].hwnd, top);
  EXPECT_EQ(commands[0].wParam, 214);
  EXPECT_EQ(commands[0].lParam, MAKELONG(button, BN_CLICKED));
  EXPECT_EQ(GetFocus(), button);
}

// The X server sends the keys typed under a pop-up's grab to the pop-up's
// window, and the program can read them after the pop-up has closed, while
// Qt keeps the hidden window for a moment, and also after Qt has handed
// the closed pop-up a late activation.
TEST_F(KeyRoutingTest, AKeySentToAClosedPopUpGoesToTheWindowWithTheKeyboard) {
  for (const bool activatedLate : {false, true}) {
    SCOPED_TRACE(activatedLate ? "the closed pop-up activated late" : "the window still active");
    QMenu menu(WidgetOf(top));
    menu.addAction(QStringLiteral("a"));
    menu.popup(WidgetOf(top)->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    // Hidden, as a closed pop-up is until Qt lets go of its X window.
    menu.hide();
    ASSERT_TRUE(menu.windowHandle() && menu.windowHandle()->handle()) << "Qt still keeps the pop-up's window";
    if (activatedLate) QApplication::setActiveWindow(&menu);
    xcb_key_press_event_t key{};
    key.response_type = XCB_KEY_PRESS;
    key.event = static_cast<xcb_window_t>(menu.winId());
    platform::qt::InputRouter router;
    router.nativeEventFilter("xcb_generic_event_t", &key, nullptr);
    EXPECT_EQ(key.event, static_cast<xcb_window_t>(WidgetOf(top)->winId()));
    QApplication::setActiveWindow(WidgetOf(top));
  }
}

}  // namespace
}  // namespace kavo::test
