// Modal dialogs built from constant templates.
//
// resources/ registers each template by number, as the menus are. A
// template gives the dialog's style, position and size in dialog units,
// caption and font, and its controls in order (which is also their tab
// and drawing order). DialogBox makes the dialog and its controls, sends
// WM_INITDIALOG and runs a modal loop of its own: posted messages and
// paints keep arriving for every window, no accelerator table applies,
// and the owner is disabled until the dialog ends. In that loop Enter
// sends WM_COMMAND with the id of the focused push button, else of the
// default push button (IDOK when there is none); Escape and the caption's
// close send WM_COMMAND IDCANCEL; a click on a push button sends
// WM_COMMAND with its id. The dialog lives until its procedure calls
// EndDialog; WM_INITDIALOG returning TRUE puts the focus on the first
// WS_TABSTOP control.
//
// Dialog units are those of the system font: a horizontal unit is a
// quarter of its average character width, a vertical unit an eighth of
// its height. The font named in a template (DS_SETFONT) is not looked up;
// every dialog shows in the system font, whose metrics the units follow.
//
// Under the null host nobody can press a key: once the dialog's loop has
// nothing left to handle, the responder acts on the dialog, once. Tests set
// their own; the default presses Enter. A dialog that is still open after
// that gives up with -1.
#pragma once

#include <functional>

#include "win16/button.h"
#include "win16/message_box.h"
#include "win16/types.h"

// Dialog styles.
inline constexpr DWORD DS_MODALFRAME = 0x0080;
inline constexpr DWORD DS_SETFONT = 0x0040;
inline constexpr DWORD WS_GROUP = 0x00020000;

// Static control styles (the low four bits of a control's style).
inline constexpr DWORD SS_LEFT = 0x0000;
inline constexpr DWORD SS_CENTER = 0x0001;
inline constexpr DWORD SS_ICON = 0x0003;
inline constexpr DWORD SS_BLACKFRAME = 0x0007;

// One control of a dialog template. An SS_ICON static names its icon
// resource in text: a name, or "#104" for the resource numbered 104.
struct DialogItemTemplate {
  const char* className;  // "BUTTON" or "STATIC"
  int16_t id;             // -1 for a control that sends nothing
  DWORD style;
  int16_t x, y, cx, cy;  // dialog units, in the dialog's client area
  const char* text;      // Shift-JIS
};

struct DialogTemplate {
  DWORD style;
  int16_t x, y, cx, cy;  // dialog units; x and y from the owner's client area
  const char* caption;   // Shift-JIS
  WORD pointSize;        // with DS_SETFONT
  const char* faceName;
  const DialogItemTemplate* items;
  int itemCount;
};

// Registers a template under a resource number; it must live for the
// program's life. A later registration of the same number replaces it.
void RegisterDialogTemplate(WORD resourceId, const DialogTemplate* dialogTemplate);

// Runs the dialog and gives the result its procedure passed to
// EndDialog, or -1 when the template is unknown, the dialog cannot be
// made, or no input can ever come to end it. A quit request met in the
// loop ends the dialog with -1 and stays pending for the caller's loop.
int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc);
// Marks the dialog for ending once its procedure returns; the modal loop
// then destroys it, enables the owner again and returns the result.
BOOL EndDialog(HWND dialog, int result);

// MAKELONG(average character width, character height) of the system font.
LONG GetDialogBaseUnits();
// Converts a rectangle from dialog units to the pixels of its dialog.
void MapDialogRect(HWND dialog, RECT* rect);

// Procedure instances: there are no data segments to bind, so a
// procedure is its own instance and keeps its type.
template <typename Procedure>
Procedure MakeProcInstance(Procedure procedure, HINSTANCE) {
  return procedure;
}
template <typename Procedure>
void FreeProcInstance(Procedure) {}

namespace platform {

// Acts for the user on a dialog that the null host shows: it may post
// input to the dialog's windows or call EndDialog.
using DialogResponder = std::function<void(HWND dialog)>;
// Replaces the null host's responder; an empty one restores the default.
void SetDialogResponder(DialogResponder responder);

}  // namespace platform
