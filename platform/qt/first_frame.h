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

// Draws the window's list boxes, buttons and menu bar once into an image
// that is thrown away, while the window manager maps the window: the
// glyphs of their texts and the style's pixmaps are cached by the time of
// the first paint, which the first frame waits for. Neither the window
// itself nor its panels are drawn, so the first frame is still the
// window's first paint.
void DrawAheadOfFirstFrame(QWidget& window);

}  // namespace platform::qt
