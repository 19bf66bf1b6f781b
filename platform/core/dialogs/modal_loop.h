// The nested message loop of modal dialogs and the file dialog. It hands
// out posted messages and paints to every window as the program's own
// loop does, but applies no accelerator table. Only the platform layer
// includes this header.
#pragma once

#include <functional>

#include "win16/types.h"

namespace platform {

struct ModalLoop {
  // The loop runs until this holds.
  std::function<bool()> done;
  // May take a message (returning true) before it is dispatched.
  std::function<bool(const MSG&)> intercept;
  // Stands in for the user, once, when the host says that no input can
  // ever come (the null host): it may post input or end the dialog itself.
  std::function<void()> respond;
};

enum class ModalOutcome { kDone, kQuit, kNoInput };

// A quit request ends the loop with kQuit and is posted again for the loop
// outside. When no input can come and the responder has had its turn, the
// loop gives up with kNoInput.
ModalOutcome RunModalLoop(const ModalLoop& loop);

// The owner of a modal window: disabled while it lasts, then enabled
// again (if it was enabled before) with the keyboard focus back where it
// was. Release does that early, before the modal window goes away, so that
// the owner is ready to be activated again.
class ModalOwner {
 public:
  explicit ModalOwner(HWND owner);
  ~ModalOwner() { Release(); }
  ModalOwner(const ModalOwner&) = delete;
  ModalOwner& operator=(const ModalOwner&) = delete;
  void Release();

 private:
  HWND owner_;
  HWND focus_;
  bool disabled_;
  bool released_ = false;
};

}  // namespace platform
