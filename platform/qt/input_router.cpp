#include "qt/input_router.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWindow>

#include <xcb/xcb.h>

#include "core/menus/key_state.h"
#include "core/windows/message_queue.h"
#include "core/windows/window_table.h"
#include "qt/hosted_windows.h"
#include "qt/menu_bar_widget.h"
#include "qt/menu_popup.h"
#include "qt/top_level_widget.h"
#include "qt/virtual_keys.h"
#include "win16/menu.h"

namespace platform::qt {
namespace {

// Keys that were never delivered (an accelerator took them) are forgotten
// after this many.
constexpr size_t kMaxPendingKeys = 64;

constexpr LPARAM kAltContext = 0x20000000;
constexpr LPARAM kPreviouslyDown = 0x40000000;
constexpr LPARAM kReleasing = static_cast<LPARAM>(0x80000000u);

// The program's top-level window that a key or focus event is on its way
// to: Qt hands keys first to the window, then to the focus widget.
TopLevelWidget* OurTopLevel(QObject* receiver) {
  if (auto* widget = qobject_cast<QWidget*>(receiver)) return dynamic_cast<TopLevelWidget*>(widget->window());
  auto* window = qobject_cast<QWindow*>(receiver);
  if (!window) return nullptr;
  // Looked up by the native window, which is cheap, rather than among
  // every widget, which each input event would pay for.
  if (window->handle()) {
    QWidget* top = QWidget::find(window->winId());
    return top && top->windowHandle() == window ? dynamic_cast<TopLevelWidget*>(top) : nullptr;
  }
  // A key that the X server sent to a pop-up of the menu bar under its grab
  // can come after the pop-up has closed and given up its native window:
  // it counts as a key of the window whose bar the pop-up belongs to.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->windowHandle() == window && menu->parentWidget())
      return dynamic_cast<TopLevelWidget*>(menu->parentWidget()->window());
  return nullptr;
}

HWND RootOf(HWND hwnd) {
  for (Window* window = FindWindowRecord(hwnd); window; window = FindWindowRecord(window->parent))
    if (!window->parent) return window->handle;
  return 0;
}

// The window of the top-level window that has the core's focus, else the
// top-level window itself.
HWND KeyTarget(HWND top) {
  HWND focus = GetFocus();
  return focus && RootOf(focus) == top ? focus : top;
}

void TakeKeyState(const QKeyEvent& event, WORD virtualKey) {
  Qt::KeyboardModifiers held = event.modifiers();
  SetKeyDown(VK_SHIFT, held & Qt::ShiftModifier);
  SetKeyDown(VK_CONTROL, held & Qt::ControlModifier);
  SetKeyDown(VK_MENU, held & Qt::AltModifier);
  if (virtualKey) SetKeyDown(virtualKey, event.type() == QEvent::KeyPress);
}

bool IsDisabled(const TopLevelWidget& top) {
  const Window* window = FindWindowRecord(WindowOfWidget(&top));
  return window && !window->enabled;
}

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: return true;
    default: return false;
  }
}

void ReleaseAllKeys() {
  for (int key = 0; key < 256; ++key) SetKeyDown(key, false);
}

}  // namespace

InputRouter::InputRouter() {
  qApp->installEventFilter(this);
  qApp->installNativeEventFilter(this);
}

InputRouter::~InputRouter() {
  qApp->removeNativeEventFilter(this);
  qApp->removeEventFilter(this);
}

bool InputRouter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  auto* event = static_cast<xcb_generic_event_t*>(message);
  const uint8_t kind = event->response_type & 0x7F;
  if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
  // A key release has the layout of a key press.
  auto* key = static_cast<xcb_key_press_event_t*>(message);
  for (QWindow* window : QGuiApplication::allWindows())
    if (window->handle() && window->winId() == key->event) return false;
  QWidget* active = KeyboardWindow();
  QWindow* window = active ? active->windowHandle() : nullptr;
  if (!window || !window->handle()) return false;
  key->event = static_cast<xcb_window_t>(window->winId());
  key->child = XCB_NONE;
  return false;
}

void InputRouter::PostKey(TopLevelWidget& top, const QKeyEvent& event) {
  WORD virtualKey = VirtualKeyOf(event);
  TakeKeyState(event, virtualKey);
  bool press = event.type() == QEvent::KeyPress;
  bool system = (event.modifiers() & Qt::AltModifier) || virtualKey == VK_MENU;
  LPARAM lParam = 1 | static_cast<LPARAM>((event.nativeScanCode() & 0xFF) << 16);
  if (event.modifiers() & Qt::AltModifier) lParam |= kAltContext;
  if (!press) lParam |= kPreviouslyDown | kReleasing;
  if (press && event.isAutoRepeat()) lParam |= kPreviouslyDown;
  UINT message = press ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  DWORD time = PostInputMessage(KeyTarget(WindowOfWidget(&top)), message, virtualKey, lParam);
  pending_.push_back({time, std::unique_ptr<QKeyEvent>(event.clone())});
  if (pending_.size() > kMaxPendingKeys) pending_.pop_front();
}

