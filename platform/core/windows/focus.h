// The keyboard focus, as the window calls need it. Only the platform layer
// includes this header.
#pragma once

#include "win16/window.h"

namespace platform {

// A window that is being destroyed loses the focus without a message.
void DropFocus(HWND hwnd);

}  // namespace platform
