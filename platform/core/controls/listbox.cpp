// The list box window procedure and its messages.
#include <cstring>
#include <new>

#include "core/controls/listbox_model.h"
#include "core/host.h"

namespace platform {
namespace {

// Null for an unknown window, for a window of another class, and for a list box whose WM_CREATE
// has not yet been handled, since its control is still empty.
ListBoxState* StateOf(HWND hwnd) {
  Window* window = FindWindowRecord(hwnd);
  return window ? dynamic_cast<ListBoxState*>(window->control.get()) : nullptr;
}

LRESULT AddString(HWND hwnd, ListBoxState& list, LPARAM lParam) {
  const char* text = FromFarPointerAs<const char>(lParam);
  if (!text) return LB_ERR;
  // The capacity keeps the highest index at 32766, within a signed 16-bit value.
  if (list.entries.size() >= kListBoxCapacity) return LB_ERRSPACE;
  // Running out of memory becomes an error code for the program. A failed emplace_back leaves the
  // entries unchanged, so the list stays usable.
  try {
    list.entries.emplace_back(text);
  } catch (const std::bad_alloc&) {
    return LB_ERRSPACE;
  }
  CurrentHost().ControlChanged(hwnd);
  return static_cast<LRESULT>(list.entries.size() - 1);
}

LRESULT ResetContent(HWND hwnd, ListBoxState& list) {
  list.entries.clear();
  list.selection = -1;
  CurrentHost().ControlChanged(hwnd);
  return LB_OKAY;
}

LRESULT SetCurSel(HWND hwnd, ListBoxState& list, WPARAM index) {
  // The comparison is unsigned, so an index of -1 becomes a huge value and falls outside. It
  // clears the selection, and the caller gets LB_ERR even though that may be what it wanted.
  bool inside = index < list.entries.size();
  list.selection = inside ? index : -1;
  CurrentHost().ControlChanged(hwnd);
  return inside ? index : LB_ERR;
}

// The message carries no buffer size: the caller must have room for the text and its NUL. The
// returned length leaves out the NUL.
LRESULT GetText(const ListBoxState& list, WPARAM index, LPARAM lParam) {
  char* buffer = FromFarPointerAs<char>(lParam);
  if (!buffer || index >= list.entries.size()) return LB_ERR;
  const std::string& text = list.entries[index];
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<LRESULT>(text.size());
}

LRESULT SetTabStops(HWND hwnd, ListBoxState& list, WPARAM count, LPARAM lParam) {
  const int16_t* stops = FromFarPointerAs<const int16_t>(lParam);
  // A count of 0 needs no array and brings back the default stops. A missing array with a higher
  // count is refused before the old stops are touched.
  if (count > 0 && !stops) return FALSE;
  list.tabStops.assign(stops, stops + count);
  CurrentHost().ControlChanged(hwnd);
  return TRUE;
}

}  // namespace

LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    // The window owns the state, and every list message depends on it. Until it exists, messages
    // fall through to the default processing below.
    FindWindowRecord(hwnd)->control = std::make_unique<ListBoxState>();
    return 0;
  }
  ListBoxState* list = StateOf(hwnd);
  if (!list) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case LB_ADDSTRING: return AddString(hwnd, *list, lParam);
    case LB_RESETCONTENT: return ResetContent(hwnd, *list);
    case LB_SETCURSEL: return SetCurSel(hwnd, *list, wParam);
    case LB_GETCURSEL: return list->selection >= 0 ? list->selection : LB_ERR;
    case LB_GETTEXT: return GetText(*list, wParam, lParam);
    case LB_GETCOUNT: return static_cast<LRESULT>(list->entries.size());
    case LB_SETTABSTOPS: return SetTabStops(hwnd, *list, wParam, lParam);
    default: return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

const ListBoxState* FindListBox(HWND hwnd) { return StateOf(hwnd); }

// Unlike LB_SETCURSEL, a pick by the user can notify the parent, and picking the selected entry
// again notifies it again.
void UserSelectsListEntry(HWND hwnd, int index) {
  ListBoxState* list = StateOf(hwnd);
  if (!list || index < 0 || static_cast<size_t>(index) >= list->entries.size()) return;
  list->selection = index;
  CurrentHost().ControlChanged(hwnd);
  Window* window = FindWindowRecord(hwnd);
  // Sent last, so a parent that asks for LB_GETCURSEL in its handler gets the new index. The
  // handler may also destroy the list box, so neither list nor window may be used after this call.
  if (window->style & LBS_NOTIFY) SendMessage(window->parent, WM_COMMAND, window->id, MAKELONG(hwnd, LBN_SELCHANGE));
}

}  // namespace platform
