// Qt's key codes as the virtual-key codes of the 16-bit interface.
#pragma once

#include "win16/types.h"

class QKeyEvent;

namespace platform::qt {

// Letters give their capitals' codes, digits theirs; 0 for a key the
// interface has no code for.
WORD VirtualKeyOf(const QKeyEvent& event);

}  // namespace platform::qt
