// Message boxes. MessageBox shows the text and the caption (Shift-JIS)
// with the buttons and the icon of the flags, owned by the owner window,
// and gives the id of the button chosen. The owner is disabled while the
// box is open, and the focus returns where it was. Meanwhile a message
// loop of the layer runs: posted messages and paints keep being handled,
// the accelerator table does not apply. A quit message that arrives
// meanwhile closes the box, is posted again for the outer loop, and the
// box gives the id of its last button (IDOK, IDCANCEL, IDNO or IDIGNORE).
// Escape (and the close button of the box's caption) answers IDCANCEL
// where the box has that button and IDOK where OK is its only one; a
// Yes/No box and an Abort/Retry/Ignore box, which have neither, ignore
// it and wait for a button. A null caption
// gives the platform's default error caption "エラー".
//
// Under the null host nobody can click: once the box's loop has nothing
// left to handle, the responder answers. Tests set their own; the default
// answers as Enter would, with the box's first button (IDOK for MB_OK and
// MB_OKCANCEL, IDYES for MB_YESNO and MB_YESNOCANCEL, and so on).
#pragma once

#include <functional>
#include <string>

#include "win16/types.h"

// Buttons: the low four bits.
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr UINT MB_YESNOCANCEL = 0x0003;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_RETRYCANCEL = 0x0005;
// Icons: the next four bits.
inline constexpr UINT MB_ICONHAND = 0x0010;
inline constexpr UINT MB_ICONSTOP = MB_ICONHAND;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
inline constexpr UINT MB_ICONASTERISK = 0x0040;
inline constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT flags);

namespace platform {

// What a message box shows; the texts are Shift-JIS, the caption already
// the default one when the caller gave none.
struct MessageBoxRequest {
  HWND owner = 0;
  std::string text;
  std::string caption;
  UINT flags = 0;
};

using MessageBoxResponder = std::function<int(const MessageBoxRequest&)>;
// Replaces the null host's responder; an empty one restores the default.
void SetMessageBoxResponder(MessageBoxResponder responder);

}  // namespace platform
