#include "qt/dialog_window.h"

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

}  // namespace

bool IsDialogWindow(HWND hwnd) {
  const Window* window = FindWindowRecord(hwnd);
  return window && window->windowClass->name == kDialogClassName;
}

void MakeModalToOwner(QWidget& window, HWND owner) {
  QWidget* ownerWindow = ShownOwner(owner);
  window.setWindowModality(ownerWindow ? Qt::WindowModal : Qt::ApplicationModal);
  if (!ownerWindow) return;
  window.winId();
  window.windowHandle()->setTransientParent(ownerWindow->windowHandle());
}

void PrepareDialogWindow(HWND hwnd, QWidget& top, QWidget& client) {
  const DialogState* dialog = FindDialog(hwnd);
  if (!dialog || top.isVisible()) return;
  top.setWindowFlags((top.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
  MakeModalToOwner(top, dialog->owner);
  COLORREF background = GetSysColor(COLOR_WINDOW);
  QPalette palette = client.palette();
  palette.setColor(QPalette::Window, QColor(GetRValue(background), GetGValue(background), GetBValue(background)));
  client.setPalette(palette);
  client.setAutoFillBackground(true);
}

}  // namespace platform::qt
