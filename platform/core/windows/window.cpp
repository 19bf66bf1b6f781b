// Window classes, the window table, window state and focus.
#include <algorithm>
#include <cstring>
#include <map>

#include "core/controls/standard_classes.h"
#include "core/host.h"
#include "core/windows/window_table.h"
#include "win16/menu.h"

namespace platform {
namespace {

struct ClassRegistry {
  std::map<std::string, WindowClassRecord> byName;
  bool standardRegistered = false;
};

ClassRegistry& Classes() {
  static ClassRegistry registry;
  if (!registry.standardRegistered) {
    registry.standardRegistered = true;
    RegisterStandardClasses();
  }
  return registry;
}

// Slot i holds the window with handle i + 1; freed slots are reused.
std::vector<std::unique_ptr<Window>>& Slots() {
  static std::vector<std::unique_ptr<Window>> slots;
  return slots;
}

struct FocusState {
  HWND focus = 0;
};
FocusState focusState;

std::map<HWND, FrameMetrics>& Frames() {
  static std::map<HWND, FrameMetrics> frames;
  return frames;
}

HWND AllocateHandle(std::unique_ptr<Window> window) {
  auto& slots = Slots();
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i]) {
      window->handle = static_cast<HWND>(i + 1);
      slots[i] = std::move(window);
      return static_cast<HWND>(i + 1);
    }
  }
  if (slots.size() >= 0xFFFE) return 0;
  window->handle = static_cast<HWND>(slots.size() + 1);
  slots.push_back(std::move(window));
  return static_cast<HWND>(slots.size());
}

void UpdateClientSize(Window& window) {
  FrameMetrics frame = window.style & WS_CHILD ? FrameMetrics{} : Frames()[window.handle];
  window.clientWidth = std::max(0, window.width - frame.left - frame.right);
  window.clientHeight = std::max(0, window.height - frame.top - frame.bottom);
  if (!window.windowClass->isStandard) window.surface.Resize(window.clientWidth, window.clientHeight);
}

// A window that appears needs painting, and so do its children.
void InvalidateTree(HWND hwnd) {
  InvalidateRect(hwnd, nullptr, TRUE);
  for (HWND child : ChildrenOf(hwnd)) InvalidateTree(child);
}

}  // namespace

Window* FindWindowRecord(HWND hwnd) {
  auto& slots = Slots();
  if (hwnd == 0 || hwnd > slots.size()) return nullptr;
  return slots[hwnd - 1].get();
}

const WindowClassRecord* FindClassRecord(const char* name) {
  if (!name) return nullptr;
  auto& byName = Classes().byName;
  auto found = byName.find(name);
  return found == byName.end() ? nullptr : &found->second;
}

std::vector<HWND> AllWindows() {
  std::vector<HWND> handles;
  for (auto& slot : Slots())
    if (slot) handles.push_back(slot->handle);
  return handles;
}

std::vector<HWND> ChildrenOf(HWND parent) {
  std::vector<HWND> children;
  for (auto& slot : Slots())
    if (slot && slot->parent == parent && parent != 0) children.push_back(slot->handle);
  return children;
}

void SetFrameMetrics(HWND hwnd, FrameMetrics metrics) {
  Frames()[hwnd] = metrics;
  if (Window* window = FindWindowRecord(hwnd)) UpdateClientSize(*window);
}

void RegisterStandardClass(const char* name, WNDPROC proc) {
  WindowClassRecord record;
  record.name = name;
  record.proc = proc;
  record.isStandard = true;
  Classes().byName[name] = record;
}

}  // namespace platform

using namespace platform;

