/*
 * Checks the caption built from a data title, a year and a month, and the full-width digits in it.
 * An empty title gives the program name alone, whatever the month. The byte counts rest on
 * Shift-JIS literals, where a full-width character takes two bytes.
 */
#include "app/window_caption.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "tests/support/row_name.h"

namespace kavo {
namespace {

std::string Caption(const char* title, uint16_t year, uint16_t month) {
  char out[kCaptionSize];
  // Filled with a non-zero byte, so that a missing closing null is not hidden by a buffer of
  // zeros.
  std::memset(out, 0x55, sizeof out);
  BuildWindowTitle(out, title, year, month);
  return out;
}

struct CaptionCase {
  const char* name;
  const char* title;
  uint16_t year;
  uint16_t month;
  const char* expected;
};

void PrintTo(const CaptionCase& row, std::ostream* out) { *out << row.name; }

const CaptionCase kCaptionCases[] = {
    {"TitleShowsMonthAndTitle", "[KAVO.BIR]", 1996, 3, "１９９６年３月 - [KAVO.BIR]"},
    {"KanjiTitle", "家族", 2001, 5, "２００１年５月 - 家族"},
    {"TwoDigitMonth", "x", 1582, 12, "１５８２年１２月 - x"},
    {"NoLeadingZero", "x", 9999, 1, "９９９９年１月 - x"},
    {"EmptyTitleIsProgramName", "", 2026, 12, "カボラ"},
    {"EmptyTitleAnyMonth", "", 1582, 1, "カボラ"},
};

class CaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionTest, Builds) {
  const CaptionCase& c = GetParam();
  EXPECT_EQ(Caption(c.title, c.year, c.month), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CaptionTest, ::testing::ValuesIn(kCaptionCases), kavo::test::RowName());

TEST(CaptionBytesTest, FullWidthDigitsAreLeadByte82AndTrail4FPlusDigit) {
  // Four digits of two bytes and a null need 9 bytes. The digit 9, for instance, becomes 82 58, as
  // 4F + 9 = 58 in hexadecimal.
  char out[11];
  ToFullWidthDigits(1905, out);
  EXPECT_EQ(std::string(out), std::string("\x82\x50\x82\x58\x82\x4F\x82\x54"));
}

TEST(CaptionBytesTest, LongestCaptionHas83BytesAndPreservesTitleBytes) {
  // 64 title bytes with a 0x5C trail byte (ソ) that must travel unharmed.
  std::string title;
  while (title.size() < 64) title += "ソ";
  // Year and month have their most digits here: eight full-width characters make 16 bytes, " - "
  // adds 3, and 19 + 64 = 83.
  std::string caption = Caption(title.c_str(), 9999, 12);
  EXPECT_EQ(caption.size(), 83u);
  EXPECT_EQ(caption.substr(19), title);
  EXPECT_EQ(caption.substr(0, 19), std::string("９９９９年１２月 - "));
}

}  // namespace
}  // namespace kavo
