/*
 * Lays out and paints a window's menu bar and runs the pop-ups that hang from it. Rebuild turns
 * the model's rows into slots_, which painting, hit testing and the walk from title to title
 * share; it has to run again when the menu changes, since slots hold positions in the model's
 * items. A press finds its slot and goes to OpenItem, which chooses a command or shows a QMenu.
 * While that pop-up is open, its events pass through eventFilter first, which may close it or move
 * on to another title.
 */
#include "qt/menu_bar_widget.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "core/gdi/gdi_objects.h"
#include "core/menus/menu_model.h"
#include "qt/menu_popup.h"
#include "qt/surface_image.h"
#include "qt/system_colours.h"
#include "qt/system_font.h"
#include "win16/system.h"

namespace platform::qt {
namespace {

// Room on each side of a text item, half a full-width character.
constexpr int kTextPadding = 8;

// Null for a text item or when no surface is found; sizing and painting then treat the item as
// text.
const Surface* BitmapOf(const MenuItem& item) {
  return item.flags & MF_BITMAP ? FindGdi<Surface>(item.bitmap) : nullptr;
}

// A bitmap keeps its own size, while text fills the row's height: text 40 pixels wide makes an
// item of 40 + 2 * 8 = 56.
QSize ItemSize(const MenuItem& item, int rowHeight) {
  if (const Surface* bitmap = BitmapOf(item)) return {bitmap->width, bitmap->height};
  QFontMetrics metrics(SystemFont());
  return {metrics.horizontalAdvance(MenuItemText(item.text), Qt::TextShowMnemonic) + 2 * kTextPadding, rowHeight};
}

// The tallest bitmap of either group sets the height, but never below SM_CYMENU.
int RowHeight(const Menu& menu, const MenuBarRow& row) {
  int height = GetSystemMetrics(SM_CYMENU);
  for (const std::vector<int>* group : {&row.left, &row.right})
    for (int position : *group)
      if (const Surface* bitmap = BitmapOf(menu.items[position])) height = std::max(height, bitmap->height);
  return height;
}

}  // namespace

// Without a focus policy a click on the bar leaves the focus where it was; menu mode grabs the
// keyboard instead.
MenuBarWidget::MenuBarWidget(HWND hwnd, QWidget* parent) : QWidget(parent), hwnd_(hwnd) {
  setFocusPolicy(Qt::NoFocus);
  setFont(SystemFont());
}

// Slots are stored row by row, the left group before the right, which is also the order the
// keyboard walks them in. Clearing them first leaves none behind when the window has no menu.
int MenuBarWidget::Rebuild(int width) {
  slots_.clear();
  const Menu* menu = FindMenu(GetMenu(hwnd_));
  if (!menu) return 0;
  int y = 0;
  std::vector<MenuBarRow> rows = MenuBarRows(GetMenu(hwnd_));
  if (rows.empty()) rows.emplace_back();  // an empty menu still shows its bar
  for (const MenuBarRow& row : rows) {
    int height = RowHeight(*menu, row);
    int x = 0;
    for (int position : row.left) {
      QSize size = ItemSize(menu->items[position], height);
      slots_.push_back({position, QRect(x, y, size.width(), height)});
      x += size.width();
    }
    int rightWidth = 0;
    for (int position : row.right) rightWidth += ItemSize(menu->items[position], height).width();
    // The right group ends at the bar's edge unless the left one is in its way: with width 400 and
    // rightWidth 60 it starts at 340, but at 370 if the left group reaches that far.
    x = std::max(x, width - rightWidth);
    for (int position : row.right) {
      QSize size = ItemSize(menu->items[position], height);
      slots_.push_back({position, QRect(x, y, size.width(), height)});
      x += size.width();
    }
    y += height;
  }
  update();
  return y;
}

// The pointer goes into slots_ and is good only until the next Rebuild.
const MenuBarWidget::Slot* MenuBarWidget::SlotAt(QPoint point) const {
  for (const Slot& slot : slots_)
    if (slot.rect.contains(point)) return &slot;
  return nullptr;
}

const MenuBarWidget::Slot* MenuBarWidget::SlotOf(int position) const {
  for (const Slot& slot : slots_)
    if (slot.position == position) return &slot;
  return nullptr;
}

// The disabled flags are tested here for pop-ups only; a command goes straight to ChooseMenuItem.
// Opening by keyboard also selects the first usable entry and lets Escape return to menu mode.
void MenuBarWidget::OpenItem(int position, bool byKeyboard) {
  HMENU bar = GetMenu(hwnd_);
  const Menu* menu = FindMenu(bar);
  const Slot* slot = SlotOf(position);
  if (!menu || !slot) return;
  const MenuItem& item = menu->items[position];
  if (!(item.flags & MF_POPUP)) {
    ChooseMenuItem(hwnd_, bar, position);
    return;
  }
  if (item.flags & (MF_GRAYED | MF_DISABLED)) return;
  // Closing, not hiding, lets the old pop-up delete itself and its window.
  if (popup_) popup_->close();
  QMenu* popup = BuildPopupMenu(hwnd_, item.popup, this);
  popup->setAttribute(Qt::WA_DeleteOnClose);
  popup->installEventFilter(this);
  // The closed title's position stays in justClosed_ until the event loop runs again, so that
  // mousePressEvent can tell the press that closed the pop-up from a new one.
  connect(popup, &QMenu::aboutToHide, this, [this, position] {
    openPosition_ = -1;
    justClosed_ = position;
    QTimer::singleShot(0, this, [this] { justClosed_ = -1; });
    update();
  });
  // Set after the old pop-up has closed, because its aboutToHide puts openPosition_ back to -1.
  popup_ = popup;
  openPosition_ = position;
  openedByKeyboard_ = byKeyboard;
  openedByHover_ = false;
  update();
  // QRect's bottom is the last row inside it, so one more pixel puts the pop-up just below: a
  // title at y 0, 20 high, has bottom 19 and its pop-up starts at 20.
  popup->popup(mapToGlobal(slot->rect.bottomLeft() + QPoint(0, 1)));
  if (byKeyboard) {
    for (QAction* action : popup->actions())
      if (action->isEnabled() && !action->isSeparator()) {
        popup->setActiveAction(action);
        break;
      }
  }
}

bool MenuBarWidget::OpensPopup(int position) const {
  const Menu* menu = FindMenu(GetMenu(hwnd_));
  if (!menu) return false;
  const UINT flags = menu->items[static_cast<size_t>(position)].flags;
  return (flags & MF_POPUP) && !(flags & (MF_GRAYED | MF_DISABLED));
}

// Walks from the open title's slot, wrapping round and passing over commands and disabled titles:
// with 3 slots, index 2 and step 1 the first try is (2 + 3 + 1) % 3 = 0. If no other title opens,
// the present pop-up stays.
void MenuBarWidget::OpenNeighbour(int step) {
  const Menu* menu = FindMenu(GetMenu(hwnd_));
  if (!menu || openPosition_ < 0 || slots_.empty()) return;
  auto current =
      std::find_if(slots_.begin(), slots_.end(), [this](const Slot& s) { return s.position == openPosition_; });
  if (current == slots_.end()) return;
  const int count = static_cast<int>(slots_.size());
  const int index = static_cast<int>(current - slots_.begin());
  for (int tried = 1; tried < count; ++tried) {
    const size_t next = static_cast<size_t>((index + count + step * tried) % count);
    if (OpensPopup(slots_[next].position)) {
      OpenItem(slots_[next].position, true);
      return;
    }
  }
}

// The open pop-up has the mouse. Over another title of the bar, a move
// (with or without the button held) opens that title's pop-up instead; a
// press on another item opens or chooses it at once, on the open title
// closes it, unless the pointer has just opened it on its way there.
bool MenuBarWidget::FollowMouse(QMenu& popup, QMouseEvent& event) {
  // The event belongs to the pop-up, so its point is brought into the bar's coordinates by way of
  // the screen's. Outside the bar, false leaves the event to the pop-up.
  const QPoint at = mapFromGlobal(event.globalPosition().toPoint());
  if (!rect().contains(at)) return false;
  const Slot* slot = SlotAt(at);
  const int position = slot ? slot->position : -1;
  if (event.type() == QEvent::MouseMove) {
    if (position >= 0 && position != openPosition_ && OpensPopup(position)) {
      OpenItem(position, false);
      openedByHover_ = true;
    }
    return true;
  }
  // The second press of a double click arrives as its own event type and is swallowed here, so it
  // does not undo the first.
  if (event.type() != QEvent::MouseButtonPress || event.button() != Qt::LeftButton) return true;
  // The flag is used up by the first press on the open title, so a second press closes the pop-up.
  if (position >= 0 && position == openPosition_ && std::exchange(openedByHover_, false)) return true;
  if (position < 0 || position == openPosition_) {
    popup.close();
    return true;
  }
  // OpenItem does not close the pop-up when the item is a command, so it is closed here first.
  popup.close();
  OpenItem(position, false);
  return true;
}

bool MenuBarWidget::eventFilter(QObject* watched, QEvent* event) {
  auto* popup = qobject_cast<QMenu*>(watched);
  if (!popup || popup != popup_) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      // Left and Right move from one pop-up of the bar to the next, unless
      // Right opens a cascade; Escape goes back one level, to the title.
      const int key = static_cast<QKeyEvent*>(event)->key();
      QAction* active = popup->activeAction();
      if (key == Qt::Key_Left || (key == Qt::Key_Right && !(active && active->menu()))) {
        OpenNeighbour(key == Qt::Key_Left ? -1 : 1);
        return true;
      }
      if (key == Qt::Key_Escape && openedByKeyboard_) {
        // Copied before close, whose aboutToHide resets openPosition_.
        const int position = openPosition_;
        popup->close();
        EnterMenuMode(position);
        return true;
      }
      break;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (FollowMouse(*popup, *static_cast<QMouseEvent*>(event))) return true;
      break;
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

void MenuBarWidget::mousePressEvent(QMouseEvent* event) {
  if (InMenuMode()) LeaveMenuMode(false);
  const Slot* slot = SlotAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || !slot || slot->position == justClosed_) return;
  OpenItem(slot->position, false);
}

void MenuBarWidget::PaintSlot(QPainter& painter, const Slot& slot) {
  const MenuItem& item = FindMenu(GetMenu(hwnd_))->items[slot.position];
  const bool hot = hot_ >= 0 && slots_[static_cast<size_t>(hot_)].position == slot.position;
  if (const Surface* bitmap = BitmapOf(item)) {
    painter.drawImage(QRect(slot.rect.topLeft(), QSize(bitmap->width, bitmap->height)), SurfaceImage(*bitmap));
    if (hot) {
      // A selected bitmap item shows inverted.
      painter.setCompositionMode(QPainter::RasterOp_NotDestination);
      // This mode inverts what is already there whatever the brush, so black only marks out the
      // area.
      painter.fillRect(QRect(slot.rect.topLeft(), QSize(bitmap->width, bitmap->height)), Qt::black);
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    return;
  }
  bool open = slot.position == openPosition_ || hot;
  if (open) painter.fillRect(slot.rect, SystemColour(COLOR_HIGHLIGHT));
  // The highlight goes before the grey: a greyed title selected in menu mode is drawn in the
  // highlight's text colour.
  int colour = open ? COLOR_HIGHLIGHTTEXT : item.flags & MF_GRAYED ? COLOR_GRAYTEXT : COLOR_MENUTEXT;
  painter.setPen(SystemColour(colour));
  painter.drawText(slot.rect, Qt::AlignCenter | Qt::TextShowMnemonic, MenuItemText(item.text));
}

void MenuBarWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), SystemColour(COLOR_MENU));
  // PaintSlot uses the menu without testing it, so slots left from a menu that is gone must not
  // reach it.
  if (!FindMenu(GetMenu(hwnd_))) return;
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  for (const Slot& slot : slots_) PaintSlot(painter, slot);
}

}  // namespace platform::qt
