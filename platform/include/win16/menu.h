// Menus, accelerator tables and the keyboard state.
//
// Menus are built from constant templates that resources/ registers by
// number: a flat list of items in which MF_POPUP opens a level and MF_END
// closes it, the layout of a menu resource. The platform core keeps the menu
// model (items, check marks, bitmap items, row breaks); the host shows it.
#pragma once

#include "win16/types.h"

// Menu item flags.
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_BITMAP = 0x0004;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_MENUBARBREAK = 0x0020;
inline constexpr UINT MF_MENUBREAK = 0x0040;
inline constexpr UINT MF_END = 0x0080;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_HELP = 0x4000;

// One item of a menu template. Popups carry no id; separators have id 0 and
// an empty text. Texts are Shift-JIS and may hold the 0x1E/0x1F mnemonic
// pair of Japanese menus.
struct MenuTemplateItem {
  UINT flags;
  UINT id;
  const char* text;
};

// Registers a menu template under a resource number; the items must live
// for the program's life. A later template with the same number replaces
// an earlier one.
void RegisterMenuTemplate(WORD resourceId, const MenuTemplateItem* items, int count);

// A new menu from the template registered under MAKEINTRESOURCE(number);
// 0 for instance 0, a name that is no number, an unknown number, or a
// template whose levels do not close exactly at its last item. Each call
// makes a new menu, which DestroyMenu frees with all its pop-ups.
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);
HMENU CreateMenu();
BOOL DestroyMenu(HMENU menu);
// The menu bar of a top-level window, as CreateWindow or SetMenu gave it.
HMENU GetMenu(HWND hwnd);
// FALSE for a child window or a handle that is no menu; 0 removes the bar.
BOOL SetMenu(HWND hwnd, HMENU menu);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
// An item is named by its position with MF_BYPOSITION, else by its command,
// which is looked for depth first through the pop-ups; the first match wins.
// Returns the previous check state (MF_CHECKED or MF_UNCHECKED), or -1
// when there is no such item.
int CheckMenuItem(HMENU menu, UINT item, UINT flags);
// MF_ENABLED, MF_GRAYED or MF_DISABLED; gives the previous state (its
// MF_GRAYED and MF_DISABLED bits), or -1 when there is no such item.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);
// The item's flags; for a pop-up the low byte holds its flags and the high
// byte the number of its items. (UINT)-1 when there is no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// With MF_POPUP, newId is the pop-up's menu handle; with MF_BITMAP, newItem
// is the bitmap handle made into a pointer with MAKEINTRESOURCE; with
// MF_SEPARATOR, id and text are ignored. The menu does not own bitmaps.
BOOL AppendMenu(HMENU menu, UINT flags, UINT newId, LPCSTR newItem);
// Replaces the item with the one described as for AppendMenu; a pop-up
// that the item no longer opens is destroyed.
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT newId, LPCSTR newItem);
// Has the host show the window's menu bar anew.
void DrawMenuBar(HWND hwnd);

// Virtual keys.
inline constexpr WORD VK_BACK = 0x08;
inline constexpr WORD VK_TAB = 0x09;
inline constexpr WORD VK_RETURN = 0x0D;
inline constexpr WORD VK_SHIFT = 0x10;
inline constexpr WORD VK_CONTROL = 0x11;
inline constexpr WORD VK_MENU = 0x12;
inline constexpr WORD VK_ESCAPE = 0x1B;
inline constexpr WORD VK_SPACE = 0x20;
inline constexpr WORD VK_PRIOR = 0x21;
inline constexpr WORD VK_NEXT = 0x22;
inline constexpr WORD VK_END = 0x23;
inline constexpr WORD VK_HOME = 0x24;
inline constexpr WORD VK_LEFT = 0x25;
inline constexpr WORD VK_UP = 0x26;
inline constexpr WORD VK_RIGHT = 0x27;
inline constexpr WORD VK_DOWN = 0x28;
inline constexpr WORD VK_F1 = 0x70;

// The high bit of the result is set while the key is held, as the host
// reports it; the low (toggle) bit is never set.
int16_t GetKeyState(int virtualKey);

// Accelerator entries, in the layout of an accelerator resource.
inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FNOINVERT = 0x02;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;
inline constexpr BYTE FEND_ACCEL = 0x80;

struct ACCEL {
  BYTE fVirt;
  WORD key;
  WORD cmd;
};

// The table ends at its entry with FEND_ACCEL or after count entries; the
// entries are copied. A later table with the same name replaces it.
void RegisterAcceleratorTable(const char* name, const ACCEL* entries, int count);
// The table registered under the name (ASCII case ignored); the same
// handle every time, 0 for instance 0 or an unknown name.
HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name);
// A WM_KEYDOWN or WM_SYSKEYDOWN matching an entry, with exactly the entry's
// modifiers held, becomes WM_COMMAND (wParam = the command, lParam =
// MAKELONG(0, 1)) sent to hwnd; the result is then non-zero. The first
// matching entry wins. Only FVIRTKEY entries match, on wParam. Shift, Ctrl
// and Alt are read with GetKeyState; Alt also counts as held for a
// WM_SYSKEYDOWN whose context bit (bit 29 of lParam) is set.
int TranslateAccelerator(HWND hwnd, HACCEL table, MSG* msg);
