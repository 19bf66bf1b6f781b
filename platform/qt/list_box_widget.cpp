#include "qt/list_box_widget.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>

#include <utility>

#include "core/controls/listbox_model.h"
#include "qt/accessible_speech.h"
#include "qt/accessible_windows.h"
#include "qt/focus_rect_delegate.h"
#include "qt/menu_bar_widget.h"
#include "qt/top_level_widget.h"
#include "win16/native_text.h"

namespace platform::qt {
namespace {

QString ShownText(const std::string& entry) {
  return QString::fromStdString(ShiftJisToUtf8(entry.substr(0, entry.find('\t'))));
}

QString WithoutTrailingBlanks(QString text) {
  qsizetype end = text.size();
  while (end > 0 && text[end - 1].isSpace()) --end;
  return text.left(end);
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
  if (!grown) {
    spokenItem_ = nullptr;
    namesTrimmed_ = false;
  }
  for (size_t i = shown_.size(); i < entries.size(); ++i) {
    const QString text = ShownText(entries[i]);
    addItem(text);
    if (namesTrimmed_) item(static_cast<int>(i))->setData(Qt::AccessibleTextRole, WithoutTrailingBlanks(text));
    shown_.push_back(entries[i]);
  }
}

void ListBoxWidget::SyncSelection(int selection) {
  if (selection < 0) {
    clearSelection();
    setCurrentItem(nullptr);
    return;
  }
  if (hasFocus()) {
    if (currentRow() != selection || !item(selection)->isSelected()) setCurrentRow(selection);
  } else {
    if (!item(selection)->isSelected() || selectedItems().size() != 1)
      selectionModel()->select(model()->index(selection, 0), QItemSelectionModel::ClearAndSelect);
    if (currentIndex().isValid()) SetCurrentQuietly({});
    SpeakLater();
  }
  scrollToItem(item(selection));
}

// The current entry is the one a screen reader finds focused, and Qt calls
// the current entry of every list focused: a list without the keyboard has
// none. Set quietly, it makes the item view announce nothing.
void ListBoxWidget::SetCurrentQuietly(const QModelIndex& index) {
  QSignalBlocker blocker(selectionModel());
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void ListBoxWidget::focusInEvent(QFocusEvent* event) {
  // Before the item view makes its first entry current for want of one.
  QList<QListWidgetItem*> selected = selectedItems();
  if (!selected.isEmpty() && currentItem() != selected.front()) SetCurrentQuietly(indexFromItem(selected.front()));
  QListWidget::focusInEvent(event);
  // A screen reader learns of the focused entry from the item view only when
  // the entry changes, and cannot ask the list for its selection: the entry
  // follows the list's own announcement.
  focusToSay_ = true;
  SpeakLater();
  // An empty list's focus mark is its own painting, which the item view
  // does not repaint for a change of focus.
  if (count() == 0) viewport()->update();
}

void ListBoxWidget::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  if (currentIndex().isValid()) SetCurrentQuietly({});
  if (count() == 0) viewport()->update();
}

void ListBoxWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // The entry that comes is announced once the program has described it,
  // with its name and description together, not by the list view at once
  // with its name alone.
  if (spokenItem_ && itemFromIndex(current) != spokenItem_) {
    spokenItem_->setData(Qt::AccessibleDescriptionRole, QVariant());
    spokenItem_ = nullptr;
  }
  QAbstractItemView::currentChanged(current, previous);  // NOLINT(bugprone-parent-virtual-call): as above
  if (current.isValid() && hasFocus()) focusToSay_ = true;
  SpeakLater();
}

void ListBoxWidget::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  // The list view announces each entry selected and unselected; in a list
  // of one selection the focus says it all, and a screen reader that works
  // through each announcement in turn speaks later for every one.
  QAbstractItemView::selectionChanged(selected, deselected);  // NOLINT(bugprone-parent-virtual-call): as above
}

// The focus, unless a modal window that has just opened is about to take
// it (the window manager activates it a moment later) or the window's menu
// bar has the keyboard in menu mode.
bool ListBoxWidget::HasKeyboard() const {
  auto* top = dynamic_cast<TopLevelWidget*>(window());
  return hasFocus() && !QApplication::activeModalWidget() && !(top && top->MenuBar()->InMenuMode());
}

void ListBoxWidget::SayFocus() {
  if (!hasFocus()) return;
  QAccessibleEvent event(this, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
  focusToSay_ = true;
  SpeakLater();
  // An empty list's focus mark is its own painting, which the item view
  // does not repaint for a change of focus.
  if (count() == 0) viewport()->update();
}

void ListBoxWidget::SetSpokenDescription(const QString& description) {
  if (description == spoken_) return;
  spoken_ = description;
  SpeakLater();
}

// After the program has repainted: the panels that a key changes describe
// themselves as they paint, each of them changing the description.
void ListBoxWidget::SpeakLater() {
  if (speechPending_ || !AccessibilityListens()) return;
  speechPending_ = true;
  QTimer::singleShot(0, this, &ListBoxWidget::Speak);
}

// Each entry says its text without the blanks that end it; set only once
// somebody listens.
void ListBoxWidget::TrimSpokenNames() {
  if (namesTrimmed_) return;
  namesTrimmed_ = true;
  for (int i = 0; i < count(); ++i) item(i)->setData(Qt::AccessibleTextRole, WithoutTrailingBlanks(item(i)->text()));
}

void ListBoxWidget::Speak() {
  speechPending_ = false;
  TrimSpokenNames();
  QList<QListWidgetItem*> selected = selectedItems();
  QListWidgetItem* entry = selected.isEmpty() ? nullptr : selected.front();
  if (spokenItem_ && spokenItem_ != entry) spokenItem_->setData(Qt::AccessibleDescriptionRole, QVariant());
  spokenItem_ = entry;
  const bool focus = std::exchange(focusToSay_, false) && HasKeyboard() && entry && entry == currentItem();
  if (!entry) return;
  const bool changed = entry->data(Qt::AccessibleDescriptionRole).toString() != spoken_;
  if (changed) entry->setData(Qt::AccessibleDescriptionRole, spoken_);
  if (focus) {
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(row(entry));
    QAccessible::updateAccessibility(&event);
  } else if (changed && HasKeyboard() && !spoken_.isEmpty()) {
    if (QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this))
      AnnounceTextChange(list->child(row(entry)), SpokenText::kDescription, spoken_);
  }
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

void ListBoxWidget::Notify(int row) {
  ++notifications_;
  UserSelectsListEntry(hwnd_, row);
}

}  // namespace platform::qt
