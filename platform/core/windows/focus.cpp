// SetFocus and GetFocus: the one window that has the keyboard focus.
#include "core/windows/focus.h"

#include "core/host.h"
#include "core/windows/window_table.h"

namespace platform {
namespace {

HWND focus = 0;

}  // namespace

void DropFocus(HWND hwnd) {
  if (focus == hwnd) focus = 0;
}

}  // namespace platform

using namespace platform;

HWND SetFocus(HWND hwnd) {
  HWND previous = platform::focus;
  if (hwnd != 0 && !FindWindowRecord(hwnd)) return previous;
  if (hwnd == previous) return previous;
  // The new owner is recorded before either window hears of it, so GetFocus called from a
  // WM_KILLFOCUS or WM_SETFOCUS handler already answers hwnd, and SetFocus to the same window from
  // there returns without another round of messages.
  platform::focus = hwnd;
  if (previous && FindWindowRecord(previous)) SendMessage(previous, WM_KILLFOCUS, hwnd, 0);
  if (hwnd) {
    CurrentHost().FocusChanged(hwnd);
    SendMessage(hwnd, WM_SETFOCUS, previous, 0);
  }
  return previous;
}

HWND GetFocus() { return platform::focus; }
