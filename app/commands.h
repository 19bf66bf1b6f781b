// The main window's commands: exit, the name lists' selection changes,
// month navigation, focus cycling, open and add, the gender modes, the
// editor and the help dialogs. Their ids are in resources/resource_ids.h.
#pragma once

#include "resources/resource_ids.h"
#include "win16.h"

namespace kavo {

// The WM_COMMAND branch of MAINWNDPROC.
LRESULT OnCommand(HWND hwnd, WPARAM id, LPARAM lParam);

// Month navigation, clamped to January 1582 .. December 9999.
void StepShownMonth(WORD command);

}  // namespace kavo
