// The menu bar's menu mode: the keyboard walks the bar's titles and bitmap
// items without opening them until asked.
#include <QApplication>
#include <QKeyEvent>

#include "core/menus/menu_model.h"
#include "qt/accessible_menu_bar.h"
#include "qt/accessible_windows.h"
#include "qt/list_box_widget.h"
#include "qt/menu_bar_widget.h"
#include "qt/menu_popup.h"
#include "win16/native_text.h"
#include "win16/window.h"

namespace platform::qt {

// True for an item menu mode can stop on: a bitmap, or text that is not blank. The slot's position
// indexes the menu's items directly, so slots_ must come from a Rebuild for the present menu.
bool MenuBarWidget::Selectable(const Slot& slot) const {
  const Menu* menu = FindMenu(GetMenu(hwnd_));
  if (!menu) return false;
  const MenuItem& item = menu->items[slot.position];
  return (item.flags & MF_BITMAP) || !MenuItemText(item.text).trimmed().isEmpty();
}

// Looks for the slot at the given position first; the default -1 matches none, so the second loop
// takes the first selectable slot. Both loops stop once hot_ is set, so a call during menu mode
// keeps the selection.
void MenuBarWidget::EnterMenuMode(int position) {
  for (size_t i = 0; i < slots_.size() && hot_ < 0; ++i)
    if (slots_[i].position == position) hot_ = static_cast<int>(i);
  for (size_t i = 0; i < slots_.size() && hot_ < 0; ++i)
    if (Selectable(slots_[i])) hot_ = static_cast<int>(i);
  if (hot_ < 0) return;
  grabKeyboard();
  update();
  SayHot();
}

void MenuBarWidget::LeaveMenuMode(bool giveFocusBack) {
  hot_ = -1;
  releaseKeyboard();
  update();
  if (!giveFocusBack) return;
  SetFocus(hwnd_);
  // The keyboard's widget kept the focus while the bar took the keyboard,
  // so no focus comes to it: a screen reader hears of it again.
  if (!AccessibilityListens()) return;
  if (auto* list = dynamic_cast<ListBoxWidget*>(QApplication::focusWidget())) list->SayFocus();
}

// Tries the other slots in turn, wrapping at the ends, and leaves hot_ alone if none is
// selectable. Adding count keeps the dividend positive for a step of -1: with 4 slots and hot_ 0,
// the first try is (0 + 4 - 1) % 4 = 3.
void MenuBarWidget::MoveHot(int step) {
  const int count = static_cast<int>(slots_.size());
  for (int tried = 1; tried < count; ++tried) {
    const int next = (hot_ + count + step * tried) % count;
    if (Selectable(slots_[static_cast<size_t>(next)])) {
      hot_ = next;
      update();
      SayHot();
      return;
    }
  }
}

void MenuBarWidget::SayHot() {
  if (AccessibilityListens()) AnnounceMenuBarSelection(*this);
}

std::vector<MenuBarWidget::SpokenItem> MenuBarWidget::SpokenItems() const {
  std::vector<SpokenItem> items;
  const Menu* menu = FindMenu(GetMenu(hwnd_));
  if (!menu) return items;
  for (const Slot& slot : slots_) {
    if (!Selectable(slot)) continue;
    const MenuItem& item = menu->items[slot.position];
    SpokenItem spoken;
    spoken.picture = item.flags & MF_BITMAP;
    spoken.name = spoken.picture ? QString::fromStdString(ShiftJisToUtf8(item.accessibleName))
                                 : QString(MenuItemText(item.text)).remove(QLatin1Char('&'));
    spoken.rect = slot.rect;
    spoken.popup = item.flags & MF_POPUP;
    spoken.enabled = !(item.flags & MF_GRAYED);
    items.push_back(spoken);
  }
  return items;
}

// Skips blank slots as SpokenItems does, so that the index fits its list: title, blank, title with
// hot_ 2 gives 1.
int MenuBarWidget::SpokenSelection() const {
  if (hot_ < 0) return -1;
  int index = 0;
  for (int i = 0; i < hot_; ++i)
    if (Selectable(slots_[static_cast<size_t>(i)])) ++index;
  return index;
}

void MenuBarWidget::keyPressEvent(QKeyEvent* event) {
  if (!InMenuMode()) return QWidget::keyPressEvent(event);
  const Menu* menu = FindMenu(GetMenu(hwnd_));
  // Read before LeaveMenuMode, which sets hot_ to -1.
  const int position = slots_[static_cast<size_t>(hot_)].position;
  const bool popup = menu && (menu->items[position].flags & MF_POPUP);
  const int key = event->key();
  if (key == Qt::Key_Left || key == Qt::Key_Right) {
    MoveHot(key == Qt::Key_Left ? -1 : 1);
  } else if ((key == Qt::Key_Down && popup) || key == Qt::Key_Return || key == Qt::Key_Enter) {
    LeaveMenuMode(false);
    OpenItem(position, true);
  } else if (key == Qt::Key_Escape || key == Qt::Key_Alt || key == Qt::Key_F10) {
    LeaveMenuMode(true);
  } else if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    // Qt's codes for A to Z are the ASCII letters, so the cast keeps the letter. A letter that no
    // item answers to leaves menu mode on.
    const int mnemonic = FindMenuMnemonic(GetMenu(hwnd_), static_cast<char>(key));
    if (mnemonic < 0) return;
    LeaveMenuMode(false);
    OpenItem(mnemonic, true);
  }
}

bool MenuBarWidget::event(QEvent* event) {
  // A drop-down closed by Escape can still be Qt's active window when menu mode begins again;
  // KeyboardWindow then gives this window, and the late deactivation does not end the mode.
  if (event->type() == QEvent::WindowDeactivate && InMenuMode() && KeyboardWindow() != window()) LeaveMenuMode(false);
  return QWidget::event(event);
}

}  // namespace platform::qt
