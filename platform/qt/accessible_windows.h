// What assistive technologies see of the core's windows beside their
// texts: the name and description the program set, and no trace of a
// window it hid. When a listener comes, every window is repainted, so that
// the program makes the texts it makes only for a listener.
#pragma once

#include <QWidget>

#include "core/windows/window_table.h"

namespace platform::qt {

// What assistive tools call a window: its text, as a label shows it for a
// button or a static.
QString AccessibleName(const Window& window, const QString& text);
// Once per process, before any widget is shown.
void WatchAccessibility();
// Whether an assistive technology listens, as Qt last said. Asking this
// never sets up Qt's accessibility itself, so it costs nothing at start-up.
bool AccessibilityListens();
// Hands the window's accessible texts and hidden mark to its widget. The
// name falls back on spokenText, the window text as a label says it.
void ShowAccessibleTexts(QWidget& widget, const Window& window, const QString& spokenText);

}  // namespace platform::qt
