// The active window, as the host reports it. Only the platform layer
// includes this header.
#pragma once

#include "win16/window.h"

namespace platform {

// The desktop activated or deactivated the top-level window: it becomes
// (or stops being) the active window and is posted WM_ACTIVATE, wParam
// WA_ACTIVE or WA_INACTIVE, the high word of lParam 1 while it is
// minimised.
void WindowActivated(HWND hwnd, bool active);

}  // namespace platform
