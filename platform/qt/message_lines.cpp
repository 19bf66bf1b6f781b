#include "qt/message_lines.h"

namespace platform::qt {
namespace {

// Characters that may not begin a line.
const QString& NoLineStart() {
  static const QString characters = QStringLiteral(
      "。、，．・：；？！）」』】〕〉》］｝”’ー…ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
      ".,:;?!)]}");
  return characters;
}

// Characters that may not end a line.
const QString& NoLineEnd() {
  static const QString characters = QStringLiteral("（「『【〔〈《［｛“‘([{");
  return characters;
}

// Where the text from start on must break: the most characters that fit
// the width, at least one.
qsizetype FittingLength(const QString& text, qsizetype start, int maxWidth, const TextWidth& width) {
  qsizetype length = 1;
  while (start + length < text.size() && width(text.mid(start, length + 1)) <= maxWidth) ++length;
  return length;
}

// Moves a break of the line [start, start + length) earlier while the
// next line would begin, or this one end, with a character the rules
// forbid there; keeps the break where it is when no earlier one is allowed.
qsizetype AllowedLength(const QString& text, qsizetype start, qsizetype length) {
  for (qsizetype candidate = length; candidate > 1; --candidate) {
    const qsizetype end = start + candidate;
    if (!NoLineStart().contains(text[end]) && !NoLineEnd().contains(text[end - 1])) return candidate;
  }
  return length;
}

QStringList BreakParagraph(const QString& text, int maxWidth, const TextWidth& width) {
  QStringList lines;
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype length = FittingLength(text, start, maxWidth, width);
    if (start + length < text.size()) {
      length = AllowedLength(text, start, length);
      // One character left over goes down with its neighbour.
      if (text.size() - (start + length) == 1 && length > 2) length = AllowedLength(text, start, length - 1);
    }
    lines << text.mid(start, length);
    start += length;
  }
  if (lines.isEmpty()) lines << QString();
  return lines;
}

}  // namespace

QStringList BreakMessageLines(const QString& text, int maxWidth, const TextWidth& width) {
  QStringList lines;
  for (const QString& paragraph : QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n')))
    lines << BreakParagraph(paragraph, maxWidth, width);
  return lines;
}

}  // namespace platform::qt
