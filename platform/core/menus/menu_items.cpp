// The items of a menu: reading, checking, enabling, appending and
// modifying them, and telling the host when a window shows the change.
#include "core/host.h"
#include "core/menus/menu_table.h"
#include "core/windows/window_table.h"
#include "win16/accessibility.h"

namespace platform {
namespace {

// True at the first match on any level, so TellWindowsShowing notifies a window once per change
// even when the menu hangs in its bar at several places. A handle without a live menu ends that
// branch.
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

// By command, pop-ups and separators are never the result; by position they are, and only the
// menu's own items count. The pointer goes into the menu's item vector, so it holds only until
// items are added there or the menu is destroyed.
MenuItem* FindItem(HMENU menu, UINT item, UINT flags) {
  Menu* record = FindMutableMenu(menu);
  if (!record) return nullptr;
  if (!(flags & MF_BYPOSITION)) return FindCommandItem(*record, item);
  return item < record->items.size() ? &record->items[item] : nullptr;
}

}  // namespace
}  // namespace platform

using namespace platform;

HMENU GetSubMenu(HMENU menu, int position) {
  // The sign is tested before the cast, which would turn -1 into a large position.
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
  // Only the check bit is taken from flags, so MF_BYPOSITION never reaches the stored item.
  found->flags = static_cast<UINT>((found->flags & ~MF_CHECKED) | (flags & MF_CHECKED));
  TellWindowsShowing(menu);
  return previous;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  MenuItem* found = FindItem(menu, item, flags);
  if (!found) return -1;
  // Both bits are replaced together: flags with neither of them enables the item again.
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
  // A pop-up packs its item count above the low flag byte: 5 items with flags 0x10 give 0x0510.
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

// The same flags steer the search and describe the new item. The item is replaced whole, so a
// check mark, grey state or accessible name it had is not carried over.
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT newId, LPCSTR newItem) {
  MenuItem* found = FindItem(menu, position, flags);
  std::optional<MenuItem> item = MakeItem(flags, newId, newItem);
  if (!found || !item) return FALSE;
  // The pop-up an item loses goes with it.
  HMENU lostPopup = found->popup != item->popup ? found->popup : 0;
  *found = std::move(*item);
  // A pop-up passed in again as newId is not lost and stays alive.
  if (lostPopup) DestroyMenu(lostPopup);
  TellWindowsShowing(menu);
  return TRUE;
}

void SetMenuItemAccessibleName(HMENU menu, UINT command, LPCSTR name) {
  Menu* record = platform::FindMutableMenu(menu);
  if (!record) return;
  // Looks at this menu's own items only, without going into pop-ups; a null name clears the stored
  // one.
  for (platform::MenuItem& item : record->items)
    if (item.id == command && !(item.flags & MF_POPUP)) item.accessibleName = name ? name : "";
}
