// Making and destroying windows, and the state the program reads and sets
// on them: parent, id, text, visibility and whether they are enabled.
#include <algorithm>
#include <cstring>

#include "core/host.h"
#include "core/windows/focus.h"
#include "core/windows/window_geometry.h"
#include "core/windows/window_table.h"
#include "win16/menu.h"

namespace platform {
namespace {

// A window that appears needs painting, and so do its children.
void InvalidateTree(HWND hwnd) {
  // Hidden children are marked too; NextWindowToPaint passes them over until they are shown.
  InvalidateRect(hwnd, nullptr, TRUE);
  for (HWND child : ChildrenOf(hwnd)) InvalidateTree(child);
}

}  // namespace
}  // namespace platform

using namespace platform;

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height, HWND parent,
                  HMENU menu, HINSTANCE instance, void*) {
  const WindowClassRecord* windowClass = FindClassRecord(className);
  if (!windowClass) return 0;
  if ((style & WS_CHILD) && !FindWindowRecord(parent)) return 0;
  auto record = std::make_unique<Window>();
  record->windowClass = windowClass;
  record->proc = windowClass->proc;
  record->parent = parent;
  record->style = style;
  // The menu argument has two meanings: a child window's control id, or the menu bar of any other
  // window, which DestroyWindow later destroys with it.
  if (style & WS_CHILD)
    record->id = menu;
  else
    record->menu = menu;
  record->instance = instance;
  record->text = windowName ? windowName : "";
  record->x = x;
  record->y = y;
  record->width = std::max(0, width);
  record->height = std::max(0, height);
  // The table takes ownership here and assigns the handle, so the record is looked up again by
  // that handle.
  HWND hwnd = AddWindowRecord(std::move(record));
  if (!hwnd) return 0;
  Window* window = FindWindowRecord(hwnd);
  // The client size and the host's side are set up before WM_CREATE, whose handler may already use
  // the window or create children in it.
  UpdateClientSize(*window);
  CurrentHost().WindowCreated(hwnd);
  // A procedure that answers -1 refuses the window. It is then torn down in full, WM_DESTROY
  // included, and the caller gets 0.
  if (SendMessage(hwnd, WM_CREATE, 0, 0) == -1) {
    DestroyWindow(hwnd);
    return 0;
  }
  // Until this call the window counts as hidden, even though its style already has WS_VISIBLE.
  if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  return hwnd;
}

BOOL DestroyWindow(HWND hwnd) {
  Window* window = FindWindowRecord(hwnd);
  if (!window) return FALSE;
  // The parent hears WM_DESTROY first, while its children still exist. The list of children is
  // taken afterwards and is a copy, so the recursive calls can remove records while it is walked.
  SendMessage(hwnd, WM_DESTROY, 0, 0);
  for (HWND child : ChildrenOf(hwnd)) DestroyWindow(child);
  DropFocus(hwnd);
  CurrentHost().WindowDestroyed(hwnd);
  // A menu bar lives and dies with its window.
  if (window->menu) DestroyMenu(window->menu);
  ForgetFrameMetrics(hwnd);
  // This comes last because it frees the record: the steps above still look the window up by its
  // handle or read its menu.
  RemoveWindowRecord(hwnd);
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return FindWindowRecord(hwnd) ? TRUE : FALSE; }

HWND GetParent(HWND hwnd) {
  Window* window = FindWindowRecord(hwnd);
  return window ? window->parent : 0;
}

HWND GetDlgItem(HWND parent, int id) {
  // Searches direct children only, and the first created wins when ids repeat. The id is cut to 16
  // bits as the stored one is, so -1 finds 65535.
  for (HWND child : ChildrenOf(parent))
    if (FindWindowRecord(child)->id == static_cast<WORD>(id)) return child;
  return 0;
}

HWND GetWindow(HWND hwnd, UINT relation) {
  const Window* window = FindWindowRecord(hwnd);
  if (!window) return 0;
  if (relation == GW_CHILD) {
    std::vector<HWND> children = ChildrenOf(hwnd);
    return children.empty() ? 0 : children.front();
  }
  if (relation != GW_HWNDNEXT) return 0;
  // Siblings follow creation order: with 3, 5 and 8, the one after 5 is 8, and after 8 comes 0. A
  // window without a parent has no sibling list and also gets 0.
  std::vector<HWND> siblings = ChildrenOf(window->parent);
  for (size_t i = 0; i + 1 < siblings.size(); ++i)
    if (siblings[i] == hwnd) return siblings[i + 1];
  return 0;
}

int GetDlgCtrlID(HWND hwnd) {
  Window* window = FindWindowRecord(hwnd);
  return window ? window->id : 0;
}

void SetWindowText(HWND hwnd, LPCSTR text) {
  Window* window = FindWindowRecord(hwnd);
  if (!window) return;
  window->text = text ? text : "";
  CurrentHost().TextChanged(hwnd);
}

int GetWindowText(HWND hwnd, char* buffer, int bufferSize) {
  Window* window = FindWindowRecord(hwnd);
  if (!window || !buffer || bufferSize <= 0) return 0;
  // Lengths are in bytes, with one kept for the terminator: 8 bytes of text in a buffer of 5 give
  // 4 bytes and a return value of 4.
  int length = std::min<int>(static_cast<int>(window->text.size()), bufferSize - 1);
  std::memcpy(buffer, window->text.data(), static_cast<size_t>(length));
  buffer[length] = '\0';
  return length;
}

BOOL ShowWindow(HWND hwnd, int command) {
  Window* window = FindWindowRecord(hwnd);
  if (!window) return FALSE;
  // The result is the visibility before the call, so it is read before the change.
  BOOL wasVisible = window->visible ? TRUE : FALSE;
  window->visible = command != SW_HIDE;
  // Every other command, SW_HIDE included, ends the minimised state.
  window->minimized = command == SW_SHOWMINIMIZED;
  if (window->visible) {
    window->style |= WS_VISIBLE;
    InvalidateTree(hwnd);
  } else {
    window->style &= ~WS_VISIBLE;
  }
  CurrentHost().VisibilityChanged(hwnd);
  return wasVisible;
}

BOOL IsIconic(HWND hwnd) {
  Window* window = FindWindowRecord(hwnd);
  return window && window->minimized ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* window = FindWindowRecord(hwnd);
  if (!window) return FALSE;
  // The result tells whether the window was disabled before the call, not whether the call
  // succeeded.
  BOOL wasDisabled = window->enabled ? FALSE : TRUE;
  window->enabled = enable != FALSE;
  CurrentHost().ControlChanged(hwnd);
  return wasDisabled;
}
