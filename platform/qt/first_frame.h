// Work that waits for a window's first frame: what the first picture does
// not need (accessible names, which start Qt's accessibility bridge) and
// what needs the picture on the screen (an off-screen run's grab).
#pragma once

#include <QWidget>

#include <functional>

namespace platform::qt {

// Runs `then` from the event loop once the window's first frame has been
// handed to the screen; never if the window is gone first.
void AfterFirstFrame(QWidget& window, std::function<void()> then);

}  // namespace platform::qt
