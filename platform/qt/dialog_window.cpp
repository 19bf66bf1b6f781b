/*
 * Gives a top-level window that is about to show what the desktop needs to treat it as a dialog.
 * PrepareDialogWindow takes the owner from the core's dialog state, leaves modality and stacking
 * to MakeModalToOwner, which needs no such state, and installs a filter that undoes minimising.
 * Owners are kept as handles and looked up as widgets at each use, so an owner without a widget is
 * passed over.
 */
#include "qt/dialog_window.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

#include "core/dialogs/dialog_model.h"
#include "qt/hosted_windows.h"
#include "win16/system.h"

namespace platform::qt {
namespace {

// The owner's top-level widget while it is shown, else none.
QWidget* ShownOwner(HWND owner) {
  QWidget* widget = HostedWindowOf(owner).outer;
  widget = widget ? widget->window() : nullptr;
  return widget && widget->isVisible() ? widget : nullptr;
}

constexpr char kNoMinimise[] = "kavoNoMinimise";

// A dialog has no minimise box, but a window manager may offer one all the
// same, and minimise the owner with it: both come back at once.
class NoMinimise : public QObject {
 public:
  NoMinimise(QWidget& dialog, HWND owner) : QObject(&dialog), owner_(owner) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = static_cast<QWidget*>(watched);
    // The filter runs before the dialog handles the event, so the restoring waits for the event
    // loop; with the dialog as context, the call is dropped if the dialog is destroyed first.
    if (event->type() == QEvent::WindowStateChange && dialog->isMinimized())
      QTimer::singleShot(0, dialog, [dialog, owner = owner_] {
        if (QWidget* ownerWindow = HostedWindowOf(owner).outer) ownerWindow->window()->showNormal();
        dialog->showNormal();
        dialog->activateWindow();
      });
    return false;
  }

 private:
  HWND owner_;
};

}  // namespace

bool IsDialogWindow(HWND hwnd) {
  const Window* window = FindWindowRecord(hwnd);
  return window && window->windowClass->name == kDialogClassName;
}

void MakeModalToOwner(QWidget& window, HWND owner) {
  QWidget* ownerWindow = ShownOwner(owner);
  window.setWindowModality(Qt::ApplicationModal);
  if (!ownerWindow) return;
  // winId forces the native window into being; until then windowHandle is null for a window never
  // shown.
  window.winId();
  window.windowHandle()->setTransientParent(ownerWindow->windowHandle());
}

void PrepareDialogWindow(HWND hwnd, QWidget& top, QWidget& client) {
  const DialogState* dialog = FindDialog(hwnd);
  // setWindowFlags hides a window that is showing, so a visible one is left alone.
  if (!dialog || top.isVisible()) return;
  top.setWindowFlags((top.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
  MakeModalToOwner(top, dialog->owner);
  // The property marks the widget, so that a repeated call adds no second filter.
  if (!top.property(kNoMinimise).toBool()) {
    top.setProperty(kNoMinimise, true);
    top.installEventFilter(new NoMinimise(top, dialog->owner));
  }
  COLORREF background = GetSysColor(COLOR_WINDOW);
  QPalette palette = client.palette();
  palette.setColor(QPalette::Window, QColor(GetRValue(background), GetGValue(background), GetBValue(background)));
  client.setPalette(palette);
  client.setAutoFillBackground(true);
}

}  // namespace platform::qt
