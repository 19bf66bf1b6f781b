// The menu bar's menu mode: the keyboard walks the bar's titles and bitmap
// items without opening them until asked.
#include <QKeyEvent>

#include "core/menus/menu_model.h"
#include "qt/menu_bar_widget.h"
#include "qt/menu_popup.h"
#include "win16/window.h"

namespace platform::qt {

// Tells whether the highlight may rest on a slot: a bitmap qualifies whatever its text, a title
// just when something other than blanks is left.
bool MenuBarWidget::Selectable(const Slot& slot) const {
  const Menu* menu = FindMenu(GetMenu(hwnd_));
  if (!menu) return false;
  const MenuItem& item = menu->items[slot.position];
  return (item.flags & MF_BITMAP) || !MenuItemText(item.text).trimmed().isEmpty();
}

void MenuBarWidget::EnterMenuMode() {
  // The search stops at the first selectable slot; with none, the keyboard is not grabbed and the
  // bar stays out of menu mode.
  for (size_t i = 0; i < slots_.size() && hot_ < 0; ++i)
    if (Selectable(slots_[i])) hot_ = static_cast<int>(i);
  if (hot_ < 0) return;
  grabKeyboard();
  update();
}

void MenuBarWidget::LeaveMenuMode(bool giveFocusBack) {
  hot_ = -1;
  releaseKeyboard();
  update();
  if (giveFocusBack) SetFocus(hwnd_);
}

void MenuBarWidget::MoveHot(int step) {
  const int count = static_cast<int>(slots_.size());
  for (int tried = 1; tried < count; ++tried) {
    // Adding count keeps the sum from going negative, where % would too: from slot 0 of 4 a step
    // of -1 gives 3.
    const int next = (hot_ + count + step * tried) % count;
    if (Selectable(slots_[static_cast<size_t>(next)])) {
      hot_ = next;
      update();
      return;
    }
  }
}

void MenuBarWidget::keyPressEvent(QKeyEvent* event) {
  if (!InMenuMode()) return QWidget::keyPressEvent(event);
  const Menu* menu = FindMenu(GetMenu(hwnd_));
  const int position = slots_[static_cast<size_t>(hot_)].position;
  const bool popup = menu && (menu->items[position].flags & MF_POPUP);
  const int key = event->key();
  if (key == Qt::Key_Left || key == Qt::Key_Right) {
    MoveHot(key == Qt::Key_Left ? -1 : 1);
  } else if ((key == Qt::Key_Down && popup) || key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Leaving first releases the keyboard grab before the item's pop-up or command needs the keys;
    // position was read earlier because hot_ is reset here.
    LeaveMenuMode(false);
    OpenItem(position, true);
  } else if (key == Qt::Key_Escape || key == Qt::Key_Alt || key == Qt::Key_F10) {
    LeaveMenuMode(true);
  } else if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    const int mnemonic = FindMenuMnemonic(GetMenu(hwnd_), static_cast<char>(key));
    // A letter without a match leaves the mode as it was.
    if (mnemonic < 0) return;
    LeaveMenuMode(false);
    OpenItem(mnemonic, true);
  }
}

bool MenuBarWidget::event(QEvent* event) {
  // Focus is not set here, as that would pull it back to a window being left.
  if (event->type() == QEvent::WindowDeactivate && InMenuMode()) LeaveMenuMode(false);
  return QWidget::event(event);
}

}  // namespace platform::qt
