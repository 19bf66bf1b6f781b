/*
 * Paints a static control from the core's window record, looked up by handle at each paint, so a
 * repaint shows the current text and style with no copy kept here.
 */
#include "qt/static_widget.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "core/dialogs/dialog_model.h"
#include "core/resources/icons.h"
#include "qt/icon_image.h"
#include "qt/system_font.h"
#include "win16/native_text.h"
#include "win16/system.h"

namespace platform::qt {
namespace {

QColor SystemColour(int index) {
  COLORREF colour = GetSysColor(index);
  return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

void PaintText(QPainter& painter, const Window& window, int width) {
  QFont font = SystemFont();
  painter.setFont(font);
  painter.setPen(SystemColour(COLOR_WINDOWTEXT));
  // QPainter places text by its baseline, so the ascent is added to the top of each run.
  int ascent = QFontMetrics(font).ascent();
  // The low four bits hold one kind as a number, not separate flags: SS_ICON is 3 and would pass a
  // bit test for SS_CENTER, which is 1.
  bool centred = (window.style & 0x0F) == SS_CENTER;
  for (const TextRun& run : LayoutStaticText(window.text, width, centred))
    painter.drawText(QPoint(run.x, run.y + ascent), QString::fromStdString(ShiftJisToUtf8(run.text)));
}

}  // namespace

StaticWidget::StaticWidget(HWND hwnd, QWidget* parent) : QWidget(parent), hwnd_(hwnd) { setFocusPolicy(Qt::NoFocus); }

bool StaticWidget::IsText() const {
  const Window* window = FindWindowRecord(hwnd_);
  return window && ((window->style & 0x0F) == SS_LEFT || (window->style & 0x0F) == SS_CENTER);
}

bool StaticWidget::IsIcon() const {
  const Window* window = FindWindowRecord(hwnd_);
  return window && (window->style & 0x0F) == SS_ICON;
}

void StaticWidget::paintEvent(QPaintEvent*) {
  const Window* window = FindWindowRecord(hwnd_);
  if (!window) return;
  QPainter painter(this);
  switch (window->style & 0x0F) {
    case SS_ICON:
      if (const Icon* icon = FindIcon(StaticIcon(hwnd_))) painter.drawImage(0, 0, IconImage(*icon));
      break;
    case SS_BLACKFRAME:
      painter.setPen(SystemColour(COLOR_WINDOWFRAME));
      // The outline reaches one pixel past the size given: at a width of 100, passing 99 covers
      // columns 0 to 99.
      painter.drawRect(0, 0, width() - 1, height() - 1);
      break;
    case SS_LEFT:
    case SS_CENTER: PaintText(painter, *window, width()); break;
  }
}

}  // namespace platform::qt
