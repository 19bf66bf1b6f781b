// The push button of the built-in class "BUTTON". Its window text is its
// label, with "&" before the mnemonic letter; the host shows the mnemonic
// but never lets it act on its own, since the program's accelerators own
// those keys. A click sends WM_COMMAND to the parent with wParam the
// button's id and lParam MAKELONG(button, BN_CLICKED).
#pragma once

#include "win16/types.h"

// Styles: the low four bits of the window style.
inline constexpr DWORD BS_PUSHBUTTON = 0x0000;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;

// Notification codes, the high word of WM_COMMAND's lParam.
inline constexpr WORD BN_CLICKED = 0;
