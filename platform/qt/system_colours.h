// The system colours of the layer in Qt: one highlight for the menu bar's
// titles, the drop-down items and the list selections, and drop-downs in
// the menu colour of the bar with a check mark drawn as a check mark.
#pragma once

#include <QColor>

class QStyle;

namespace platform::qt {

// The colour of a COLOR_ index.
QColor SystemColour(int index);
// Gives the program's palette the system highlight and its text colour,
// alike in active and inactive windows.
void UseSystemHighlight();
// The style of the drop-down menus; it lives as long as the program.
QStyle* MenuStyle();

}  // namespace platform::qt
