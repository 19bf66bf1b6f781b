// A top-level window: its menu bar above a client area of the core's
// client size, the caption's close button, and files dropped on it.
#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "qt/grab.h"
#include "qt/menu_bar_widget.h"
#include "qt/top_level_widget.h"
#include "qt_test_app.h"

namespace kavo::test {
namespace {

// The tests create a top-level window through the Windows calls, act on the Qt widget that shows
// it with clicks, keys, close, drag and state changes, and check the messages, sizes and pixels
// that result. Messages are posted, so a test either calls DispatchWaiting before it reads SeenOf,
// or takes a message with PeekMessage to look at it before it is handled. The fixture keeps the
// handles that MakeMenuBar creates and frees them after the base class's tear-down.
constexpr QRgb kMenuGrey = 0xFFC0C0C0;
// QImage::pixel returns the alpha in the top byte, so the colours compared with it carry FF there.
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlack = 0xFF000000;

class WindowFrameTest : public QtHostTest {
 protected:
  void TearDown() override {
    QtHostTest::TearDown();
    // Both handles are 0 in a test without a menu bar. The menu goes before the bitmap that its
    // item shows.
    if (menu) DestroyMenu(menu);
    if (bitmap) DeleteObject(bitmap);
  }
  // A bar like the program's: a pop-up, a disabled blank, the right-hand
  // blank and a red bitmap item of 96 x 20 after it.
  HMENU MakeMenuBar() {
    HMENU file = CreateMenu();
    AppendMenu(file, MF_STRING, 903, "Open");
    menu = CreateMenu();
    // The bar takes the pop-up over: DestroyMenu on the bar destroys it too, so its handle is not
    // kept.
    AppendMenu(menu, MF_POPUP, file, "&File");
    AppendMenu(menu, MF_STRING | MF_DISABLED, 916, " ");
    // MF_HELP moves this item and those after it to the right end, which puts the bitmap there.
    AppendMenu(menu, MF_STRING | MF_HELP, 916, " ");
    HDC dc = CreateCompatibleDC(0);
    bitmap = CreateCompatibleBitmap(dc, 96, 20);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT all{0, 0, 96, 20};
    FillRect(dc, &all, red);
    // The bitmap is taken out of the device context before that is deleted and before the menu
    // uses the bitmap.
    SelectObject(dc, old);
    DeleteObject(red);
    DeleteDC(dc);
    // With MF_BITMAP the handle travels in the place of the text pointer. The menu does not own
    // the bitmap, so TearDown deletes it.
    AppendMenu(menu, MF_BITMAP, 913, MAKEINTRESOURCE(bitmap));
    return menu;
  }
  // A list box where the program's upper list is, to hold the keyboard.
  static HWND MakeList(HWND top) {
    return CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE, 6, 6, 116, 92, top, 201, 1, nullptr);
  }
  HMENU menu = 0;
  HBITMAP bitmap = 0;
};

TEST_F(WindowFrameTest, TheMenuBarTakesItsRowsFromTheClientAreaAndShowsBitmapsWhole) {
  HWND top = MakeTopLevel(626, 400, MakeMenuBar());
  const int border = GetSystemMetrics(SM_CXBORDER);
  RECT client;
  GetClientRect(top, &client);
  EXPECT_EQ(client.right, 626 - 2 * border) << "the border left and right";
  // Only one border is taken off the height, because the bar starts at the window's top edge.
  EXPECT_EQ(client.bottom, 400 - GetSystemMetrics(SM_CYMENU) - border) << "the menu bar above, the border below";
  QImage shown = platform::qt::GrabWindow(top);
  // Also makes sure that one logical pixel is one device pixel, which the coordinates below rely
  // on.
  ASSERT_EQ(shown.size(), QSize(626, 400));
  // Column 625 is the border, so the 96 columns of the bitmap are 529 to 624. 625 - 96 is its
  // first, and 625 - 97 = 528 is already grey.
  EXPECT_EQ(shown.pixel(625 - 96, 0), kRed) << "the bitmap item ends the bar's right-hand group";
  EXPECT_EQ(shown.pixel(624, 19), kRed);
  EXPECT_EQ(shown.pixel(625, 10), kBlack) << "the border";
  EXPECT_EQ(shown.pixel(625 - 97, 10), kMenuGrey);
  EXPECT_EQ(shown.pixel(300, 10), kMenuGrey);

  // childAt takes the point in the window's coordinates, mouseClick in those of the child it
  // found. The two agree because the bar lies at the window's origin.
  QTest::mouseClick(WidgetOf(top)->childAt(600, 10), Qt::LeftButton, {}, QPoint(600, 10));
  DispatchWaiting();
  std::vector<SeenMessage> commands = SeenOf(WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].wParam, 913);

