// Menu handles: making, finding and destroying menus.
#include "core/menus/menu_table.h"

#include <map>

namespace platform {
namespace {

struct MenuTable {
  std::map<HMENU, Menu> menus;
  HMENU lastHandle = 0;
};

MenuTable& Menus() {
  static MenuTable table;
  return table;
}

}  // namespace

Menu* FindMutableMenu(HMENU menu) {
  auto& menus = Menus().menus;
  auto found = menus.find(menu);
  return found == menus.end() ? nullptr : &found->second;
}

const Menu* FindMenu(HMENU menu) { return FindMutableMenu(menu); }

// Handles are handed out in turn and skip live ones, so that a destroyed
// menu's handle is not soon mistaken for a new menu.
HMENU AddMenu() {
  auto& table = Menus();
  if (table.menus.size() >= 0xFFFF) return 0;
  do {
    table.lastHandle = static_cast<HMENU>(table.lastHandle == 0xFFFF ? 1 : table.lastHandle + 1);
  } while (table.menus.count(table.lastHandle));
  table.menus[table.lastHandle] = Menu{};
  return table.lastHandle;
}

std::optional<MenuItem> MakeItem(UINT flags, UINT newId, LPCSTR newItem) {
  MenuItem item;
  item.flags = flags & ~(MF_BYPOSITION | MF_END);
  if (flags & MF_POPUP) {
    if (!FindMenu(newId)) return std::nullopt;
    item.popup = newId;
  } else if (!(flags & MF_SEPARATOR)) {
    item.id = newId;
  }
  if (flags & MF_BITMAP)
    item.bitmap = static_cast<HBITMAP>(reinterpret_cast<uintptr_t>(newItem));
  else if (!(flags & MF_SEPARATOR) && newItem)
    item.text = newItem;
  return item;
}

}  // namespace platform

using namespace platform;

HMENU CreateMenu() { return AddMenu(); }

BOOL DestroyMenu(HMENU menu) {
  Menu* record = FindMutableMenu(menu);
  if (!record) return FALSE;
  std::vector<MenuItem> items = std::move(record->items);
  Menus().menus.erase(menu);
  for (const MenuItem& item : items)
    if (item.popup) DestroyMenu(item.popup);
  return TRUE;
}