ATOM RegisterClass(const WNDCLASS* windowClass) {
  if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc) return 0;
  auto& byName = Classes().byName;
  if (byName.count(windowClass->lpszClassName)) return 0;
  WindowClassRecord record;
  record.name = windowClass->lpszClassName;
  record.proc = windowClass->lpfnWndProc;
  record.style = windowClass->style;
  record.instance = windowClass->hInstance;
  record.icon = windowClass->hIcon;
  record.cursor = windowClass->hCursor;
  record.background = windowClass->hbrBackground;
  byName[record.name] = record;
  return static_cast<ATOM>(byName.size());
}

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
  constexpr HCURSOR kArrow = 1;
  return instance == 0 && name == IDC_ARROW ? kArrow : 0;
}

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menu, HINSTANCE instance, void*) {
  const WindowClassRecord* windowClass = FindClassRecord(className);
  if (!windowClass) return 0;
  if ((style & WS_CHILD) && !FindWindowRecord(parent)) return 0;
  auto record = std::make_unique<Window>();
  record->windowClass = windowClass;
  record->proc = windowClass->proc;
  record->parent = parent;
  record->style = style;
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
  HWND hwnd = AllocateHandle(std::move(record));
  if (!hwnd) return 0;
  Window* window = FindWindowRecord(hwnd);
  UpdateClientSize(*window);
  CurrentHost().WindowCreated(hwnd);
  if (SendMessage(hwnd, WM_CREATE, 0, 0) == -1) {
    DestroyWindow(hwnd);
    return 0;
  }
  if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  return hwnd;
}

BOOL DestroyWindow(HWND hwnd) {
  Window* window = FindWindowRecord(hwnd);
  if (!window) return FALSE;
  SendMessage(hwnd, WM_DESTROY, 0, 0);
  for (HWND child : ChildrenOf(hwnd)) DestroyWindow(child);
  if (focusState.focus == hwnd) focusState.focus = 0;
  CurrentHost().WindowDestroyed(hwnd);
  // A menu bar lives and dies with its window.
  if (window->menu) DestroyMenu(window->menu);
  Frames().erase(hwnd);
  Slots()[hwnd - 1].reset();
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return FindWindowRecord(hwnd) ? TRUE : FALSE; }

HWND GetParent(HWND hwnd) {
  Window* window = FindWindowRecord(hwnd);
  return window ? window->parent : 0;
}

HWND GetDlgItem(HWND parent, int id) {
  for (HWND child : ChildrenOf(parent))
    if (FindWindowRecord(child)->id == static_cast<WORD>(id)) return child;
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
  int length = std::min<int>(static_cast<int>(window->text.size()), bufferSize - 1);
  std::memcpy(buffer, window->text.data(), static_cast<size_t>(length));
  buffer[length] = '\0';
  return length;
}

void GetClientRect(HWND hwnd, RECT* rect) {
  Window* window = FindWindowRecord(hwnd);
  if (!rect) return;
  *rect = RECT{0, 0, 0, 0};
  if (!window) return;
  rect->right = static_cast<int16_t>(window->clientWidth);
  rect->bottom = static_cast<int16_t>(window->clientHeight);
}

void GetWindowRect(HWND hwnd, RECT* rect) {
  Window* window = FindWindowRecord(hwnd);
  if (!rect) return;
  *rect = RECT{0, 0, 0, 0};
  if (!window) return;
  *rect = RECT{static_cast<int16_t>(window->x), static_cast<int16_t>(window->y),
               static_cast<int16_t>(window->x + window->width), static_cast<int16_t>(window->y + window->height)};
}

void MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  Window* window = FindWindowRecord(hwnd);
  if (!window) return;
  window->x = x;
  window->y = y;
  window->width = std::max(0, width);
  window->height = std::max(0, height);
  UpdateClientSize(*window);
  CurrentHost().GeometryChanged(hwnd);
  if (repaint) InvalidateRect(hwnd, nullptr, TRUE);
}

BOOL ShowWindow(HWND hwnd, int command) {
  Window* window = FindWindowRecord(hwnd);
  if (!window) return FALSE;
  BOOL wasVisible = window->visible ? TRUE : FALSE;
  window->visible = command != SW_HIDE;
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
  BOOL wasDisabled = window->enabled ? FALSE : TRUE;
  window->enabled = enable != FALSE;
  CurrentHost().ControlChanged(hwnd);
  return wasDisabled;
}

HWND SetFocus(HWND hwnd) {
  HWND previous = focusState.focus;
  if (hwnd != 0 && !FindWindowRecord(hwnd)) return previous;
  if (hwnd == previous) return previous;
  focusState.focus = hwnd;
  if (previous && FindWindowRecord(previous)) SendMessage(previous, WM_KILLFOCUS, hwnd, 0);
  if (hwnd) {
    CurrentHost().FocusChanged(hwnd);
    SendMessage(hwnd, WM_SETFOCUS, previous, 0);
  }
  return previous;
}

HWND GetFocus() { return focusState.focus; }
