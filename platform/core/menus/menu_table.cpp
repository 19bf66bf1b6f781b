// Menu handles, their items and the calls that change them.
#include "core/menus/menu_model.h"

#include <map>
#include <optional>

#include "core/host.h"
#include "core/windows/window_table.h"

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

Menu* FindMutableMenu(HMENU menu) {
  auto& menus = Menus().menus;
  auto found = menus.find(menu);
  return found == menus.end() ? nullptr : &found->second;
}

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

bool HangsIn(HMENU bar, HMENU menu) {
  if (bar == menu) return true;
  const Menu* record = FindMenu(bar);
  if (!record) return false;
  for (const MenuItem& item : record->items)
    if (item.popup && HangsIn(item.popup, menu)) return true;
  return false;
}

void TellWindowsShowing(HMENU menu) {
  for (HWND hwnd : AllWindows()) {
    Window* window = FindWindowRecord(hwnd);
    if (window->menu && HangsIn(window->menu, menu)) CurrentHost().MenuBarChanged(hwnd);
  }
}

// By command the search goes depth first through the pop-ups, in order.
MenuItem* FindCommandItem(Menu& menu, UINT id) {
  for (MenuItem& item : menu.items) {
    if (item.popup) {
      if (Menu* popup = FindMutableMenu(item.popup))
        if (MenuItem* found = FindCommandItem(*popup, id)) return found;
    } else if (!(item.flags & MF_SEPARATOR) && item.id == id) {
      return &item;
    }
  }
  return nullptr;
}

MenuItem* FindItem(HMENU menu, UINT item, UINT flags) {
  Menu* record = FindMutableMenu(menu);
  if (!record) return nullptr;
  if (!(flags & MF_BYPOSITION)) return FindCommandItem(*record, item);
  return item < record->items.size() ? &record->items[item] : nullptr;
}

// The item AppendMenu and ModifyMenu describe by their arguments.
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

struct MenuTemplate {
  const MenuTemplateItem* items;
  int count;
};

std::map<WORD, MenuTemplate>& Templates() {
  static std::map<WORD, MenuTemplate> templates;
  return templates;
}

// Reads one level of a template into menu, up to its item with MF_END;
// false when the items run out first.
bool ReadLevel(const MenuTemplate& source, int& next, HMENU menu) {
  while (next < source.count) {
    const MenuTemplateItem& entry = source.items[next++];
    HMENU popup = 0;
    if (entry.flags & MF_POPUP) {
      popup = AddMenu();
      if (!popup) return false;
      if (!ReadLevel(source, next, popup)) {
        DestroyMenu(popup);
        return false;
      }
    }
    std::optional<MenuItem> item = MakeItem(entry.flags, popup ? popup : entry.id, entry.text);
    FindMutableMenu(menu)->items.push_back(std::move(*item));
    if (entry.flags & MF_END) return true;
  }
  return false;
}

}  // namespace

const Menu* FindMenu(HMENU menu) { return FindMutableMenu(menu); }

}  // namespace platform

using namespace platform;

void RegisterMenuTemplate(WORD resourceId, const MenuTemplateItem* items, int count) {
  if (items && count > 0) Templates()[resourceId] = MenuTemplate{items, count};
}

HMENU LoadMenu(HINSTANCE instance, LPCSTR name) {
  if (instance == 0 || !IS_INTRESOURCE(name)) return 0;
  auto found = Templates().find(static_cast<WORD>(reinterpret_cast<uintptr_t>(name)));
  if (found == Templates().end()) return 0;
  HMENU menu = AddMenu();
  int next = 0;
  if (!menu || !ReadLevel(found->second, next, menu) || next != found->second.count) {
    DestroyMenu(menu);
    return 0;
  }
  return menu;
}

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

HMENU GetMenu(HWND hwnd) {
  Window* window = FindWindowRecord(hwnd);
  return window ? window->menu : 0;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
  Window* window = FindWindowRecord(hwnd);
  if (!window || (window->style & WS_CHILD) || (menu && !FindMenu(menu))) return FALSE;
  window->menu = menu;
  CurrentHost().MenuBarChanged(hwnd);
  return TRUE;
}

HMENU GetSubMenu(HMENU menu, int position) {
  MenuItem* item = position < 0 ? nullptr : FindItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
  return item ? item->popup : 0;
}

int GetMenuItemCount(HMENU menu) {
  const Menu* record = FindMenu(menu);
  return record ? static_cast<int>(record->items.size()) : -1;
}

int CheckMenuItem(HMENU menu, UINT item, UINT flags) {
  MenuItem* found = FindItem(menu, item, flags);
  if (!found) return -1;
  int previous = found->flags & MF_CHECKED;
  found->flags = static_cast<UINT>((found->flags & ~MF_CHECKED) | (flags & MF_CHECKED));
  TellWindowsShowing(menu);
  return previous;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  MenuItem* found = FindItem(menu, item, flags);
  if (!found) return -1;
  constexpr UINT kState = MF_GRAYED | MF_DISABLED;
  BOOL previous = static_cast<BOOL>(found->flags & kState);
  found->flags = static_cast<UINT>((found->flags & ~kState) | (flags & kState));
  TellWindowsShowing(menu);
  return previous;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  MenuItem* found = FindItem(menu, item, flags);
  if (!found) return static_cast<UINT>(-1);
  if (!found->popup) return found->flags;
  return static_cast<UINT>(GetMenuItemCount(found->popup) << 8 | (found->flags & 0xFF));
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT newId, LPCSTR newItem) {
  Menu* record = FindMutableMenu(menu);
  std::optional<MenuItem> item = MakeItem(flags, newId, newItem);
  if (!record || !item) return FALSE;
  record->items.push_back(std::move(*item));
  TellWindowsShowing(menu);
  return TRUE;
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT newId, LPCSTR newItem) {
  MenuItem* found = FindItem(menu, position, flags);
  std::optional<MenuItem> item = MakeItem(flags, newId, newItem);
  if (!found || !item) return FALSE;
  // The pop-up an item loses goes with it.
  HMENU lostPopup = found->popup != item->popup ? found->popup : 0;
  *found = std::move(*item);
  if (lostPopup) DestroyMenu(lostPopup);
  TellWindowsShowing(menu);
  return TRUE;
}

void DrawMenuBar(HWND hwnd) {
  if (GetMenu(hwnd)) CurrentHost().MenuBarChanged(hwnd);
}
