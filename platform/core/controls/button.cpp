// The push button: all its state is the window's (text, style, enabled),
// so its procedure leaves everything to the default processing.
#include "core/controls/button_model.h"

#include "core/windows/window_table.h"

namespace platform {

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(hwnd, message, wParam, lParam);
}

bool IsButton(HWND hwnd) {
  Window* window = FindWindowRecord(hwnd);
  return window && window->proc == ButtonProc;
}

void UserClicksButton(HWND hwnd) {
  if (!IsButton(hwnd)) return;
  Window* window = FindWindowRecord(hwnd);
  if (!window->enabled) return;
  SendMessage(window->parent, WM_COMMAND, window->id, MAKELONG(hwnd, BN_CLICKED));
}

}  // namespace platform
