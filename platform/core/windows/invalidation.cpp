// InvalidateRect, UpdateWindow, and which window paints next.
#include "core/windows/invalidation.h"

#include "core/windows/window_table.h"

namespace platform {
namespace {

// A window is on screen when it and every window above it are visible.
bool IsShown(HWND hwnd) {
  for (Window* window = FindWindowRecord(hwnd); window; window = FindWindowRecord(window->parent))
    if (!window->visible) return false;
  return true;
}

}  // namespace

HWND NextWindowToPaint(HWND filter) {
  for (HWND hwnd : AllWindows()) {
    Window* window = FindWindowRecord(hwnd);
    if (!window->needsPaint || !IsShown(hwnd)) continue;
    if (filter && hwnd != filter) continue;
    return hwnd;
  }
  return 0;
}

}  // namespace platform

using namespace platform;

BOOL InvalidateRect(HWND hwnd, const RECT*, BOOL) {
  Window* window = FindWindowRecord(hwnd);
  if (!window) return FALSE;
  window->needsPaint = true;
  return TRUE;
}

void UpdateWindow(HWND hwnd) {
  Window* window = FindWindowRecord(hwnd);
  if (!window || !window->needsPaint || !IsShown(hwnd)) return;
  SendMessage(hwnd, WM_PAINT, 0, 0);
}
