// The active window and WM_ACTIVATE.
#include "core/windows/activation.h"

#include "core/windows/message_queue.h"
#include "core/windows/window_table.h"

namespace platform {
namespace {

HWND activeWindow = 0;

bool IsWithin(HWND hwnd, HWND ancestor) {
  for (; hwnd; hwnd = GetParent(hwnd))
    if (hwnd == ancestor) return true;
  return false;
}

}  // namespace

void WindowActivated(HWND hwnd, bool active) {
  Window* window = FindWindowRecord(hwnd);
  if (!window) return;
  if (active)
    activeWindow = hwnd;
  else if (activeWindow == hwnd)
    activeWindow = 0;
  PostInputMessage(hwnd, WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, MAKELONG(0, window->minimized ? 1 : 0));
  // As the desktop does, a window that becomes active gets the keyboard
  // focus unless one of its own windows already has it; the main window
  // hands it on to the current name list.
  if (active && !window->minimized && !IsWithin(GetFocus(), hwnd)) SetFocus(hwnd);
}

}  // namespace platform

HWND GetActiveWindow() { return IsWindow(platform::activeWindow) ? platform::activeWindow : 0; }
