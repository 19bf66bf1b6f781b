/*
 * Turns a menu of the core's model into a QMenu, with cascades built at once by recursion between
 * BuildPopupMenu and AddItem. Labels, marks and states are read while building, so a later change
 * of the model does not show in a menu already built. A chosen action goes back to the core by
 * menu handle and position. The rest tells screen readers about submenus and works out which
 * window has the keyboard.
 */
#include "qt/menu_popup.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPalette>
#include <QTimer>

#include "core/menus/menu_model.h"
#include "qt/accessible_speech.h"
#include "qt/system_colours.h"
#include "win16/native_text.h"
#include "win16/system.h"

namespace platform::qt {
namespace {

// Doubles each "&" so that Qt shows it instead of taking it for a mnemonic: "R&D" becomes "R&&D".
QString Converted(const std::string& shiftJis) {
  return QString::fromStdString(ShiftJisToUtf8(shiftJis)).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The position is the index in the model, separators included, as ChooseMenuItem receives it.
void AddItem(QMenu& popup, HWND hwnd, HMENU menu, int position, const MenuItem& item) {
  if (item.flags & MF_SEPARATOR) {
    popup.addSeparator();
    return;
  }
  if (item.flags & MF_POPUP) {
    QMenu* cascade = BuildPopupMenu(hwnd, item.popup, &popup);
    cascade->setTitle(MenuItemText(item.text));
    cascade->setEnabled(!(item.flags & MF_GRAYED));
    popup.addMenu(cascade);
    // Closed by Left or Escape, the cascade leaves its item selected, and
    // Qt tells a screen reader nothing of it: the item gets the focus back.
    QObject::connect(cascade, &QMenu::aboutToHide, &popup, [&popup, cascade] {
      if (!QAccessible::isActive()) return;
      // Waits for the event loop, then checks that the menu still shows with the closed cascade's
      // item selected; otherwise the focus has moved on. With the pop-up as context, the call is
      // dropped if the pop-up is deleted first.
      QTimer::singleShot(0, &popup, [&popup, cascade] {
        if (!popup.isVisible() || cascade->isVisible() || popup.activeAction() != cascade->menuAction()) return;
        QAccessibleEvent focus(&popup, QAccessible::Focus);
        focus.setChild(static_cast<int>(popup.actions().indexOf(cascade->menuAction())));
        QAccessible::updateAccessibility(&focus);
      });
    });
    return;
  }
  QAction* action = popup.addAction(MenuItemText(item.text));
  action->setEnabled(!(item.flags & MF_GRAYED));
  if (item.flags & MF_CHECKED) {
    action->setCheckable(true);
    action->setChecked(true);
  }
  // Captures plain values, so the action does not depend on the model's item record staying in
  // place.
  QObject::connect(action, &QAction::triggered, [hwnd, menu, position] { ChooseMenuItem(hwnd, menu, position); });
}

// Tells a screen reader which items of the menu open a menu, as the menu
// shows: visible, so that the items' states are the shown ones, and before
// Qt tells of the menu.
class SubmenuAnnouncer final : public QObject {
 public:
  // The menu owns the announcer, which is why BuildPopupMenu keeps no pointer to it.
  explicit SubmenuAnnouncer(QMenu* popup) : QObject(popup) { popup->installEventFilter(this); }

  // Returns false on every path, so the menu still handles its own events.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !QAccessible::isActive()) return false;
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(watched);
    for (int i = 0; menu && i < menu->childCount(); ++i) {
      QAccessibleInterface* item = menu->child(i);
      auto* action = item ? qobject_cast<QAction*>(item->object()) : nullptr;
      if (action && action->menu()) AnnounceSubmenu(item);
    }
    return false;
  }
};

}  // namespace

// The index counts bytes of the Shift-JIS label, so the text is cut before conversion changes its
// length. The marker goes in afterwards, or it would be doubled too: "Save As" with index 5 gives
// "Save &As".
QString MenuItemText(const std::string& shiftJis) {
  MenuLabel label = ShownMenuLabel(shiftJis);
  if (label.mnemonicIndex < 0) return Converted(label.text);
  return Converted(label.text.substr(0, label.mnemonicIndex)) + QLatin1Char('&') +
         Converted(label.text.substr(label.mnemonicIndex));
}

// An unknown menu handle gives an empty pop-up, not null.
QMenu* BuildPopupMenu(HWND hwnd, HMENU menu, QWidget* parent) {
  auto* popup = new QMenu(parent);
  popup->setStyle(MenuStyle());
  QPalette palette = popup->palette();
  palette.setColor(QPalette::Window, SystemColour(COLOR_MENU));
  palette.setColor(QPalette::Base, SystemColour(COLOR_MENU));
  // The Disabled group is left as it was, so greyed items do not take the normal text colour.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Text, SystemColour(COLOR_MENUTEXT));
    palette.setColor(group, QPalette::WindowText, SystemColour(COLOR_MENUTEXT));
  }
  popup->setPalette(palette);
  if (const Menu* record = FindMenu(menu))
    for (size_t i = 0; i < record->items.size(); ++i)
      AddItem(*popup, hwnd, menu, static_cast<int>(i), record->items[i]);
  new SubmenuAnnouncer(popup);
  return popup;
}

QWidget* KeyboardWindow() {
  QWidget* active = QApplication::activeWindow();
  if (active && active->windowType() == Qt::Popup && !active->isVisible() && active->parentWidget())
    return active->parentWidget()->window();
  return active;
}

}  // namespace platform::qt
