// The list box control of the built-in class "LISTBOX": an ordered list of
// texts, kept as whole byte strings, with at most one selected entry.
//
// Entries stay in the order they were added (there is no sorting style).
// A list holds at most 32767 entries, so that every index fits a signed
// 16-bit value; LB_ADDSTRING beyond that gives LB_ERRSPACE. LB_GETTEXT
// copies the entry and a terminating NUL into the caller's buffer, which
// must be large enough: the message carries no size. A selection set by
// message notifies nobody; one made by the user sends WM_COMMAND (wParam the
// list's id, lParam MAKELONG(list, LBN_SELCHANGE)) to the parent when the
// list has LBS_NOTIFY. Texts and buffers travel in lParam as FarPointer
// tokens.
#pragma once

#include "win16/window.h"

// Messages; results are 32-bit LRESULTs.
inline constexpr UINT LB_ADDSTRING = WM_USER + 1;     // lParam text; the new index
inline constexpr UINT LB_RESETCONTENT = WM_USER + 5;  // empties the list, no selection
inline constexpr UINT LB_SETCURSEL = WM_USER + 7;     // wParam index; LB_ERR (and no selection) past the end
inline constexpr UINT LB_GETCURSEL = WM_USER + 9;     // the selected index or LB_ERR
inline constexpr UINT LB_GETTEXT = WM_USER + 10;      // wParam index, lParam buffer; the length or LB_ERR
inline constexpr UINT LB_GETCOUNT = WM_USER + 12;     // the number of entries
inline constexpr UINT LB_SETTABSTOPS = WM_USER + 19;  // wParam count, lParam array of int16_t distances

inline constexpr LRESULT LB_OKAY = 0;
inline constexpr LRESULT LB_ERR = -1;
inline constexpr LRESULT LB_ERRSPACE = -2;

// Notification codes, the high word of WM_COMMAND's lParam.
inline constexpr WORD LBN_SELCHANGE = 1;
inline constexpr WORD LBN_DBLCLK = 2;

// Styles.
inline constexpr DWORD LBS_NOTIFY = 0x0001;
inline constexpr DWORD LBS_USETABSTOPS = 0x0080;
inline constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
inline constexpr DWORD LBS_DISABLENOSCROLL = 0x1000;
