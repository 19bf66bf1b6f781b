/*
 * Pumps messages until done() holds, dispatching those that intercept does not take. When input
 * runs out, respond gets a single chance to finish the loop. WM_QUIT is posted again so that the
 * outer loop sees it too.
 */
#include "core/modal_loop.h"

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

}  // namespace platform
