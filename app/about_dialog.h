// The one dialog procedure of the seven help dialogs. OK, Enter, Escape
// and the caption's close all end a dialog, always with the result 1.
#pragma once

#include "win16.h"

namespace kavo {

BOOL ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace kavo
