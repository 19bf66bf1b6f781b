// A window's menu bar, drawn by the layer itself from the core's menu
// model: text items with their underlined mnemonics, bitmap items at their
// full size, the right-hand group of each row, and the rows the menu breaks
// into. Items of the bar open real QMenu pop-ups, which choose through the
// core. Colours are the system colours, so that bitmap items drawn on
// COLOR_MENU blend in.
#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

#include "win16/types.h"

class QMenu;

namespace platform::qt {

class MenuBarWidget : public QWidget {
 public:
  MenuBarWidget(HWND hwnd, QWidget* parent);
  // Lays the bar out again for the given width from the window's menu and
  // gives its height: one or more rows of SM_CYMENU pixels, 0 for none.
  int Rebuild(int width);
  // Opens the pop-up of the item at that position of the bar, or chooses
  // the item when it is a command.
  void OpenItem(int position, bool byKeyboard);

  // Menu mode, which Alt alone and F10 enter: the first title is selected
  // without opening; Left and Right move over the titles and the bitmap
  // items, past the blank ones; Down or Enter opens the selected title,
  // Enter chooses a bitmap item, a mnemonic letter opens its title, and
  // Escape leaves and gives the focus back to the window. The bar takes
  // the keyboard meanwhile. Escape in a drop-down that the keyboard
  // opened comes back to menu mode with the drop-down's title selected.
  void EnterMenuMode(int position = -1);
  bool InMenuMode() const { return hot_ >= 0; }
  // Leaves menu mode; Escape gives the focus back to the window.
  void LeaveMenuMode(bool giveFocusBack);

  // What a screen reader finds in the bar: the titles and pictures that
  // menu mode selects, in order, and which of them it has selected (-1
  // outside menu mode).
  struct SpokenItem {
    QString name;
    QRect rect;
    bool picture = false;
    bool popup = false;
    bool enabled = true;
  };
  std::vector<SpokenItem> SpokenItems() const;
  int SpokenSelection() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Slot {
    int position;
    QRect rect;
  };
  const Slot* SlotAt(QPoint point) const;
  const Slot* SlotOf(int position) const;
  void OpenNeighbour(int step);
  bool OpensPopup(int position) const;
  bool FollowMouse(QMenu& popup, QMouseEvent& event);
  void PaintSlot(QPainter& painter, const Slot& slot);
  bool Selectable(const Slot& slot) const;
  void MoveHot(int step);
  void SayHot();

  HWND hwnd_;
  std::vector<Slot> slots_;
  QPointer<QMenu> popup_;
  int openPosition_ = -1;
  bool openedByKeyboard_ = false;
  bool openedByHover_ = false;  // by the pointer passing over its title
  int justClosed_ = -1;         // a click on the item whose pop-up it closed does not reopen it
  int hot_ = -1;                // the slot selected in menu mode, -1 outside it
};

}  // namespace platform::qt
