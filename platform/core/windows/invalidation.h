// Which windows wait for a repaint, for the message queue that turns them
// into WM_PAINT. Only the platform layer includes this header.
#pragma once

#include "win16/window.h"

namespace platform {

// The first window on screen that waits for a repaint, in creation order
// and so parents before children: a parent's background never lands over a
// freshly painted child. With filter set, that window only; 0 for none.
HWND NextWindowToPaint(HWND filter);

}  // namespace platform
