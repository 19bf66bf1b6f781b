/*
 * Measures and draws a line of Shift-JIS text through Qt, with one font and one conversion for
 * both, so that measured widths agree with what is drawn. Drawing copies the clipped part of the
 * surface into a temporary image, lets Qt paint over it and copies the pixels back.
 */
#include "qt/system_font.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "win16/native_text.h"

namespace platform::qt {
namespace {

constexpr int kPixelSize = 16;
constexpr uint32_t kOpaque = 0xFF000000u;

QString ToQString(std::string_view shiftJis) { return QString::fromStdString(ShiftJisToUtf8(shiftJis)); }

}  // namespace

QFont SystemFont() {
  QFont font(QStringLiteral("IPAGothic"));
  font.setPixelSize(kPixelSize);
  return font;
}

TextExtent MeasureSystemText(std::string_view shiftJis) {
  QFontMetrics metrics(SystemFont());
  return {metrics.horizontalAdvance(ToQString(shiftJis)), kPixelSize};
}

void DrawSystemText(Surface& surface, const TextPlacement& placement, std::string_view shiftJis) {
  // Drawn on a copy of the clip rectangle: Qt wants opaque RGB32 pixels,
  // the surface keeps its top byte 0.
  int left = std::max(placement.clipLeft, 0), top = std::max(placement.clipTop, 0);
  // The right and bottom edges are exclusive: a clip from 10 to 30 on a surface 25 wide leaves
  // columns 10 to 24, an image 15 wide.
  int right = std::min(placement.clipRight, surface.width), bottom = std::min(placement.clipBottom, surface.height);
  if (left >= right || top >= bottom) return;
  QImage image(right - left, bottom - top, QImage::Format_RGB32);
  for (int y = top; y < bottom; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y - top));
    for (int x = left; x < right; ++x) row[x - left] = surface.At(x, y) | kOpaque;
  }
  {
    // The inner scope ends the painter before the image is read back.
    QPainter painter(&image);
    QFont font = SystemFont();
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(placement.pixel | kOpaque));
    // With placement.y 20, top 18 and an ascent of 14, the baseline is image row 16.
    int baseline = placement.y - top + QFontMetrics(font).ascent();
    painter.drawText(QPoint(placement.x - left, baseline), ToQString(shiftJis));
  }
  for (int y = top; y < bottom; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y - top));
    for (int x = left; x < right; ++x) surface.At(x, y) = row[x - left] & ~kOpaque;
  }
}

}  // namespace platform::qt