void InputRouter::Deliver(HWND hwnd, DWORD messageTime) {
  while (!pending_.empty() && pending_.front().time < messageTime) pending_.pop_front();
  if (pending_.empty() || pending_.front().time != messageTime) return;
  std::unique_ptr<QKeyEvent> key = std::move(pending_.front().event);
  pending_.pop_front();
  QWidget* widget = HostedWindowOf(hwnd).outer;
  if (!widget || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return;
  delivering_ = true;
  QCoreApplication::sendEvent(widget, key.get());
  delivering_ = false;
}

void InputRouter::RouteToCore(TopLevelWidget& top, const QKeyEvent& event) {
  PostKey(top, event);
  if (EntersMenuMode(event)) top.MenuBar()->EnterMenuMode();
}

bool InputRouter::SendWaitingKey() {
  if (waiting_.empty() || MenuKeyWaiting()) return false;
  WaitingKey key = std::move(waiting_.front());
  waiting_.pop_front();
  // Where Qt sends a new key: to the keyboard's grabber (the menu bar in
  // menu mode), else to the open pop-up.
  QWidget* receiver = QWidget::keyboardGrabber();
  if (QWidget* popup = QApplication::activePopupWidget(); !receiver && popup)
    receiver = popup->focusWidget() ? popup->focusWidget() : popup;
  if (receiver) {
    QCoreApplication::sendEvent(receiver, key.event.get());
    return true;
  }
  // A dialog that the core opened meanwhile has the keys now.
  TopLevelWidget* top = key.top.data();
  if (HWND focus = GetFocus())
    if (auto* focused = dynamic_cast<TopLevelWidget*>(HostedWindowOf(RootOf(focus)).outer.data())) top = focused;
  if (top && WindowOfWidget(top) && !IsDisabled(*top)) RouteToCore(*top, *key.event);
  return true;
}

bool InputRouter::EntersMenuMode(const QKeyEvent& event) {
  const bool press = event.type() == QEvent::KeyPress;
  if (event.key() == Qt::Key_Alt) {
    if (press) {
      if (!event.isAutoRepeat()) altAlone_ = (event.modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
      return false;
    }
    const bool alone = altAlone_;
    altAlone_ = false;
    return alone;
  }
  if (press) altAlone_ = false;
  return press && event.key() == Qt::Key_F10 && event.modifiers() == Qt::NoModifier;
}

void InputRouter::FollowFocus(QWidget& widget, Qt::FocusReason reason) {
  HWND hwnd = WindowOfWidget(&widget);
  if (!hwnd) return;
  if (reason == Qt::MouseFocusReason) {
    if (GetFocus() != hwnd) SetFocus(hwnd);
    return;
  }
  // Qt brought back its own focus widget with the window: the core's
  // focus is the one that counts.
  HWND focus = GetFocus();
  QWidget* focused = HostedWindowOf(focus).outer;
  if (reason == Qt::ActiveWindowFocusReason && focus != hwnd && focused && focused->window() == widget.window())
    focused->setFocus(Qt::OtherFocusReason);
}

bool InputRouter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      TopLevelWidget* top = OurTopLevel(watched);
      if (!top || !WindowOfWidget(top)) return false;
      if (IsDisabled(*top)) return true;
      const bool override = event->type() == QEvent::ShortcutOverride;
      const bool waits = !override && !delivering_ && (!waiting_.empty() || MenuKeyWaiting());
      // In menu mode the bar has the keyboard, and an open pop-up has it
      // even when a key comes to the window, as it does while the pop-up's
      // grab of the keyboard is not yet in place: Qt hands the key on to
      // them, and no shortcut acts.
      if (!waits && (top->MenuBar()->InMenuMode() || QApplication::activePopupWidget())) {
        if (!override) return false;
        event->accept();
        return true;
      }
      // Accepting the override keeps Qt's shortcuts (the buttons'
      // mnemonics among them) from acting on the key, also when Qt asks
      // about a key being delivered.
      if (delivering_ && !override) return false;
      event->accept();
      if (override) return true;
      auto* key = static_cast<QKeyEvent*>(event);
      if (waits)
        waiting_.push_back({top, std::unique_ptr<QKeyEvent>(key->clone())});
      else
        RouteToCore(*top, *key);
      return true;
    }
    case QEvent::FocusIn:
      if (auto* widget = qobject_cast<QWidget*>(watched); widget && OurTopLevel(widget))
        FollowFocus(*widget, static_cast<QFocusEvent*>(event)->reason());
      return false;
    case QEvent::FocusOut:
      // A window stays the active one while its own pop-up has the
      // keyboard, but Qt's accessibility bridge reports it activated anew
      // on this event, and a screen reader then leaves the open menu for
      // the window's caption.
      return QAccessible::isActive() && qobject_cast<QWindow*>(watched) &&
             static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason;
    case QEvent::ApplicationDeactivate: ReleaseAllKeys(); return false;
    default:
      if (!IsUserInput(event->type())) return false;
      TopLevelWidget* top = OurTopLevel(watched);
      // A click anywhere in the window ends menu mode.
      if (top && event->type() == QEvent::MouseButtonPress && top->MenuBar()->InMenuMode())
        top->MenuBar()->LeaveMenuMode(false);
      return top && IsDisabled(*top);
  }
}

}  // namespace platform::qt
