// What makes a top-level window of the dialog class a dialog on the
// desktop: the dialog window type, modality to the whole program over its
// owner's window, and the dialog background.
// The window itself is the host's top-level window, so that its keys, its
// caption's close and its activation go to the core as every window's do.
#pragma once

#include <QWidget>

#include "win16/types.h"

namespace platform::qt {

// True for the windows of the dialog class.
bool IsDialogWindow(HWND hwnd);
// Makes a window that is about to show modal to the whole program, and
// transient for the owner's top-level window while that is shown. Only an
// application-modal window keeps the keyboard when its owner is clicked;
// a click on an owner that a window-modal one blocks activates the owner.
// The window is no Qt child of the
// owner: the owner is disabled meanwhile, and Qt would disable its
// children with it.
void MakeModalToOwner(QWidget& window, HWND owner);
// Call before the window is first shown, once the core knows its owner.
void PrepareDialogWindow(HWND hwnd, QWidget& top, QWidget& client);

}  // namespace platform::qt