  // By position, since two items share the id 916; position 1 is the disabled blank after File.
  // The break moves it and the items after it to a second row.
  ModifyMenu(menu, 1, MF_BYPOSITION | MF_MENUBREAK | MF_DISABLED, 916, " ");
  GetClientRect(top, &client);
  EXPECT_EQ(client.bottom, 400 - 2 * GetSystemMetrics(SM_CYMENU) - border) << "the break makes a second row";
  shown = platform::qt::GrabWindow(top);
  // The bitmap has gone down with the break: its top row is now 20, and row 19 above it is plain
  // bar.
  EXPECT_EQ(shown.pixel(624, 20), kRed);
  EXPECT_EQ(shown.pixel(624, 19), kMenuGrey);
}

TEST_F(WindowFrameTest, AltAndAMnemonicOpenThePopUpForTheKeyboard) {
  HWND top = MakeTopLevel(626, 400, MakeMenuBar());
  HWND list = MakeList(top);
  SetFocus(list);
  // The key goes to the list, which has the keyboard, and still has to reach the bar's mnemonic.
  QTest::keyClick(WidgetOf(list), Qt::Key_F, Qt::AltModifier);
  DispatchWaiting();
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  // The first item must be chosen already, so that Return works without an arrow key before it.
  ASSERT_NE(popup->activeAction(), nullptr);
  EXPECT_EQ(popup->activeAction()->text(), QStringLiteral("Open"));
  QTest::keyClick(popup, Qt::Key_Return);
  DispatchWaiting();
  std::vector<SeenMessage> commands = SeenOf(WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].wParam, 903);
}

// Under load a key can come to the window while its pop-up is open, before
// the pop-up's grab of the keyboard is in place: the key is the pop-up's.
TEST_F(WindowFrameTest, AKeyThatComesToTheWindowWhileThePopUpIsOpenIsThePopUps) {
  HWND top = MakeTopLevel(626, 400, MakeMenuBar());
  HWND list = MakeList(top);
  SetFocus(list);
  // Pressed, not released: keys after Alt and F wait for the message loop,
  // which this test does not run.
  QTest::keyPress(WidgetOf(list), Qt::Key_F, Qt::AltModifier);
  DispatchWaiting();
  ASSERT_NE(qobject_cast<QMenu*>(QApplication::activePopupWidget()), nullptr) << "the pop-up did not open";
  // Sent to the window's QWindow instead of the pop-up, to stand for a key that arrives there
  // before the grab.
  QTest::keyPress(WidgetOf(top)->windowHandle(), Qt::Key_Return);
  MSG msg;
  // Looked at before DispatchWaiting, which would take a posted key off the queue; PM_NOREMOVE
  // leaves the queue as it is.
  EXPECT_FALSE(PeekMessage(&msg, 0, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE)) << "Return was posted to the window";
  DispatchWaiting();
  std::vector<SeenMessage> commands = SeenOf(WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u) << "Return chose nothing in the pop-up";
  EXPECT_EQ(commands[0].wParam, 903);
}

TEST_F(WindowFrameTest, AltAloneAndF10EnterMenuModeWhichAClickOrEscapeEnds) {
  HWND top = MakeTopLevel(626, 400, MakeMenuBar());
  HWND list = MakeList(top);
  WidgetOf(top)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(top)));
  SetFocus(list);
  auto* bar = static_cast<platform::qt::TopLevelWidget*>(WidgetOf(top))->MenuBar();
  // A press and a release with no key between them, which is what enters menu mode.
  QTest::keyClick(WidgetOf(list), Qt::Key_Alt);
  EXPECT_TRUE(bar->InMenuMode());
  QTest::keyClick(bar, Qt::Key_N);
  DispatchWaiting();
  EXPECT_TRUE(SeenOf(WM_COMMAND).empty()) << "no mnemonic N on this bar, and no key reaches the window";
  QTest::mouseClick(WidgetOf(list), Qt::LeftButton);
  EXPECT_FALSE(bar->InMenuMode()) << "a click ends it";
  // F comes between the press and the release of Alt, so this release must not enter menu mode.
  QTest::keyPress(WidgetOf(list), Qt::Key_Alt);
  QTest::keyClick(WidgetOf(list), Qt::Key_F);
  QTest::keyRelease(WidgetOf(list), Qt::Key_Alt);
  EXPECT_FALSE(bar->InMenuMode()) << "Alt with a letter is a mnemonic";
  // The mnemonic may have opened the File pop-up; it is closed so that it does not take the F10
  // meant for the list.
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  QTest::keyClick(WidgetOf(list), Qt::Key_F10);
  EXPECT_TRUE(bar->InMenuMode());
  QTest::keyClick(bar, Qt::Key_Escape);
  EXPECT_FALSE(bar->InMenuMode());
}

