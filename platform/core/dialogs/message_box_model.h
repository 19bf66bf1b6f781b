// What the host needs to show a message box: its buttons. Only the
// platform layer includes this header.
#pragma once

#include <vector>

#include "win16/message_box.h"

namespace platform {

// The ids of the box's buttons, left to right.
std::vector<int> MessageBoxButtons(UINT flags);
// The id that Escape gives, 0 when Escape does nothing.
int MessageBoxEscapeAnswer(UINT flags);

}  // namespace platform
