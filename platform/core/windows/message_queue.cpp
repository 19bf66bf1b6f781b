// Sending, posting and the message queue.
#include <deque>

#include "core/host.h"
#include "core/menus/menu_model.h"
#include "core/windows/message_queue.h"
#include "core/windows/window_table.h"

using namespace platform;

namespace {

struct MessageQueue {
  std::deque<MSG> posted;
  bool quitPending = false;
  int quitCode = 0;
  DWORD clock = 0;
  DWORD dispatchedTime = 0;  // of the message DispatchMessage is handing out
};

MessageQueue& Queue() {
  static MessageQueue queue;
  return queue;
}

bool Matches(const MSG& msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (hwnd && msg.hwnd != hwnd) return false;
  if (filterMin == 0 && filterMax == 0) return true;
  return msg.message >= filterMin && msg.message <= filterMax;
}

// A window is on screen when it and every window above it are visible.
bool IsShown(HWND hwnd) {
  for (Window* window = FindWindowRecord(hwnd); window; window = FindWindowRecord(window->parent))
    if (!window->visible) return false;
  return true;
}

// The first visible window waiting for a repaint, parents before children
// so that a parent's background never lands over a freshly painted child.
HWND NextWindowToPaint(HWND filter) {
  for (HWND hwnd : AllWindows()) {
    Window* window = FindWindowRecord(hwnd);
    if (!window->needsPaint || !IsShown(hwnd)) continue;
    if (filter && hwnd != filter) continue;
    return hwnd;
  }
  return 0;
}

bool TakePostedMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, bool remove) {
  auto& posted = Queue().posted;
  for (auto it = posted.begin(); it != posted.end(); ++it) {
    if (!Matches(*it, hwnd, filterMin, filterMax)) continue;
    *msg = *it;
    if (remove) posted.erase(it);
    return true;
  }
  return false;
}

// Looks for the next message without waiting: posted messages, then the
// quit request, then repaints.
bool NextMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, bool remove) {
  if (TakePostedMessage(msg, hwnd, filterMin, filterMax, remove)) return true;
  auto& queue = Queue();
  if (queue.quitPending) {
    *msg = MSG{0, WM_QUIT, static_cast<WPARAM>(queue.quitCode), 0, queue.clock, {0, 0}};
    if (remove) queue.quitPending = false;
    return true;
  }
  if (HWND paint = NextWindowToPaint(hwnd)) {
    *msg = MSG{paint, WM_PAINT, 0, 0, queue.clock, {0, 0}};
    return true;
  }
  return false;
}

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

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindowRecord(hwnd);
  if (!window || !window->proc) return 0;
  return window->proc(hwnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (hwnd && !FindWindowRecord(hwnd)) return FALSE;
  auto& queue = Queue();
  queue.posted.push_back(MSG{hwnd, message, wParam, lParam, ++queue.clock, {0, 0}});
  return TRUE;
}

namespace platform {

DWORD PostInputMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return PostMessage(hwnd, message, wParam, lParam) ? Queue().clock : 0;
}

DWORD DispatchedMessageTime() { return Queue().dispatchedTime; }

}  // namespace platform

void PostQuitMessage(int exitCode) {
  Queue().quitPending = true;
  Queue().quitCode = exitCode;
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
  if (!msg) return FALSE;
  return NextMessage(msg, hwnd, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (!msg) return FALSE;
  while (!NextMessage(msg, hwnd, filterMin, filterMax, true)) {
    if (!CurrentHost().WaitForInput()) {
      *msg = MSG{0, WM_QUIT, 0, 0, Queue().clock, {0, 0}};
      return FALSE;
    }
  }
  return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL TranslateMessage(const MSG*) {
  // Characters are delivered by the host together with the key that made
  // them, so there is nothing to translate here.
  return FALSE;
}

LONG DispatchMessage(const MSG* msg) {
  if (!msg || !msg->hwnd) return 0;
  DWORD& dispatched = Queue().dispatchedTime;
  DWORD outer = dispatched;
  dispatched = msg->time;
  LONG result = SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
  dispatched = outer;
  return result;
}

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
      if (window->windowClass->isStandard && Queue().dispatchedTime)
        CurrentHost().DeliverKey(hwnd, Queue().dispatchedTime);
      return 0;
    case WM_PAINT:
      // Nobody painted: consider the window valid so it is not asked again.
      window->needsPaint = false;
      return 0;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    default:
      return 0;
  }
}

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
