// DialogBox: making a dialog from its template, its modal loop with the
// dialog keys, EndDialog, and the default processing of the dialog class.
#include "core/controls/button_model.h"
#include "core/dialogs/dialog_model.h"
#include "core/dialogs/modal_loop.h"
#include "core/host.h"
#include "win16/menu.h"

namespace platform {
namespace {

DialogResponder& Responder() {
  static DialogResponder responder;
  return responder;
}

// Null once the window is gone, for other classes, and while CreateDialogWindow has not yet
// attached the state.
DialogState* StateOf(HWND hwnd) {
  Window* window = FindWindowRecord(hwnd);
  return window ? dynamic_cast<DialogState*>(window->control.get()) : nullptr;
}

// The low four style bits hold the kind of button; the plain and the default push button are the
// two lowest values.
bool IsPushButton(HWND hwnd) { return IsButton(hwnd) && (FindWindowRecord(hwnd)->style & 0x0F) <= BS_DEFPUSHBUTTON; }

// Climbs from the window through its parents. The dialog itself counts as its own, and an unknown
// handle belongs to nothing.
bool BelongsTo(HWND hwnd, HWND dialog) {
  for (Window* window = FindWindowRecord(hwnd); window; window = FindWindowRecord(window->parent))
    if (window->handle == dialog) return true;
  return false;
}

HWND FirstTabStop(HWND dialog) {
  for (HWND child : ChildrenOf(dialog))
    if (FindWindowRecord(child)->style & WS_TABSTOP) return child;
  return 0;
}

// Enter clicks the focused push button, else the default one.
HWND EnterButton(HWND dialog) {
  HWND focus = GetFocus();
  // The focus counts only on a direct child of this dialog; a button focused in another window
  // must not answer for it.
  if (IsPushButton(focus) && GetParent(focus) == dialog) return focus;
  for (HWND child : ChildrenOf(dialog))
    if (IsPushButton(child) && (FindWindowRecord(child)->style & 0x0F) == BS_DEFPUSHBUTTON) return child;
  return 0;
}

// Builds the same command as a click on the button does. It is sent, not posted, so the dialog
// procedure has handled it when this returns.
void SendDialogCommand(HWND dialog, int id, HWND control) {
  SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELONG(control, BN_CLICKED));
}

bool InterceptDialogKey(HWND dialog, const MSG& msg) {
  // Keys for windows outside the dialog are left to normal dispatch, since the nested loop serves
  // every window of the program.
  if (msg.message != WM_KEYDOWN || !BelongsTo(msg.hwnd, dialog)) return false;
  if (msg.wParam == VK_RETURN) {
    HWND button = EnterButton(dialog);
    // With no button to press, Enter still gives IDOK, with 0 as the control.
    SendDialogCommand(dialog, button ? GetDlgCtrlID(button) : IDOK, button);
    return true;
  }
  if (msg.wParam == VK_ESCAPE) {
    SendDialogCommand(dialog, IDCANCEL, GetDlgItem(dialog, IDCANCEL));
    return true;
  }
  return false;
}

// The owner's client area, on the screen: its frame is taken to be as
// wide below as on either side, the caption and menu bar lying above.
POINT ClientOriginOf(HWND owner) {
  RECT outer, client;
  GetWindowRect(owner, &outer);
  GetClientRect(owner, &client);
  // For an outer size of 200 by 150 and a client area of 192 by 120, side is 4 and above is 150 -
  // 120 - 4 = 26.
  int side = (outer.right - outer.left - client.right) / 2;
  int above = outer.bottom - outer.top - client.bottom - side;
  return POINT{static_cast<int16_t>(outer.left + side), static_cast<int16_t>(outer.top + above)};
}

// Makes the outer size such that the client area is the template's,
// whatever frame the host puts around it.
void FitClientArea(HWND dialog, int width, int height) {
  RECT outer, client;
  GetWindowRect(dialog, &outer);
  GetClientRect(dialog, &client);
  if (client.right == width && client.bottom == height) return;
  // The window was created with width and height as its outer size, so the frame takes width -
  // client.right, and that much is added. A width of 200 with a client width of 192 gives 200 + 8
  // = 208.
  MoveWindow(dialog, outer.left, outer.top, 2 * width - client.right, 2 * height - client.bottom, FALSE);
}

bool CreateControls(HWND dialog, const DialogTemplate& dialogTemplate, HINSTANCE instance) {
  for (int i = 0; i < dialogTemplate.itemCount; ++i) {
    const DialogItemTemplate& item = dialogTemplate.items[i];
    RECT box = DialogUnitsToPixels(item.x, item.y, item.cx, item.cy);
    HWND control =
        CreateWindow(item.className, item.text, item.style | WS_CHILD, box.left, box.top, box.right - box.left,
                     box.bottom - box.top, dialog, static_cast<HMENU>(static_cast<WORD>(item.id)), instance, nullptr);
    // Controls already made are left in place here; the caller destroys the dialog.
    if (!control) return false;
  }
  return true;
}

HWND CreateDialogWindow(HINSTANCE instance, const DialogTemplate& dialogTemplate, HWND owner, DLGPROC proc) {
  RECT box = DialogUnitsToPixels(dialogTemplate.x, dialogTemplate.y, dialogTemplate.cx, dialogTemplate.cy);
  POINT origin = owner ? ClientOriginOf(owner) : POINT{0, 0};
  int width = box.right - box.left, height = box.bottom - box.top;
  // The dialog is made hidden, and DialogBox shows it after WM_INITDIALOG, when its controls are
  // filled. The parent argument is 0: the owner is kept in the state only, so climbing the parents
  // from a control stops at the dialog.
  HWND dialog = CreateWindow(kDialogClassName, dialogTemplate.caption, dialogTemplate.style & ~WS_VISIBLE,
                             origin.x + box.left, origin.y + box.top, width, height, 0, 0, instance, nullptr);
  if (!dialog) return 0;
  // The state is attached after CreateWindow returns, so messages sent during creation do not
  // reach the dialog procedure. It must be there before the controls are made, so that what they
  // send to their parent does. The template is kept by pointer and must outlive the dialog.
  auto state = std::make_unique<DialogState>();
  state->dialogTemplate = &dialogTemplate;
  state->proc = proc;
  state->owner = owner;
  FindWindowRecord(dialog)->control = std::move(state);
  FitClientArea(dialog, width, height);
  if (!CreateControls(dialog, dialogTemplate, instance)) {
    DestroyWindow(dialog);
    return 0;
  }
  return dialog;
}

void Initialise(HWND dialog) {
  HWND first = FirstTabStop(dialog);
  // A nonzero answer to WM_INITDIALOG asks for the focus to go to the first tab stop. With zero it
  // stays where the procedure put it.
  if (SendMessage(dialog, WM_INITDIALOG, first, 0) && first) SetFocus(first);
}

bool HasEnded(HWND dialog) {
  DialogState* state = StateOf(dialog);
  // A missing state counts as ended; otherwise a dialog destroyed by its own procedure would keep
  // the loop running.
  return !state || state->ended;
}

void PressEnter(HWND dialog) {
  HWND focus = GetFocus();
  // Posted, so that the key passes through the loop and InterceptDialogKey like a real one. That
  // function ignores keys for outside windows, hence the dialog itself as the target when the
  // focus is elsewhere.
  PostMessage(BelongsTo(focus, dialog) ? focus : dialog, WM_KEYDOWN, VK_RETURN, 0);
}

}  // namespace

