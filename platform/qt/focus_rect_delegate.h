// Draws a list entry as Qt does and, on the current entry of the list that
// has the keyboard focus, the dotted focus rectangle of a list box: every
// other pixel of its outline inverted, so that it shows on the selection's
// colour and on the list's white alike.
#pragma once

#include <QStyledItemDelegate>

namespace platform::qt {

class FocusRectDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Inverts every other pixel of the outline of rect, starting at its
// top-left corner.
void DrawFocusRect(QPainter& painter, const QRect& rect);

}  // namespace platform::qt
