// Telling a screen reader of a changed text with the text itself. Qt 6.4's
// AT-SPI bridge announces a changed name or description with the object
// instead of the text, which Orca cannot speak; this sends the AT-SPI
// signal with the text, from Qt's own connection to the accessibility bus,
// so that it comes from the object as Qt's signals do.
#pragma once

#include <QAccessibleInterface>
#include <QString>

namespace platform::qt {

enum class SpokenText { kName, kDescription };

// Sends nothing while no assistive technology listens or the bridge has no
// connection.
void AnnounceTextChange(QAccessibleInterface* object, SpokenText which, const QString& text);

}  // namespace platform::qt
