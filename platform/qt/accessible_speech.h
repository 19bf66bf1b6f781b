// What Qt 6.4's AT-SPI bridge cannot tell a screen reader, sent from Qt's
// own connection to the accessibility bus so that it comes from the object
// as Qt's signals do:
// - a changed name or description: the bridge announces it with the object
//   instead of the text, which Orca cannot speak;
// - a menu item that opens a menu: the bridge has no role for it, and gives
//   the item the role of a plain item.
#pragma once

#include <QAccessibleInterface>
#include <QString>

namespace platform::qt {

enum class SpokenText { kName, kDescription };

// Both send nothing while no assistive technology listens or the bridge has
// no connection.
void AnnounceTextChange(QAccessibleInterface* object, SpokenText which, const QString& text);
// Tells the screen reader's cache of the item that it is a menu within a
// menu, as AT-SPI shows a submenu; all else the cache holds of it is the
// bridge's own answer. The bridge still answers a direct question for the
// role with a plain item's, so this is sent each time the item's menu
// opens, before the reader can look at it.
void AnnounceSubmenu(QAccessibleInterface* item);

}  // namespace platform::qt
