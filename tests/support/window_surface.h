// Reading back what a window of the program's own classes has painted.
#pragma once

#include "core/surface.h"
#include "win16/types.h"

namespace kavo::test {

// The window's retained surface; an empty one for an unknown handle.
const platform::Surface& WindowSurface(HWND hwnd);

}  // namespace kavo::test
