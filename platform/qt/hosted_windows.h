// Which widgets show which window of the core, and back. A window has an
// outer widget (what is placed and shown) and a client widget (where its
// children go and its surface shows); for a control both are the same.
#pragma once

#include <QPointer>
#include <QWidget>

#include "win16/types.h"

namespace platform::qt {

struct HostedWindow {
  QPointer<QWidget> outer;
  QPointer<QWidget> client;
};

// Null pointers for a window without widgets.
HostedWindow HostedWindowOf(HWND hwnd);
void SetHostedWindow(HWND hwnd, const HostedWindow& widgets);
// Forgets the window's widgets and unmarks them, so that a widget still
// waiting for deletion speaks for no window.
void RemoveHostedWindow(HWND hwnd);

// The window that the widget, or the nearest widget above it, shows; 0
// when none does.
HWND WindowOfWidget(const QWidget* widget);

}  // namespace platform::qt
