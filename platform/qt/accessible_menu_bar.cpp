/*
 * Presents a MenuBarWidget to QAccessible as a bar with one level of items, none of which has a
 * QObject of its own. The bar's interface makes an item when its place is first asked for,
 * registers it with Qt and keeps just the id. Names, rectangles and states are not stored: each
 * question goes back to the bar's SpokenItems() or SpokenSelection(), so the answers follow the
 * bar as it changes. When menu mode moves, the announcing function looks up the same kept item and
 * sends a focus event for it.
 */
#include "qt/accessible_menu_bar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <vector>

#include "qt/menu_bar_widget.h"

namespace platform::qt {
namespace {

// One title or picture of the bar, by its place among them; it reads the
// bar each time it is asked.
class MenuBarItemAccessible final : public QAccessibleInterface {
 public:
  MenuBarItemAccessible(MenuBarWidget* bar, int index) : bar_(bar), index_(index) {}

  // An item can outlive its place: when the bar shrinks to three items, the one with index 3 turns
  // invalid, and valid again if a fourth returns.
  bool isValid() const override { return bar_ && index_ < static_cast<int>(bar_->SpokenItems().size()); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name && isValid() ? Item().name : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect local = Item().rect;
    return {bar_->mapToGlobal(local.topLeft()), local.size()};
  }
  QAccessible::Role role() const override {
    return isValid() && Item().picture ? QAccessible::Graphic : QAccessible::MenuItem;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    const MenuBarWidget::SpokenItem item = Item();
    state.focusable = true;
    state.focused = bar_->SpokenSelection() == index_;
    state.hasPopup = item.popup;
    state.disabled = !item.enabled;
    return state;
  }

 private:
  // The index is not checked here, so callers must have seen isValid() give true first.
  MenuBarWidget::SpokenItem Item() const { return bar_->SpokenItems()[static_cast<size_t>(index_)]; }

  QPointer<MenuBarWidget> bar_;
  int index_;
};

class MenuBarAccessible final : public QAccessibleWidget {
 public:
  explicit MenuBarAccessible(MenuBarWidget* bar) : QAccessibleWidget(bar, QAccessible::MenuBar) {}
  MenuBarAccessible(const MenuBarAccessible&) = delete;
  MenuBarAccessible& operator=(const MenuBarAccessible&) = delete;
  // With no QObject whose end would make Qt drop them, the items' interfaces have to be deleted
  // here by id.
  ~MenuBarAccessible() override {
    for (QAccessible::Id id : items_) QAccessible::deleteAccessibleInterface(id);
  }
  int childCount() const override { return static_cast<int>(Bar()->SpokenItems().size()); }
  // Places are filled without gaps, so that an id's position in items_ is its item's index: asking
  // first for child 2 makes 0, 1 and 2.
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // Made once for each place and kept, so that the item keeps its
    // identity while the bar lives.
    while (static_cast<int>(items_.size()) <= index)
      items_.push_back(
          QAccessible::registerAccessibleInterface(new MenuBarItemAccessible(Bar(), static_cast<int>(items_.size()))));
    return QAccessible::accessibleInterface(items_[static_cast<size_t>(index)]);
  }
  // Finds only items that child() has already made; anything else gives -1.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (size_t i = 0; i < items_.size(); ++i)
      if (QAccessible::accessibleInterface(items_[i]) == child) return static_cast<int>(i);
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    const int selected = Bar()->SpokenSelection();
    return selected >= 0 ? child(selected) : nullptr;
  }

 private:
  MenuBarWidget* Bar() const { return static_cast<MenuBarWidget*>(widget()); }
  // Mutable because child(), const in Qt's interface, adds to it.
  mutable std::vector<QAccessible::Id> items_;
};

}  // namespace

QAccessibleInterface* MakeMenuBarAccessible(MenuBarWidget* bar) { return new MenuBarAccessible(bar); }

// The bar's selection must already be the new one, since both the item picked here and its focused
// state are read from it.
void AnnounceMenuBarSelection(MenuBarWidget& bar) {
  QAccessibleInterface* barInterface = QAccessible::queryAccessibleInterface(&bar);
  const int selected = bar.SpokenSelection();
  if (!barInterface || selected < 0) return;
  if (QAccessibleInterface* item = barInterface->child(selected)) {
    QAccessibleEvent focus(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}

}  // namespace platform::qt
