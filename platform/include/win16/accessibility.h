// What assistive technologies (screen readers) are told of a window beside
// its text: a name and a description that the program sets, and whether the
// window is left out of what they see at all. Texts are Shift-JIS.
//
// Building such texts costs time, so the program asks IsAccessibilityActive
// first and builds none while nobody listens. A host that gains a listener
// later repaints every window, so that the texts are made then.
#pragma once

#include "win16/types.h"

// TRUE while an assistive technology listens; the null host has none.
BOOL IsAccessibilityActive();
// The name said instead of the window text; NULL or "" gives the text back.
void SetWindowAccessibleName(HWND hwnd, LPCSTR name);
// A longer text said after the name. The host is told, and the listener
// hears the new text, only when it differs from the one before.
void SetWindowAccessibleDescription(HWND hwnd, LPCSTR description);
// The name said for a menu item that shows a bitmap, by its command.
void SetMenuItemAccessibleName(HMENU menu, UINT command, LPCSTR name);
// Leaves a window out of what assistive technologies see, for a window
// that is never meant to be looked at.
void HideWindowFromAccessibility(HWND hwnd);
