/*
 * Turns the layer's system colours into Qt colours and applies them through the application
 * palette and through a proxy style for drop-down menus. The style asks for its colours at each
 * paint, so it follows a change by itself, while UseSystemHighlight copies two of them into the
 * palette and must run again to pick up new ones.
 */
#include "qt/system_colours.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "win16/system.h"

namespace platform::qt {
namespace {

// The Disabled group keeps its own colour, so greyed entries stay distinguishable.
void SetOutsideDisabled(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
  palette.setColor(QPalette::Active, role, colour);
  palette.setColor(QPalette::Inactive, role, colour);
}

// A check mark in the check column: a short stroke down to the right,
// then a long one up to the right, two pixels thick.
void DrawCheckMark(QPainter& painter, const QRect& item, const QColor& colour) {
  // An item with left edge 0 and centre row 10 gets the points (7,10), (10,13) and (16,7).
  const int left = item.left() + 7;
  const int middle = item.center().y();
  const QPoint stroke[] = {{left, middle}, {left + 3, middle + 3}, {left + 9, middle - 3}};
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawPolyline(stroke, 3);
  painter.restore();
}

class MenuLook final : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_PanelMenu) return QProxyStyle::drawPrimitive(element, option, painter, widget);
    painter->fillRect(option->rect, SystemColour(COLOR_MENU));
    painter->setPen(SystemColour(COLOR_WINDOWFRAME));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so both shrink
    // by one to keep the right and bottom edges inside.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || !item || item->menuItemType == QStyleOptionMenuItem::Separator)
      return QProxyStyle::drawControl(element, option, painter, widget);
    QStyleOptionMenuItem shown = *item;
    const bool checked = shown.checkType != QStyleOptionMenuItem::NotCheckable && shown.checked;
    // With the check cleared in the copy, the base style draws no indicator of its own; `checked`
    // remembers it for the mark below.
    shown.checkType = QStyleOptionMenuItem::NotCheckable;
    shown.checked = false;
    if (shown.state & State_Selected) {
      // The highlight fills the whole item, with no frame of the style's.
      painter->fillRect(shown.rect, SystemColour(COLOR_HIGHLIGHT));
      // Without the selected state the base style leaves the fill alone but also picks its normal
      // text colour, so the palette roles it may read are changed instead.
      shown.state &= ~State_Selected;
      const QColor text = SystemColour(COLOR_HIGHLIGHTTEXT);
      for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        SetOutsideDisabled(shown.palette, role, text);
    }
    QProxyStyle::drawControl(element, &shown, painter, widget);
    // Drawn last, over the base style's output; on a selected enabled item the palette already
    // holds the highlight text colour.
    if (checked) {
      const bool enabled = shown.state & State_Enabled;
      DrawCheckMark(*painter, shown.rect,
                    enabled ? shown.palette.color(QPalette::Active, QPalette::Text)
                            : shown.palette.color(QPalette::Disabled, QPalette::Text));
    }
  }
};

}  // namespace

QColor SystemColour(int index) {
  const COLORREF colour = GetSysColor(index);
  // COLORREF keeps red in the low byte: 0x00FF8000 gives red 0, green 128, blue 255.
  return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

void UseSystemHighlight() {
  QPalette palette = QApplication::palette();
  SetOutsideDisabled(palette, QPalette::Highlight, SystemColour(COLOR_HIGHLIGHT));
  SetOutsideDisabled(palette, QPalette::HighlightedText, SystemColour(COLOR_HIGHLIGHTTEXT));
  QApplication::setPalette(palette);
}

QStyle* MenuStyle() {
  static MenuLook* style = new MenuLook;  // NOLINT(cppcoreguidelines-owning-memory): lives as long as the program
  return style;
}

}  // namespace platform::qt
