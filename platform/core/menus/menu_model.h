// The core's menus: the items of every menu handle, which the host reads to
// show a window's menu bar and its pop-ups, and the rules of showing them
// that do not depend on a toolkit: how an item's text reads, which item a
// mnemonic letter opens, how the bar falls into rows and groups, and what
// choosing an item does. Only the platform layer (core and host) includes
// this header; the program uses win16/menu.h.
//
// Every change to a menu that hangs in a window's menu bar, directly or as
// a pop-up of it, tells the host with MenuBarChanged(window), as do SetMenu
// and DrawMenuBar.
#pragma once

#include <string>
#include <vector>

#include "win16/menu.h"

namespace platform {

struct MenuItem {
  // Any of MF_POPUP, MF_SEPARATOR, MF_BITMAP, MF_CHECKED, MF_GRAYED,
  // MF_DISABLED, MF_MENUBREAK, MF_MENUBARBREAK and MF_HELP; never MF_END or
  // MF_BYPOSITION. An item that is MF_DISABLED but not MF_GRAYED looks
  // enabled and cannot be chosen.
  UINT flags = 0;
  UINT id = 0;                 // the command; 0 for pop-ups and separators
  std::string text;            // Shift-JIS with its mnemonic marks; empty for bitmaps and separators
  HBITMAP bitmap = 0;          // MF_BITMAP items: drawn at its own size
  HMENU popup = 0;             // MF_POPUP items
  std::string accessibleName;  // Shift-JIS; what a bitmap item shows, for a screen reader
};

struct Menu {
  std::vector<MenuItem> items;
};

// nullptr for a handle that is no live menu.
const Menu* FindMenu(HMENU menu);

// An item's text as it is shown. "&X" shows X and makes it the mnemonic
// ("&&" shows one "&"). The Japanese pair 0x1E X 0x1F k (a Latin letter,
// then a half-width kana letter) shows X alone, which is the active
// mnemonic: "ファイル(" 0x1E "F" 0x1F "ﾌ)" shows "ファイル(F)".
struct MenuLabel {
  std::string text;        // Shift-JIS, without the marks
  int mnemonicIndex = -1;  // byte offset of the mnemonic letter in text, -1 for none
};
MenuLabel ShownMenuLabel(const std::string& text);

// The position of the first item of the menu whose mnemonic is the letter,
// ASCII case ignored; -1 for none. Pop-ups count like commands.
int FindMenuMnemonic(HMENU menu, char letter);

// The menu bar as rows of item positions. A row breaks before an item
// with MF_MENUBREAK or MF_MENUBARBREAK; within a row the first MF_HELP item
// and every item after it form the group at the right end.
struct MenuBarRow {
  std::vector<int> left;
  std::vector<int> right;
};
std::vector<MenuBarRow> MenuBarRows(HMENU menu);

// The user chose an item: a command item that is neither disabled nor grey
// posts WM_COMMAND (wParam = its id, lParam = 0) to hwnd and gives true.
// Pop-ups, separators, disabled items and bad positions give false.
bool ChooseMenuItem(HWND hwnd, HMENU menu, int position);

}  // namespace platform
