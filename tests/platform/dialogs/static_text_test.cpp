/*
 * Checks how static text is split into positioned runs, one table row per rule. Layout converts
 * the UTF-8 text to Shift-JIS, lets LayoutStaticText place it and converts the runs back, so that
 * expectations stay readable. No window is involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dialogs/dialog_model.h"
#include "win16.h"

namespace {

std::string Sjis(const char* utf8) { return platform::Utf8ToShiftJis(utf8); }

// A run with its text in UTF-8, comparable and printable so that a failed row shows both layouts.
struct Piece {
  int x, y;
  std::string text;  // UTF-8
  bool operator==(const Piece&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Piece& run) {
  return out << "{" << run.x << ", " << run.y << ", \"" << run.text << "\"}";
}

std::vector<Piece> Layout(const char* utf8, int width, bool centred) {
  std::vector<Piece> runs;
  for (const platform::TextRun& run : platform::LayoutStaticText(Sjis(utf8), width, centred))
    runs.push_back({run.x, run.y, platform::ShiftJisToUtf8(run.text)});
  return runs;
}

// The null host's font: half-width characters 8 pixels, full-width 16,
// lines 16 high, so TAB stops every 64 pixels.
TEST(StaticTextTest, LinesBreakAndTabsExpandAsAStaticControlDrawsThem) {
  // Full-width text of 11 characters is 176 pixels wide, so its TAB goes to 192. Text of exactly
  // 64 pixels is already at a stop and moves on to 128. At width 48 three full-width characters
  // fit, but the full stop would then begin the next line, so the character before it moves down
  // too. Centring "aaa" in 51 pixels leaves 27, and half of that, 13.5, becomes 13.
  const struct {
    const char* name;
    const char* text;
    int width;
    bool centred;
    std::vector<Piece> runs;
  } rows[] = {
      {"a TAB goes on to the next multiple of eight average widths",
       "ab\tcd",
       400,
       false,
       {{0, 0, "ab"}, {64, 0, "cd"}}},
      {"a TAB right at a stop goes on to the next one", "abcdefgh\tX", 400, false, {{0, 0, "abcdefgh"}, {128, 0, "X"}}},
      {"a TAB after full-width text",
       "翌年同月のリズムを表示\tShift+右矢印",
       398,
       false,
       {{0, 0, "翌年同月のリズムを表示"}, {192, 0, "Shift+右矢印"}}},
      {"Latin text breaks after the last space that fits",
       "aaa bbb ccc",
       60,
       false,
       {{0, 0, "aaa bbb"}, {0, 16, "ccc"}}},
      {"full-width text breaks between any two characters",
       "身体リズム感情",
       80,
       false,
       {{0, 0, "身体リズム"}, {0, 16, "感情"}}},
      {"closing punctuation never begins a line", "あいう。え", 48, false, {{0, 0, "あい"}, {0, 16, "う。え"}}},
      {"a word longer than the line breaks where it must",
       "abcdefghij",
       40,
       false,
       {{0, 0, "abcde"}, {0, 16, "fghij"}}},
      {"a line feed breaks and keeps the leading spaces after it",
       "ab\r\n  cd",
       400,
       false,
       {{0, 0, "ab"}, {0, 16, "  cd"}}},
      {"centred lines round to the left, trailing spaces left out",
       "aaa bbbbb",
       51,
       true,
       {{13, 0, "aaa"}, {5, 16, "bbbbb"}}},
      {"nothing", "", 100, false, {}},
  };
  for (const auto& row : rows) EXPECT_EQ(Layout(row.text, row.width, row.centred), row.runs) << row.name;
}

}  // namespace
