// The core's model of a list box, and what the host needs of it: the
// entries to show, the selection, the tab stops, and the way in for a
// selection made by the user. Only the platform layer includes this header.
#pragma once

#include <string>
#include <vector>

#include "core/windows/window_table.h"
#include "win16/listbox.h"

namespace platform {

inline constexpr size_t kListBoxCapacity = 32767;

struct ListBoxState : ControlState {
  std::vector<std::string> entries;  // whole texts, TABs and all
  int selection = -1;                // -1: none
  // As set by LB_SETTABSTOPS, in dialog template units: empty for the
  // default stops, one value for a stop at every multiple of it, several
  // for those stops.
  std::vector<int> tabStops;
};

// The window procedure of the class "LISTBOX".
LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The model of a list box window; nullptr for any other window.
const ListBoxState* FindListBox(HWND hwnd);

// The user picked entry index: it becomes the selection and, with
// LBS_NOTIFY, the parent hears LBN_SELCHANGE. An index outside the list
// changes nothing.
void UserSelectsListEntry(HWND hwnd, int index);

}  // namespace platform
