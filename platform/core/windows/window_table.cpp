// The table of live windows behind the 16-bit handles.
#include "core/windows/window_table.h"

namespace platform {
namespace {

struct WindowTable {
  // Slot i holds the window with handle i + 1; freed slots are reused.
  std::vector<std::unique_ptr<Window>> slots;
  // The live handles in creation order, which reused slots do not keep.
  std::vector<HWND> created;
};

WindowTable& Table() {
  static WindowTable table;
  return table;
}

HWND Place(std::unique_ptr<Window> window, size_t slot) {
  auto& table = Table();
  const HWND hwnd = static_cast<HWND>(slot + 1);
  window->handle = hwnd;
  if (slot == table.slots.size())
    table.slots.push_back(std::move(window));
  else
    table.slots[slot] = std::move(window);
  table.created.push_back(hwnd);
  return hwnd;
}

}  // namespace

Window* FindWindowRecord(HWND hwnd) {
  auto& slots = Table().slots;
  if (hwnd == 0 || hwnd > slots.size()) return nullptr;
  return slots[hwnd - 1].get();
}

std::vector<HWND> AllWindows() { return Table().created; }

std::vector<HWND> ChildrenOf(HWND parent) {
  std::vector<HWND> children;
  if (parent == 0) return children;
  for (HWND hwnd : Table().created)
    if (FindWindowRecord(hwnd)->parent == parent) children.push_back(hwnd);
  return children;
}

HWND AddWindowRecord(std::unique_ptr<Window> window) {
  auto& slots = Table().slots;
  for (size_t i = 0; i < slots.size(); ++i)
    if (!slots[i]) return Place(std::move(window), i);
  if (slots.size() >= 0xFFFE) return 0;
  return Place(std::move(window), slots.size());
}

void RemoveWindowRecord(HWND hwnd) {
  auto& table = Table();
  table.slots[hwnd - 1].reset();
  std::erase(table.created, hwnd);
}

}  // namespace platform
