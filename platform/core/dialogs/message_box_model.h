// What the host needs to show a message box: its buttons. Only the
// platform layer includes this header.
#pragma once

#include <vector>

#include "win16/message_box.h"

namespace platform {

// The ids of the box's buttons, left to right.
std::vector<int> MessageBoxButtons(UINT flags);
// The id that Escape gives: Cancel, or the one button of a box that has
// one; 0 when Escape does nothing (Yes/No, Abort/Retry/Ignore).
int MessageBoxEscapeAnswer(UINT flags);

}  // namespace platform
