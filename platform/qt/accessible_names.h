// Accessible names given before a window's first frame wait for it: the
// first name set starts Qt's accessibility bridge, which would otherwise
// hold up the window's first picture while it talks to D-Bus.
#pragma once

#include <QString>
#include <QWidget>

namespace platform::qt {

// Sets the name now if the widget's window has been given its names, else
// once it is.
void SetAccessibleNameWhenShown(QWidget& widget, const QString& name);

// Gives the window and its widgets the names that waited; from then on
// names are set at once.
void ApplyWaitingAccessibleNames(QWidget& window);

bool AccessibleNamesGiven(const QWidget& window);

}  // namespace platform::qt
