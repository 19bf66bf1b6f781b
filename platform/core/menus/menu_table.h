// The live menus behind the menu handles, as the files of menus/ share
// them: a menu to change, a new one, and an item made from the arguments
// of AppendMenu, ModifyMenu or a template entry. Only the platform layer
// includes this header.
#pragma once

#include <optional>

#include "core/menus/menu_model.h"

namespace platform {

// nullptr for a handle that is no live menu.
Menu* FindMutableMenu(HMENU menu);
// A new empty menu; 0 when every handle is taken.
HMENU AddMenu();
// Nothing for a pop-up item whose menu does not exist.
std::optional<MenuItem> MakeItem(UINT flags, UINT newId, LPCSTR newItem);

}  // namespace platform
