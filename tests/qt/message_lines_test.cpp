// A message box's lines: one line while the text fits, broken beyond that
// without a line that begins with closing punctuation, ends with an opening
// bracket or holds a lone last character. Widths here are those of the
// system font: 16 pixels a full-width character, 8 a half-width one.
#include <gtest/gtest.h>

#include "qt/message_lines.h"

namespace kavo::test {
namespace {

using platform::qt::BreakMessageLines;

int FontWidth(const QString& run) {
  int width = 0;
  for (QChar c : run) width += c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) ? 8 : 16;
  return width;
}

QStringList Lines(const QString& text, int maxWidth) { return BreakMessageLines(text, maxWidth, FontWidth); }

const QString kReload = QStringLiteral("データファイルの更新を検出しました。再読み込みしますか？");
const QString kMissing =
    QStringLiteral("指定されたファイルが存在しないか、またはファイル内に有効な誕生日データがありません。");

TEST(MessageLinesTest, ATextThatFitsStaysOneLine) {
  EXPECT_EQ(Lines(kReload, 448), QStringList{kReload}) << "28 characters of 16 pixels";
  EXPECT_EQ(Lines(kMissing, 1000), QStringList{kMissing});
}

TEST(MessageLinesTest, NoLineBeginsWithClosingPunctuationOrEndsWithAnOpeningBracket) {
  EXPECT_EQ(Lines(kReload, 440), (QStringList{QStringLiteral("データファイルの更新を検出しました。再読み込みします"),
                                              QStringLiteral("か？")}))
      << "the question mark takes the character before it along";
  EXPECT_EQ(Lines(QStringLiteral("あああ「いい」"), 64),
            (QStringList{QStringLiteral("あああ"), QStringLiteral("「いい」")}))
      << "the opening bracket goes down with what it opens";
  EXPECT_EQ(Lines(QStringLiteral("あいうえお。"), 80),
            (QStringList{QStringLiteral("あいうえ"), QStringLiteral("お。")}));
}

TEST(MessageLinesTest, AtEveryWidthTheLinesFitAndKeepTheRules) {
  const QString forbiddenStart = QStringLiteral("。、？！）」ーっゃ");
  for (const QString& text : {kReload, kMissing})
    for (int width = 48; width <= 480; width += 4) {
      SCOPED_TRACE(testing::Message() << text.toStdString() << " in " << width << " pixels");
      QStringList lines = Lines(text, width);
      EXPECT_EQ(lines.join(QString()), text);
      for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_LE(FontWidth(lines[i]), width) << lines[i].toStdString();
        EXPECT_FALSE(i > 0 && forbiddenStart.contains(lines[i].front())) << lines[i].toStdString();
      }
      EXPECT_GE(lines.back().size(), 2) << "a lone last character";
    }
}

TEST(MessageLinesTest, LineEndsOfTheTextAreKept) {
  EXPECT_EQ(Lines(QStringLiteral("一行目\r\n二行目"), 400),
            (QStringList{QStringLiteral("一行目"), QStringLiteral("二行目")}));
}

}  // namespace
}  // namespace kavo::test
