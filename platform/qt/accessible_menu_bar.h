// The menu bar as a screen reader finds it: a menu bar whose children are
// its titles, as menu items that open a menu, and its pictures, as images
// named by what they show. Menu mode gives the selected one the focus.
#pragma once

#include <QAccessibleInterface>

namespace platform::qt {

class MenuBarWidget;

QAccessibleInterface* MakeMenuBarAccessible(MenuBarWidget* bar);
// Tells a screen reader that menu mode has selected another title.
void AnnounceMenuBarSelection(MenuBarWidget& bar);

}  // namespace platform::qt
