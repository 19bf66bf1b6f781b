// Keys of the program's windows. An application-wide event filter takes
// every key before any widget or Qt shortcut sees it, keeps the key state
// that GetKeyState reads, and posts WM_KEYDOWN/WM_KEYUP (WM_SYSKEYDOWN/
// WM_SYSKEYUP while Alt is held) with the virtual-key code to the window
// that has the core's focus, or to the top-level window when none of its
// windows has. A key that no accelerator takes comes back from the default
// window procedure of a standard control, and the control's widget then
// gets the original key; Tab never reaches a widget, so that the Qt focus
// moves only by the program's SetFocus and by clicks.
//
// A key that comes while the core has yet to handle Alt and a letter waits
// until the core has, and then goes where a new key would go: Alt and a
// letter open their pop-up only when the core handles them, and the keys
// typed after them belong to the pop-up, not to the window's accelerators.
//
// A key that the X server sent to a pop-up of the menu bar under its grab,
// and that comes after the pop-up has closed or its window has gone,
// counts as the window's.
//
// Clicks that focus a control are reported to the core as SetFocus; when a
// window is activated again, Qt's focus returns to the core's. A top-level
// window that the core has disabled (the owner of a modal dialog or
// message box) takes no clicks and no keys, yet looks as it did.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

#include <deque>
#include <memory>

#include "win16/types.h"

class QKeyEvent;
class QWidget;

namespace platform::qt {

class TopLevelWidget;

class InputRouter : public QObject, public QAbstractNativeEventFilter {
 public:
  InputRouter();
  ~InputRouter() override;
  InputRouter(const InputRouter&) = delete;
  InputRouter& operator=(const InputRouter&) = delete;
  // Gives the control's widget the key of the posted message of that time.
  void Deliver(HWND hwnd, DWORD messageTime);
  // Once the core has handled every Alt and letter, sends the oldest key
  // that waits where a new key would go now: to the widget that holds the
  // keyboard, to the open pop-up, or to the core. False when none was sent.
  bool SendWaitingKey();
  // A key that the X server sent to a pop-up under its grab can come after
  // the pop-up's window has gone, and Qt drops a key for a window it does
  // not know: such a key is taken as one for the window with the keyboard.
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct PendingKey {
    DWORD time;
    std::unique_ptr<QKeyEvent> event;
  };
  struct WaitingKey {
    QPointer<TopLevelWidget> top;
    std::unique_ptr<QKeyEvent> event;
  };
  void PostKey(TopLevelWidget& top, const QKeyEvent& event);
  // Posts the key to the core and enters menu mode when it asks for it.
  void RouteToCore(TopLevelWidget& top, const QKeyEvent& event);
  void FollowFocus(QWidget& widget, Qt::FocusReason reason);
  // Whether the key enters the menu bar's menu mode: F10, or the release
  // of Alt pressed alone.
  bool EntersMenuMode(const QKeyEvent& event);

  std::deque<PendingKey> pending_;
  std::deque<WaitingKey> waiting_;
  bool delivering_ = false;
  bool altAlone_ = false;
};

}  // namespace platform::qt
