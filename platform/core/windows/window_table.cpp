// The table of live windows behind the 16-bit handles.
#include "core/windows/window_table.h"

namespace platform {
namespace {

// Slot i holds the window with handle i + 1; freed slots are reused.
std::vector<std::unique_ptr<Window>>& Slots() {
  static std::vector<std::unique_ptr<Window>> slots;
  return slots;
}

}  // namespace

Window* FindWindowRecord(HWND hwnd) {
  auto& slots = Slots();
  if (hwnd == 0 || hwnd > slots.size()) return nullptr;
  return slots[hwnd - 1].get();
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

HWND AddWindowRecord(std::unique_ptr<Window> window) {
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

void RemoveWindowRecord(HWND hwnd) { Slots()[hwnd - 1].reset(); }

}  // namespace platform