const DialogState* FindDialog(HWND hwnd) { return StateOf(hwnd); }

LRESULT DialogClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogState* state = StateOf(hwnd);
  // The dialog procedure comes first, and any nonzero result ends the processing as TRUE. The call
  // may destroy the window, so state is not used after it.
  if (state && state->proc && state->proc(hwnd, message, wParam, lParam)) return TRUE;
  if (message == WM_CLOSE) {
    // The caption's close is a cancel, as Escape is; the dialog's
    // procedure decides whether the dialog ends.
    PostMessage(hwnd, WM_COMMAND, IDCANCEL, MAKELONG(GetDlgItem(hwnd, IDCANCEL), BN_CLICKED));
    return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

void SetDialogResponder(DialogResponder responder) { Responder() = std::move(responder); }

}  // namespace platform

using namespace platform;

// Gives -1 for an unknown template, an invalid owner, a window that could not be made, and a loop
// that ended without EndDialog.
int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc) {
  const DialogTemplate* dialogTemplate = FindDialogTemplate(templateName);
  if (!dialogTemplate || (owner && !IsWindow(owner))) return -1;
  // Made before the dialog, so that it remembers the focus from before the dialog took it. The
  // early return below restores the owner through the destructor.
  ModalOwner modalOwner(owner);
  HWND dialog = CreateDialogWindow(instance, *dialogTemplate, owner, dialogProc);
  if (!dialog) return -1;
  Initialise(dialog);
  if (dialogTemplate->style & WS_VISIBLE) ShowWindow(dialog, SW_SHOW);
  ModalLoop loop;
  // The loop tests this before it reads a message, so an EndDialog during WM_INITDIALOG ends the
  // dialog at once.
  loop.done = [dialog] { return HasEnded(dialog); };
  loop.intercept = [dialog](const MSG& msg) { return InterceptDialogKey(dialog, msg); };
  loop.respond = [dialog] { Responder() ? Responder()(dialog) : PressEnter(dialog); };
  ModalOutcome outcome = RunModalLoop(loop);
  // Looked up again because the window may have been destroyed in the loop. The result is copied
  // out before DestroyWindow, as the state belongs to the window.
  DialogState* state = StateOf(dialog);
  int result = outcome == ModalOutcome::kDone && state ? state->result : -1;
  modalOwner.Release();
  if (state) DestroyWindow(dialog);
  return result;
}

// Only marks the dialog. The window lives on until control is back in the loop, and DialogBox then
// destroys it. A second call before that replaces the result.
BOOL EndDialog(HWND dialog, int result) {
  DialogState* state = StateOf(dialog);
  if (!state) return FALSE;
  state->ended = true;
  state->result = result;
  return TRUE;
}
