// The main window: its children and their layout, the background and logo,
// the keyboard focus among the name lists, the drop of a file, and the
// procedures that hand the selected people to the panels. Its commands are
// in commands.h, the reading and watching of its data file in data_file.h.
#pragma once

#include "state/app_state.h"
#include "win16.h"

namespace kavo {

inline constexpr UINT PM_FILECHANGED = WM_USER + 2;

// On a small screen the buttons move up by this many pixels, and the lower
// chart and the main window lose as many.
inline constexpr int kSmallScreenLift = 34;

LRESULT MAINWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Makes the name lists, filled from the data file read at creation, the
// buttons and the panels; a window of which one is missing ends the program.
void FillMainWindow(HWND hwnd);

void RefreshCompatibility();
void RefreshCharts();
// Makes that list the focused one, reads its selection and refreshes both
// compatibility panels and its chart.
void ApplyListSelection(ListPosition position);
void UpdateCaption();
void FocusCurrentList();
// Repaints a panel at once after it has been sent new data.
void RepaintNow(HWND panel);

}  // namespace kavo
