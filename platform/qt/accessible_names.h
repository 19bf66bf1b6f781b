// Accessible names given before a window is first shown wait for its
// showing: the first name set starts Qt's accessibility bridge, which
// would otherwise hold up the window's mapping while it talks to D-Bus.
#pragma once

#include <QString>
#include <QWidget>

namespace platform::qt {

// Sets the name now if the widget's window is visible, else once it is.
void SetAccessibleNameWhenShown(QWidget& widget, const QString& name);

// Gives the window and its widgets the names that waited for its showing.
void ApplyWaitingAccessibleNames(QWidget& window);

}  // namespace platform::qt
