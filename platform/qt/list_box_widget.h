// A list box shown as a QListWidget that mirrors the core's model: each
// entry shows its text before the first TAB, and the model's selection is
// the widget's. A selection the user makes (click or key) goes to the
// core, which notifies the parent; one the program sets does not come
// back, although QListWidget signals it too. A click on the entry that is
// already selected is a choice of the user's as well and notifies again.
//
// To a screen reader each entry says its text without the blanks that end
// it, and the selected one the list's description too; only the list with
// the keyboard has a current, focused entry. A changed description of the
// list with the keyboard is spoken, once the program has repainted.
//
// The list that has the focus marks its current entry with the dotted
// focus rectangle, an empty one the place of its first entry.
#pragma once

#include <QListWidget>

#include <string>
#include <vector>

#include "win16/types.h"

namespace platform::qt {

class ListBoxWidget : public QListWidget {
 public:
  ListBoxWidget(HWND hwnd, DWORD style, QWidget* parent);
  // Brings the widget up to date with the model.
  void Sync();
  void SetSpokenDescription(const QString& description);
  // Tells a screen reader again that the list has the keyboard, for when
  // the focus comes back to it without leaving it.
  void SayFocus();

 protected:
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

 private:
  bool LooksTheSameAfter(const QEvent& event) const;
  QRect EmptyFocusRect() const;
  void SyncEntries(const std::vector<std::string>& entries);
  void SyncSelection(int selection);
  void TakeUserSelection();
  void Notify(int row);
  void SetCurrentQuietly(const QModelIndex& index);
  void SpeakLater();
  void Speak();
  void TrimSpokenNames();
  bool HasKeyboard() const;

  HWND hwnd_;
  int notifications_ = 0;
  std::vector<std::string> shown_;
  QString spoken_;
  QListWidgetItem* spokenItem_ = nullptr;  // the entry that carries spoken_
  bool speechPending_ = false;
  bool focusToSay_ = false;  // the focused entry is to be announced
  bool namesTrimmed_ = false;
};

}  // namespace platform::qt
