/*
 * Gives single lines to the parser and compares the whole entry it writes: name, day number, sex
 * letter and sequence number. A table covers how words, numbers, eras and sex keywords are told
 * apart. ParseBirthdayLine takes a sequence number only for a line it accepts, so each test looks
 * at the counter before and after. ReadBirthdayLine does the reading alone, which lets the last
 * test see the parts of a line that has no valid date.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "calc/calendar.h"
#include "data/birthday_line.h"
#include "tests/support/row_name.h"

namespace kavo {
namespace {

struct LineCase {
  const char* name;
  std::string line;
  std::string head;  // the entry without its sequence number; empty: rejected
};

void PrintTo(const LineCase& row, std::ostream* out) { *out << row.name; }

std::string Head(const std::string& name, int32_t day, char sex) {
  return name + "\t" + std::to_string(day) + "\t" + sex + "\t";
}

// The year may stand anywhere; of the other numbers the first is the month and the second the day,
// so "25 12 1990" asks for month 25 and is rejected. Numbers wrap at 16 bits: 65537 becomes 1, and
// "65537 2 1990" is 2 January 1990. An era letter gives a year, s45 being 1970. Zero counts as a
// word and stays in the name, while later numbers are dropped. The last sex keyword wins, and it
// must be a whole word. A day past the end of the month runs on, so 31 April becomes 1 May.
const LineCase kCases[] = {
    {"MonthBeforeDayAnywhere", "12 25 1990", Head("名無しのゴンベ", 726826, 'N')},
    {"DayBeforeMonthIsMonth25", "25 12 1990", ""},
    {"WordsBetweenNumbers", "Yamada 1965 Taro 4 x 12", Head("Yamada Taro x ", 717438, 'N')},
    {"AllDelimitersSeparate", "\"Ito\",,Akiko//1988--2\t\t29  ", Head("Ito Akiko ", 725796, 'N')},
    {"LaterNumbersIgnoredNeverInName", "Ko 1990 3 5 7 2001 8", Head("Ko ", 726531, 'N')},
    {"FirstYearNumberCountsEvenIfInvalid", "3 5 40000 1990", ""},
    {"LaterInvalidYearIgnored", "3 5 1990 40000", Head("名無しのゴンベ", 726531, 'N')},
    {"SixteenBitWrapMakesASmallNumber", "65537 2 1990", Head("名無しのゴンベ", 726469, 'N')},
    {"ZeroIsAWord", "Mori 0 1975 5 5", Head("Mori 0 ", 721113, 'N')},
    {"EraZeroIsAWord", "H0 1975 5 5", Head("H0 ", 721113, 'N')},
    {"EraShowaLowerCase", "s45 10 3", Head("名無しのゴンベ", 719438, 'N')},
    {"EraReiwa", "Rei R1 5 1", Head("Rei ", MakeDayNumber(2019, 5, 1), 'N')},
    {"TrailingLettersOfANumber", "1990 12th 25", Head("名無しのゴンベ", 726826, 'N')},
    {"DottedDateIsOneYearToken", "Sato Ken H2.5.20", ""},
    {"FullWidthDigitsAreAWord", "１９９０ 1990 1 1", Head("１９９０ ", 726468, 'N')},
    {"FullWidthSpaceDoesNotSeparate", "山田　花子 1990 1 1", Head("山田　花子 ", 726468, 'N')},
    {"DayPastMonthEndRunsOn", "A 1990 4 31", Head("A ", MakeDayNumber(1990, 5, 1), 'N')},
    {"YearBefore1583Rejected", "A 1582 12 31", ""},
    {"Month13Rejected", "Kato Jiro 1990 13 1", ""},
    {"NoDayRejected", "A 1990 4", ""},
    {"EmptyLineRejected", "", ""},
    {"DelimitersOnlyRejected", " ,-/\t\"", ""},
    {"MaleKeywords", "a M b MALE c 1990 1 1", Head("a b c ", 726468, 'M')},
    {"KeywordsAnyCase", "Ueda 3 15 H8 male", Head("Ueda ", 728733, 'M')},
    {"LastKeywordWinsMF", "Mori 1975 5 5 m f", Head("Mori ", 721113, 'F')},
    {"LastKeywordWinsFM", "Mori 1975 5 5 F mAlE", Head("Mori ", 721113, 'M')},
    {"KanjiMale", "太郎 男 1990 1 1", Head("太郎 ", 726468, 'M')},
    {"KanjiMaleLong", "太郎 1990 1 1 男性", Head("太郎 ", 726468, 'M')},
    {"KanjiFemale", "女 1990 1 1 花子", Head("花子 ", 726468, 'F')},
    {"KanjiFemaleLong", "山田花子,S45-10-3,女性", Head("山田花子 ", 719438, 'F')},
    {"FullWidthMIsAWord", "Ｍ 1990 1 1", Head("Ｍ ", 726468, 'N')},
    {"KeywordInsideAWordIsAWord", "男子 1990 1 1", Head("男子 ", 726468, 'N')},
    {"NameKeepsItsCase", "yAMADA m 1990 1 1", Head("yAMADA ", 726468, 'M')},
    {"WordsNearKeywords", "Mal Females MM 1990 1 1", Head("Mal Females MM ", 726468, 'N')},
    {"LfIsPartOfAToken", "A\nB 1990 1 1", Head("A\nB ", 726468, 'N')},
};

class ParseBirthdayLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ParseBirthdayLineTest, GivesTheEntryOrRejects) {
  const LineCase& c = GetParam();
  const std::string before = c.line;
  const uint32_t number = NextSequenceNumber();
  char entry[kEntrySize];
  // Filled with x so that an empty string after a rejection can only come from the parser's own
  // write.
  std::memset(entry, 'x', sizeof entry);
  int accepted = ParseBirthdayLine(c.line.c_str(), entry);
  EXPECT_EQ(c.line, before) << "the parser leaves the line unchanged";
  if (c.head.empty()) {
    EXPECT_EQ(accepted, 0);
    EXPECT_STREQ(entry, "");
    EXPECT_EQ(NextSequenceNumber(), number) << "a rejected line takes no number";
  } else {
    EXPECT_EQ(accepted, 1);
    // The number seen before the call is the one the entry carries, which shows that the parser
    // takes it from the same counter.
    EXPECT_EQ(std::string(entry), c.head + std::to_string(number));
    EXPECT_EQ(NextSequenceNumber(), number + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, ParseBirthdayLineTest, ::testing::ValuesIn(kCases), kavo::test::RowName());

TEST(ParseBirthdayLineLimitsTest, OnlyTheFirst127BytesCount) {
  char entry[kEntrySize];
  // 120 letters and " 1990 1" fill the 127 bytes, so the day is cut off and the line is rejected.
  std::string late = std::string(120, 'a') + " 1990 1 1";
  EXPECT_EQ(ParseBirthdayLine(late.c_str(), entry), 0) << "the date lies past byte 127";
  // The longest name a valid line can carry: 127 bytes less the date.
  const uint32_t number = NextSequenceNumber();
  // The date and its spaces take 9 bytes, which leaves 118 of the 200 letters for the name.
  EXPECT_EQ(ParseBirthdayLine(("1990 1 1 " + std::string(200, 'b')).c_str(), entry), 1);
  EXPECT_EQ(std::string(entry), std::string(118, 'b') + " \t726468\tN\t" + std::to_string(number));
}

// Month 13 makes the date invalid, which shows as day number 0, while year, month, day, sex and
// name keep what was read. Unlike ParseBirthdayLine, this call leaves the counter alone even when
// the line names a person.
TEST(ParseBirthdayLineLimitsTest, ReadingIsPureAndGivesTheParts) {
  const uint32_t number = NextSequenceNumber();
  BirthdayLineReading reading = ReadBirthdayLine("Kato 1990 13 1 f");
  EXPECT_EQ(reading.year, 1990);
  EXPECT_EQ(reading.month, 13);
  EXPECT_EQ(reading.day, 1);
  EXPECT_EQ(reading.sex, kSexFemale);
  EXPECT_EQ(reading.dayNumber, 0);
  EXPECT_STREQ(reading.name, "Kato ");
  EXPECT_EQ(NextSequenceNumber(), number);
}

}  // namespace
}  // namespace kavo
