// The C library's clock and file times, as the program reads them.
//
// CurrentTime is time(nullptr) unless a host pinned it: the companion
// tool's picture of a month "as if today were" a given date runs the real
// program on a pinned clock. FileModificationTime is stat's st_mtime of a
// Shift-JIS path (an adopted native path opens the file it stands for),
// cut to 32 bits, or 0 when stat fails.
#pragma once

#include <ctime>

#include "win16/types.h"

std::time_t CurrentTime();
DWORD FileModificationTime(LPCSTR path);

namespace platform {

// 0 unpins.
void PinCurrentTime(std::time_t pinned);

}  // namespace platform
