// The window manager's frame around a top-level window, as it tells it in
// _NET_FRAME_EXTENTS. It is asked for before the window is first shown
// (_NET_REQUEST_FRAME_EXTENTS), so that the window can be placed with its
// frame from the start; none without an X window manager that answers.
#pragma once

#include <QMargins>
#include <QWidget>

namespace platform::qt {

QMargins DesktopFrameExtents(QWidget& window);

}  // namespace platform::qt
