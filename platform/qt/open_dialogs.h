// The bookkeeping of the modal Qt dialogs the core opens without waiting
// (message boxes, the file dialog): each is known to the core by a number
// until it answers or the core takes it away.
#pragma once

#include <QDialog>
#include <QPointer>

#include <map>

namespace platform::qt {

class OpenDialogs {
 public:
  // Keeps the dialog under a new number, which it gives.
  int Add(QDialog* dialog);
  // The dialog of that number answered: it is no longer open.
  void Answered(int number);
  // Takes a dialog away that is still open, without its answer: it is
  // disconnected, hidden and deleted once control returns to Qt.
  void Close(int number);

 private:
  std::map<int, QPointer<QDialog>> open_;
  int lastNumber_ = 0;
};

}  // namespace platform::qt
