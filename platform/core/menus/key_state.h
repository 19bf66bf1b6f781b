// The keyboard state that GetKeyState reports. The host sets a key down
// when it sees the key pressed and up when it is released, before it posts
// the key message, so that a message's modifiers read right when the
// message is handled. Only the platform layer includes this header.
#pragma once

namespace platform {

// Virtual keys outside 0 to 255 are ignored.
void SetKeyDown(int virtualKey, bool down);

}  // namespace platform
