// Sending, posting and the message queue: PostMessage, GetMessage,
// PeekMessage, DispatchMessage and the input the host posts.
#include "core/windows/message_queue.h"

#include <deque>

#include "core/host.h"
#include "core/windows/invalidation.h"
#include "core/windows/window_table.h"
#include "win16/menu.h"

using namespace platform;

namespace {

// All queue state is in one place. Quit is a flag, not a queued message, so posted messages come
// out before it. The clock counts posts and tells no time of day: it rises before each stamp, so
// the first message gets 1.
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

// A zero window or a 0, 0 range lets everything through; otherwise both ends count, so 256 to 264
// takes 256 and 264 too.
bool Matches(const MSG& msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (hwnd && msg.hwnd != hwnd) return false;
  if (filterMin == 0 && filterMax == 0) return true;
  return msg.message >= filterMin && msg.message <= filterMax;
}

bool TakePostedMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, bool remove) {
  auto& posted = Queue().posted;
  for (auto it = posted.begin(); it != posted.end(); ++it) {
    if (!Matches(*it, hwnd, filterMin, filterMax)) continue;
    *msg = *it;
    // Erasing invalidates the iterator, so the message is copied first and the loop left at once.
    // Messages passed over keep their order.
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
  // The remove flag plays no part here: the window's needsPaint mark stays set, and the window is
  // offered again until its painting clears the mark.
  if (HWND paint = NextWindowToPaint(hwnd)) {
    *msg = MSG{paint, WM_PAINT, 0, 0, queue.clock, {0, 0}};
    return true;
  }
  return false;
}

}  // namespace

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Calls the procedure directly, past the queue. It may destroy the window, so the record is not
  // touched after the call.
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
  // PostMessage has just advanced the clock, so its value is this message's stamp; 0 means the
  // window does not exist.
  return PostMessage(hwnd, message, wParam, lParam) ? Queue().clock : 0;
}

bool MenuKeyWaiting() {
  for (const MSG& msg : Queue().posted)
    if (msg.message == WM_SYSKEYDOWN && msg.wParam != VK_SHIFT && msg.wParam != VK_CONTROL && msg.wParam != VK_MENU)
      return true;
  return false;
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
  // Each wake-up searches the queue afresh, since the input that arrived may not match the filter.
  // A host with no more input ends the loop like a quit with code 0.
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
  // A window procedure may run a message loop of its own. If message 7 dispatches message 9 inside
  // it, the stamp goes back to 7 afterwards.
  DWORD outer = dispatched;
  dispatched = msg->time;
  LONG result = SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
  dispatched = outer;
  return result;
}
