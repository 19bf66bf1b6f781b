/*
 * Runs a nested message loop until the caller's condition holds, and gives the owner window and
 * the focus back afterwards. A caller makes its ModalOwner first, then opens its window and runs
 * the loop. Queued messages are handled before the host is asked to wait.
 */
#include "core/dialogs/modal_loop.h"

#include "core/host.h"
#include "win16/window.h"

namespace platform {

ModalOutcome RunModalLoop(const ModalLoop& loop) {
  bool responded = false;
  MSG msg;
  while (!loop.done()) {
    if (!PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
      if (CurrentHost().WaitForInput()) continue;
      if (responded || !loop.respond) return ModalOutcome::kNoInput;
      loop.respond();
      // The loop then tests done and the queue again, so what the responder posted is handled; a
      // second dry wait gives up.
      responded = true;
      continue;
    }
    if (msg.message == WM_QUIT) {
      PostQuitMessage(msg.wParam);
      return ModalOutcome::kQuit;
    }
    if (loop.intercept && loop.intercept(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return ModalOutcome::kDone;
}

ModalOwner::ModalOwner(HWND owner)
    : owner_(owner), focus_(GetFocus()), disabled_(owner != 0 && !EnableWindow(owner, FALSE)) {}

void ModalOwner::Release() {
  if (released_) return;
  released_ = true;
  if (disabled_) EnableWindow(owner_, TRUE);
  // The focused window may have been destroyed in the meantime.
  if (IsWindow(focus_)) SetFocus(focus_);
}

}  // namespace platform
