/*
 * Numbers count up from 1 and are not reused; a dialog Qt has already deleted reads as null here.
 */
#include "qt/open_dialogs.h"

namespace platform::qt {

int OpenDialogs::Add(QDialog* dialog) {
  int number = ++lastNumber_;
  open_[number] = dialog;
  return number;
}

void OpenDialogs::Answered(int number) { open_.erase(number); }

void OpenDialogs::Close(int number) {
  auto found = open_.find(number);
  if (found == open_.end()) return;
  if (QDialog* shown = found->second) {
    // Cut off first, so hiding sends no answer.
    shown->disconnect();
    shown->hide();
    shown->deleteLater();
  }
  open_.erase(found);
}

}  // namespace platform::qt
