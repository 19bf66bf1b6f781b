// The message queue's way in for the host's input, and the time stamp by
// which a key that no accelerator took finds its way back to the widget of
// its control. Only the platform layer includes this header.
#pragma once

#include "win16/types.h"

namespace platform {

// Posts a message made from the user's input and gives its time stamp,
// which no other posted message shares.
DWORD PostInputMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Whether a key that may open a pop-up of a menu bar waits in the queue,
// not yet taken out by GetMessage or PeekMessage: WM_SYSKEYDOWN of a key
// pressed with Alt, other than Shift, Control and Alt themselves.
bool MenuKeyWaiting();

// The time stamp of the posted message that DispatchMessage is handing to
// a window procedure right now; 0 outside such a call and for a message
// that was not posted.
DWORD DispatchedMessageTime();

}  // namespace platform
