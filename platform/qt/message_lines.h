// The lines of a message box's text: each paragraph stays one line while
// it fits the width, and is broken only beyond it, by the rules of Japanese
// typesetting: no line begins with closing punctuation, a small kana or a
// prolonged sound mark, none ends with an opening bracket, and the last line
// of a paragraph never holds a single character.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform::qt {

// The width of a run of text in pixels.
using TextWidth = std::function<int(const QString&)>;

QStringList BreakMessageLines(const QString& text, int maxWidth, const TextWidth& width);

}  // namespace platform::qt
