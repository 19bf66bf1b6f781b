// MessageBox and its nested message loop.
#include "core/dialogs/message_box_model.h"
#include "core/dialogs/modal_loop.h"
#include "core/host.h"
#include "win16/window.h"

namespace platform {
namespace {

// "エラー" in Shift-JIS: this file is not compiled as Shift-JIS.
constexpr const char kDefaultCaption[] = "\x83\x47\x83\x89\x81\x5B";

MessageBoxResponder& Responder() {
  static MessageBoxResponder responder;
  return responder;
}

int Respond(const MessageBoxRequest& request) {
  if (Responder()) return Responder()(request);
  // Without a responder the leftmost button is pressed. Every button set has at least one id, so
  // front() is valid.
  return MessageBoxButtons(request.flags).front();
}

}  // namespace

std::vector<int> MessageBoxButtons(UINT flags) {
  // Only the low four bits choose the buttons. The other flags are ignored here, and an unknown
  // set gives a single OK.
  switch (flags & 0x0F) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

int MessageBoxEscapeAnswer(UINT flags) {
  std::vector<int> buttons = MessageBoxButtons(flags);
  if (buttons.size() == 1) return buttons.front();
  for (int id : buttons)
    if (id == IDCANCEL) return id;
  return 0;
}

void SetMessageBoxResponder(MessageBoxResponder responder) { Responder() = std::move(responder); }

}  // namespace platform

using namespace platform;

// An answer of 0 means that no button has been pressed yet, so the loop depends on button ids
// being nonzero. A null text is shown as empty, and a null caption becomes the default one.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT flags) {
  MessageBoxRequest request{owner, text ? text : "", caption ? caption : kDefaultCaption, flags};
  Host& host = CurrentHost();
  ModalOwner modalOwner(owner);
  int answer = 0;
  // The callback holds a reference to answer, so it must not be called once this function has
  // returned.
  int box = host.OpenMessageBox(request, [&answer](int id) { answer = id; });
  ModalLoop loop;
  loop.done = [&answer] { return answer != 0; };
  loop.respond = [&] { answer = Respond(request); };
  if (RunModalLoop(loop) == ModalOutcome::kQuit) {
    host.CloseMessageBox(box);
    // A quit still needs a return value, and the last button is the one that declines where the
    // set has one: IDCANCEL for MB_YESNOCANCEL, IDNO for MB_YESNO.
    return MessageBoxButtons(flags).back();
  }
  return answer;
}