TEST_F(WindowFrameTest, TheCloseButtonAsksTheWindowToCloseItself) {
  HWND top = MakeTopLevel(200, 100);
  QWidget* widget = WidgetOf(top);
  // close() only posts a request: window and widget are both still there until the message is
  // dispatched.
  widget->close();
  EXPECT_TRUE(IsWindow(top));
  EXPECT_TRUE(widget->isVisible());
  MSG msg;
  // No filter is set, so the request must be the first message waiting. MakeTopLevel has already
  // dispatched those from the window's creation.
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, top);
  EXPECT_EQ(msg.message, WM_SYSCOMMAND);
  EXPECT_EQ(msg.wParam, SC_CLOSE);
  DispatchMessage(&msg);
  EXPECT_FALSE(IsWindow(top));
  EXPECT_FALSE(widget->isVisible());
}

TEST_F(WindowFrameTest, ActivationAndDeactivationArePosted) {
  HWND top = MakeTopLevel(200, 100);
  WidgetOf(top)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(top)));
  DispatchWaiting();
  EXPECT_EQ(GetActiveWindow(), top);
  // A plain Qt widget without an HWND: once it is active, none of the core's windows is, hence the
  // 0 below.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  DispatchWaiting();
  EXPECT_EQ(GetActiveWindow(), 0);
  std::vector<SeenMessage> activations = SeenOf(WM_ACTIVATE);
  // Just the first and the last are checked, which leaves room for further changes between them.
  ASSERT_GE(activations.size(), 2u);
  EXPECT_EQ(activations.front().wParam, WA_ACTIVE);
  EXPECT_EQ(activations.back().wParam, WA_INACTIVE);
  EXPECT_EQ(HIWORD(activations.back().lParam), 0) << "not minimised";
}

TEST_F(WindowFrameTest, DroppedFilesReachAWindowThatAcceptsThem) {
  HWND top = MakeTopLevel(200, 100);
  QMimeData files;
  files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/誕生日.bir")), QUrl::fromLocalFile(QStringLiteral("/b"))});
  // Qt delivers a drop only where the drag's entry was accepted.
  auto acceptsDrag = [&] {
    // Each call makes a new event, since the answer is kept in the event itself.
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(WidgetOf(top), &enter);
    return enter.isAccepted();
  };
  EXPECT_FALSE(acceptsDrag()) << "the window does not accept files yet";

  DragAcceptFiles(top, TRUE);
  ASSERT_TRUE(acceptsDrag());
  QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(WidgetOf(top), &drop);
  EXPECT_TRUE(drop.isAccepted());
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_DROPFILES);
  EXPECT_EQ(msg.hwnd, top);
  // The message carries the handle to the file list in wParam, and whoever takes the message has
  // to free it.
  HDROP handle = msg.wParam;
  // The index 0xFFFF asks for the number of files, not for a name.
  EXPECT_EQ(DragQueryFile(handle, 0xFFFF, nullptr, 0), 2);
  char name[128];
  DragQueryFile(handle, 0, name, sizeof name);
  // Names come out in Shift-JIS, though the URL held Unicode.
  EXPECT_EQ(std::string(name), platform::Utf8ToShiftJis("/tmp/誕生日.bir"));
  // Frees the list, so it comes after the last query.
  DragFinish(handle);
}

// Qt's own title bar on Wayland offers to maximise any window; the
// fixed-size window stays as it is.
TEST_F(WindowFrameTest, AWindowThatTheDesktopMaximisesComesBackAsItWas) {
  HWND top = MakeTopLevel(626, 400);
  QWidget* widget = WidgetOf(top);
  const QSize size = widget->size();
  // Set on the QWindow, beneath the widget, as a change that comes from the desktop and not from
  // the program.
  widget->windowHandle()->setWindowStates(Qt::WindowMaximized);
  DispatchWaiting();
  // Waits up to two seconds, because the way back may take several rounds of the event loop.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !(widget->windowHandle()->windowStates() & Qt::WindowMaximized); }, 2000));
  EXPECT_FALSE(widget->isMaximized());
  EXPECT_EQ(widget->size(), size);
  EXPECT_EQ(widget->minimumSize(), size) << "the size is fixed again";
  EXPECT_EQ(widget->maximumSize(), size);
  RECT rect;
  GetWindowRect(top, &rect);
  // The core's own rectangle must not have kept the maximised size either.
  EXPECT_EQ(rect.right - rect.left, 626);
  EXPECT_EQ(rect.bottom - rect.top, 400);
}

}  // namespace
}  // namespace kavo::test
