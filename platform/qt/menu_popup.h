// A pop-up menu of the core's model as a QMenu, built afresh each time it
// opens so that it shows the current check marks and states. Choosing an
// item goes through the core.
#pragma once

#include <QString>

#include "win16/types.h"

class QMenu;
class QWidget;

namespace platform::qt {

QMenu* BuildPopupMenu(HWND hwnd, HMENU menu, QWidget* parent);

// A menu item's text with its mnemonic marked by "&" for Qt, other "&"
// doubled; Shift-JIS in, UTF-8 out.
QString MenuItemText(const std::string& shiftJis);

// The top-level widget that has the keyboard. Qt hands a pop-up's
// activation on after the keys that came with it, so a key that closes the
// pop-up at once leaves the closed pop-up active until the next focus
// event: meanwhile the window it belongs to has the keyboard.
QWidget* KeyboardWindow();

}  // namespace platform::qt
