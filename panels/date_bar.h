// The date bar: the day-of-month numbers of the 35 day cells of the month
// shown, as raised tiles, with every Sunday framed in red. It keeps no state
// and reads the month from the application state at every repaint.
#pragma once

#include "win16.h"

namespace kavo {

LRESULT DATEBARWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace kavo
