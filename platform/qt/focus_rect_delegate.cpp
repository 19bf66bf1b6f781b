#include "qt/focus_rect_delegate.h"

#include <QPainter>

namespace platform::qt {

void DrawFocusRect(QPainter& painter, const QRect& rect) {
  painter.save();
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  // The outline walked clockwise from the top-left corner; the dots keep
  // their rhythm round the corners.
  int step = 0;
  auto dot = [&](int x, int y) {
    if (step++ % 2 == 0) painter.drawRect(x, y, 1, 1);
  };
  for (int x = rect.left(); x < rect.right(); ++x) dot(x, rect.top());
  for (int y = rect.top(); y < rect.bottom(); ++y) dot(rect.right(), y);
  for (int x = rect.right(); x > rect.left(); --x) dot(x, rect.bottom());
  for (int y = rect.bottom(); y > rect.top(); --y) dot(rect.left(), y);
  painter.restore();
}

void FocusRectDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem shown = option;
  const bool focused = shown.state & QStyle::State_HasFocus;
  shown.state &= ~QStyle::State_HasFocus;  // the style's own focus frame gives way to ours
  QStyledItemDelegate::paint(painter, shown, index);
  if (focused) DrawFocusRect(*painter, option.rect);
}

}  // namespace platform::qt
