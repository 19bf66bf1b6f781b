// The core's side of modal dialogs and their static controls, and what
// the host needs to show them: which window is a dialog and who owns it,
// the text lines of a static control, and the conversion of dialog units.
// Only the platform layer includes this header.
#pragma once

#include <string>
#include <vector>

#include "core/windows/window_table.h"
#include "win16/dialogs.h"

namespace platform {

// The class of dialog windows, as the system names it.
inline constexpr const char kDialogClassName[] = "#32770";
inline constexpr const char kStaticClassName[] = "STATIC";

struct DialogState : ControlState {
  const DialogTemplate* dialogTemplate = nullptr;
  DLGPROC proc = nullptr;
  HWND owner = 0;
  bool ended = false;
  int result = 0;
};

// The model of a running dialog; nullptr for any other window.
const DialogState* FindDialog(HWND hwnd);

// The template registered under a number (MAKEINTRESOURCE or "#n");
// nullptr when there is none.
const DialogTemplate* FindDialogTemplate(LPCSTR name);

// An SS_ICON static loads the icon its text names when it is made and
// takes the icon's size, whatever the template says.
struct StaticState : ControlState {
  HICON icon = 0;
};

// The icon of an SS_ICON static; 0 for any other window and for an icon
// that did not load.
HICON StaticIcon(HWND hwnd);

// The window procedures of the dialog class and of "STATIC".
LRESULT DialogClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

struct DialogBaseUnits {
  int x = 0;  // average character width of the system font
  int y = 0;  // its character height
};
DialogBaseUnits SystemDialogBaseUnits();
RECT DialogUnitsToPixels(int x, int y, int cx, int cy);

// One piece of a static control's text as it is drawn: Shift-JIS bytes
// without TABs, at (x, y) pixels in the control's client area.
struct TextRun {
  int x = 0;
  int y = 0;
  std::string text;
};

// Lays out a static text as a dialog's static control draws it: lines
// break at line feeds (a CR before one is dropped) and, where the next
// character would pass the width, after the last space or at a double-byte
// character, never before closing punctuation; a word longer than the
// line breaks where it must. A TAB moves on to the next multiple of eight
// average character widths. SS_CENTER centres each line, rounding to the
// left. Lines are one character height apart.
std::vector<TextRun> LayoutStaticText(std::string_view text, int width, bool centred);

}  // namespace platform
