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

}  // namespace platform::qt
