// DefWindowProc: what a message does that the window procedure leaves to
// the system.
#include "core/host.h"
#include "core/menus/menu_model.h"
#include "core/windows/message_queue.h"
#include "core/windows/window_table.h"

namespace platform {
namespace {

// Alt and a letter open the pop-up of the menu bar item with that
// mnemonic, wherever the focus is in the window.
bool OpensMenuBarItem(HWND hwnd, WPARAM virtualKey) {
  Window* window = FindWindowRecord(hwnd);
  while (window && window->parent) window = FindWindowRecord(window->parent);
  if (!window || !window->menu || virtualKey > 0xFF) return false;
  int position = FindMenuMnemonic(window->menu, static_cast<char>(virtualKey));
  if (position < 0) return false;
  CurrentHost().OpenMenuBarItem(window->handle, position);
  return true;
}

}  // namespace
}  // namespace platform

using namespace platform;

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM) {
  Window* window = FindWindowRecord(hwnd);
  if (!window) return 0;
  switch (message) {
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(hwnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_SYSKEYDOWN:
      if (OpensMenuBarItem(hwnd, wParam)) return 0;
      [[fallthrough]];
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
      // A key that no accelerator took reaches a standard control's widget
      // unchanged, so that the widget does what it does with it.
      if (window->windowClass->isStandard && DispatchedMessageTime())
        CurrentHost().DeliverKey(hwnd, DispatchedMessageTime());
      return 0;
    case WM_PAINT:
      // Nobody painted: consider the window valid so it is not asked again.
      window->needsPaint = false;
      return 0;
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_ERASEBKGND: return 1;
    default: return 0;
  }
}
