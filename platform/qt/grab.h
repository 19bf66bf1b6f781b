// Pictures of the program's windows as the host shows them, for the
// companion tool's rendering and for tests.
#pragma once

#include <QImage>

#include "win16/types.h"

namespace platform::qt {

// The whole top-level window of hwnd (menu bar and client area with all
// its children) in device pixels; a null image when it has no widget.
QImage GrabWindow(HWND hwnd);

}  // namespace platform::qt
