// The core's side of the push button, and the way in for the user's click.
// Only the platform layer includes this header.
#pragma once

#include "win16/button.h"
#include "win16/window.h"

namespace platform {

// The window procedure of the class "BUTTON".
LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

bool IsButton(HWND hwnd);

// The user clicked the button: an enabled one notifies its parent with
// BN_CLICKED. Anything that is not a button is left alone.
void UserClicksButton(HWND hwnd);

}  // namespace platform
