// Message boxes as QMessageBox windows: modal to the owner's top-level
// window (to the whole program while the owner is not shown yet), with
// Japanese button labels ("OK", "はい(Y)", "いいえ(N)"...), the stop, question,
// exclamation or information icon, and the caption and text converted from
// Shift-JIS. They never wait: the core's own nested loop runs while one is
// open.
#pragma once

#include <functional>

#include "qt/open_dialogs.h"
#include "win16/message_box.h"

namespace platform::qt {

class MessageBoxes {
 public:
  int Open(const MessageBoxRequest& request, const std::function<void(int)>& answered);
  void Close(int box) { open_.Close(box); }

 private:
  OpenDialogs open_;
};

}  // namespace platform::qt
