// Menu templates: registered by number, loaded as a new menu each time.
#include <map>

#include "core/menus/menu_table.h"

namespace platform {
namespace {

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
