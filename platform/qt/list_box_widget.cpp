#include "qt/list_box_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "core/controls/listbox_model.h"
#include "qt/focus_rect_delegate.h"
#include "win16/native_text.h"

namespace platform::qt {
namespace {

QString ShownText(const std::string& entry) {
  return QString::fromStdString(ShiftJisToUtf8(entry.substr(0, entry.find('\t'))));
}

}  // namespace

ListBoxWidget::ListBoxWidget(HWND hwnd, DWORD style, QWidget* parent) : QListWidget(parent), hwnd_(hwnd) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setItemDelegate(new FocusRectDelegate(this));
  setUniformItemSizes(true);
  // Entries that do not fit are cut off at the edge, not shortened.
  setTextElideMode(Qt::ElideNone);
  setFocusPolicy(Qt::ClickFocus);
  setTabKeyNavigation(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Qt::ScrollBarPolicy vertical = Qt::ScrollBarAlwaysOff;
  if (style & WS_VSCROLL) vertical = style & LBS_DISABLENOSCROLL ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
  setVerticalScrollBarPolicy(vertical);
  if (!(style & WS_BORDER)) setFrameShape(QFrame::NoFrame);
  connect(this, &QListWidget::itemSelectionChanged, this, &ListBoxWidget::TakeUserSelection);
}

// An item view repaints its entries whenever its window is activated or
// deactivated, for a selection drawn in other colours; where both states
// have the same colours the entries look the same, and the window's
// activation costs no repaint of every list.
bool ListBoxWidget::LooksTheSameAfter(const QEvent& event) const {
  const bool activation = event.type() == QEvent::WindowActivate || event.type() == QEvent::WindowDeactivate;
  return activation && palette().isEqual(QPalette::Active, QPalette::Inactive);
}

// Such an event skips the item view's own handling, whose only work for it
// is that repaint, and goes to the scroll area below it.
bool ListBoxWidget::event(QEvent* event) {
  if (!LooksTheSameAfter(*event)) return QListWidget::event(event);
  return QAbstractScrollArea::event(event);  // NOLINT(bugprone-parent-virtual-call): skipping is the point
}

bool ListBoxWidget::viewportEvent(QEvent* event) {
  if (!LooksTheSameAfter(*event)) return QListWidget::viewportEvent(event);
  return QAbstractScrollArea::viewportEvent(event);  // NOLINT(bugprone-parent-virtual-call): as above
}

void ListBoxWidget::Sync() {
  const ListBoxState* list = FindListBox(hwnd_);
  if (!list) return;
  // QListWidget signals selections set by code too; this one is not the
  // user's.
  QSignalBlocker blocker(this);
  SyncEntries(list->entries);
  SyncSelection(list->selection);
}

void ListBoxWidget::SyncEntries(const std::vector<std::string>& entries) {
  // The widget hears of every change, one at a time, and lists mostly
  // grow at the end: checking the ends of what is shown keeps filling a
  // long list linear.
  bool grown = entries.size() >= shown_.size() &&
               (shown_.empty() || (entries.front() == shown_.front() && entries[shown_.size() - 1] == shown_.back()));
  if (!grown) {
    // An emptied list starts again at its top, so that a new selection
    // near the top shows the entries above it too.
    clear();
    scrollToTop();
    shown_.clear();
  }
  for (size_t i = shown_.size(); i < entries.size(); ++i) {
    addItem(ShownText(entries[i]));
    shown_.push_back(entries[i]);
  }
}

void ListBoxWidget::SyncSelection(int selection) {
  if (selection < 0) {
    clearSelection();
    setCurrentItem(nullptr);
    return;
  }
  if (currentRow() != selection || !item(selection)->isSelected()) setCurrentRow(selection);
  scrollToItem(item(selection));
}

void ListBoxWidget::TakeUserSelection() {
  const ListBoxState* list = FindListBox(hwnd_);
  if (!list) return;
  QList<QListWidgetItem*> selected = selectedItems();
  int row = selected.isEmpty() ? -1 : this->row(selected.front());
  if (row < 0) {
    // A list box has no way for the user to take the selection away.
    Sync();
    return;
  }
  if (row != list->selection) Notify(row);
}

void ListBoxWidget::mousePressEvent(QMouseEvent* event) {
  int before = notifications_;
  QListWidget::mousePressEvent(event);
  QListWidgetItem* pressed = itemAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && pressed && notifications_ == before) Notify(row(pressed));
}

// An empty list that has the focus shows the focus rectangle where its
// first entry would be, as high as the entry of a name, so that the user
// sees where the keyboard is.
QRect ListBoxWidget::EmptyFocusRect() const {
  QStyleOptionViewItem entry;
  initViewItemOption(&entry);
  entry.features |= QStyleOptionViewItem::HasDisplay;
  entry.text = QStringLiteral("名");
  const QSize size = style()->sizeFromContents(QStyle::CT_ItemViewItem, &entry, QSize(), this);
  return {0, 0, viewport()->width(), size.height()};
}

void ListBoxWidget::paintEvent(QPaintEvent* event) {
  QListWidget::paintEvent(event);
  if (count() > 0 || !hasFocus()) return;
  QPainter painter(viewport());
  DrawFocusRect(painter, EmptyFocusRect());
}

void ListBoxWidget::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  if (count() == 0) viewport()->update();
}

void ListBoxWidget::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  if (count() == 0) viewport()->update();
}

void ListBoxWidget::Notify(int row) {
  ++notifications_;
  UserSelectsListEntry(hwnd_, row);
}

}  // namespace platform::qt
