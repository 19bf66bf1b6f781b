// The main window's menu bar (kMainMenuId): the drop-down menus ファイル,
// 性別 and ヘルプ, then two one-space items, the second of which starts the
// group at the right end of the bar where the start-up adds the legend.
#pragma once

#include "resources/resource_ids.h"
#include "win16.h"

namespace kavo {

inline constexpr int kMainMenuItemCount = 25;
// The template, level by level as a menu resource holds it.
extern const MenuTemplateItem kMainMenu[kMainMenuItemCount];

void RegisterMainMenu();

}  // namespace kavo
