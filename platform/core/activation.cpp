// The active window and WM_ACTIVATE.
#include "core/activation.h"

#include "core/input.h"
#include "core/window_table.h"

namespace platform {
namespace {

HWND activeWindow = 0;

}  // namespace

void WindowActivated(HWND hwnd, bool active) {
  Window* window = FindWindowRecord(hwnd);
  if (!window) return;
  // If another window became active first, a late deactivation of the old one leaves activeWindow
  // alone.
  if (active)
    activeWindow = hwnd;
  else if (activeWindow == hwnd)
    activeWindow = 0;
  PostInputMessage(hwnd, WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, MAKELONG(0, window->minimized ? 1 : 0));
}

}  // namespace platform

// The stored handle can outlive its window, so it is checked at each call.
HWND GetActiveWindow() { return IsWindow(platform::activeWindow) ? platform::activeWindow : 0; }
