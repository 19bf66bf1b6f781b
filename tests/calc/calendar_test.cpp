// Day numbers, calendar rules and era years, checked against fixed dates and
// against an independent civil-date algorithm over the whole convertible range.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "calc/calendar.h"
#include "tests/support/row_name.h"

namespace kavo {
namespace {

// A 16-bit argument given as a negative number.
constexpr uint16_t Negative(int value) { return static_cast<uint16_t>(value); }

// The date parts are unsigned 16-bit, so a negative argument arrives as a large number: -1995
// becomes 63541 and fails the range check. A dayNumber of 0 means that the date is rejected.
struct DateCase {
  const char* name;
  uint16_t year, month, day;
  int32_t dayNumber;
};
void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }

class MakeDayNumberTest : public testing::TestWithParam<DateCase> {};

TEST_P(MakeDayNumberTest, GivesDayNumber) {
  const DateCase& c = GetParam();
  EXPECT_EQ(MakeDayNumber(c.year, c.month, c.day), c.dayNumber);
}

// Years 1583 to 9999, months 1 to 12 and days 1 to 31 convert. The day is not checked against the
// month's own length: 29 February 1990 gives 726527, the same as 1 March.
const DateCase kDateCases[] = {
    {"FirstConvertibleDay", 1583, 1, 1, 577814},
    {"LastDayOf1582Rejected", 1582, 12, 31, 0},
    {"LastConvertibleDay", 9999, 12, 31, 3652059},
    {"Year10000Rejected", 10000, 1, 1, 0},
    {"NewYear1995", 1995, 1, 1, 728294},
    {"LeapDay1996", 1996, 2, 29, 728718},
    {"DayAfterLeapDay1996", 1996, 3, 1, 728719},
    {"Feb29OfCommonYearIsMarch1", 1990, 2, 29, 726527},
    {"March1st1990", 1990, 3, 1, 726527},
    {"Feb30OfCommonYearIsMarch2", 1990, 2, 30, 726528},
    {"Feb30OfLeapYearIsMarch1", 1996, 2, 30, 728719},
    {"April31IsMay1", 1990, 4, 31, 726588},
    {"May1st1990", 1990, 5, 1, 726588},
    {"Month0Rejected", 1995, 0, 1, 0},
    {"Month13Rejected", 1583, 13, 1, 0},
    {"Day0Rejected", 2000, 6, 0, 0},
    {"Day32Rejected", 9999, 1, 32, 0},
    {"NegativeYearRejected", Negative(-1995), 1, 1, 0},
    {"NegativeMonthRejected", 1995, Negative(-1), 1, 0},
    {"NegativeDayRejected", 1995, 1, Negative(-1), 0},
};

INSTANTIATE_TEST_SUITE_P(Dates, MakeDayNumberTest, testing::ValuesIn(kDateCases), kavo::test::RowName());

// An independent oracle: the era-based days-from-civil algorithm (after
// Howard Hinnant), counted from 1 March of year 0 and moved so that
// 1 January of year 1 is day 1.
int32_t CivilDayNumber(int year, unsigned month, unsigned day) {
  // January and February count with the year before, which puts the leap day at the very end of
  // the counted year.
  const int y = year - (month <= 2 ? 1 : 0);
  const int era = y / 400;  // Years here are positive.
  const unsigned yearOfEra = static_cast<unsigned>(y - era * 400);
  // Months run from March as 0, and the fraction yields the days before each: April gives (153 +
  // 2) / 5 = 31, January (1530 + 2) / 5 = 306.
  const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 400 years have 146097 days. For 1 January of year 1, y is 0 and dayOfEra is 306, so 306 - 305
  // gives day 1.
  return era * 146097 + static_cast<int32_t>(dayOfEra) - 305;
}

TEST(MakeDayNumberTest, AgreesWithCivilOracleForEveryDayOfEveryMonth) {
  for (uint16_t y = 1583; y <= 9999; ++y) {
    for (uint16_t m = 1; m <= 12; ++m) {
      const int32_t first = CivilDayNumber(y, m, 1);
      // For December 9999 this asks for year 10000, which the oracle can answer but MakeDayNumber
      // rejects.
      const int32_t next = m == 12 ? CivilDayNumber(y + 1, 1, 1) : CivilDayNumber(y, m + 1, 1);
      ASSERT_EQ(DaysInMonth(y, m), next - first) << y << "-" << m;
      // Days up to 31 even past the month's end, which run on into the next.
      for (uint16_t d = 1; d <= 31; ++d) {
        ASSERT_EQ(MakeDayNumber(y, m, d), first + d - 1) << y << "-" << m << "-" << d;
      }
    }
  }
}

TEST(WeekdayIndexTest, SundaysAreTheMultiplesOfSeven) {
  // Stops one short of the last convertible day because the body also looks at n + 1.
  for (int32_t n = 577814; n < 3652059; ++n) {
    ASSERT_EQ(WeekdayIndex(n) == 4, n % 7 == 0) << n;
    ASSERT_EQ(WeekdayIndex(n + 1), (WeekdayIndex(n) + 1) % 7) << n;
  }
}

// The index counts from Wednesday as 0, which makes Friday 2, Saturday 3, Sunday 4 and Monday 5.
struct WeekdayCase {
  const char* name;
  int32_t dayNumber;
  uint16_t index;
};
void PrintTo(const WeekdayCase& c, std::ostream* os) { *os << c.name; }

class WeekdayIndexTest : public testing::TestWithParam<WeekdayCase> {};

TEST_P(WeekdayIndexTest, GivesIndex) { EXPECT_EQ(WeekdayIndex(GetParam().dayNumber), GetParam().index); }

// The values fit (n + 4) mod 7: day 1 gives 5 and -2 gives 2. For -5 the sum is -1, which as an
// unsigned 32-bit number is 4294967295 with remainder 3, where the week itself would give 6.
const WeekdayCase kWeekdayCases[] = {
    {"Day1IsMonday", 1, 5},
    {"FirstConvertibleDayIsSaturday", 577814, 3},
    {"NewYear1995IsSunday", 728294, 4},
    {"March1st1996IsFriday", 728719, 2},
    {"WindowStartOf1582", -2, 2},
    // The remainder is taken on the unsigned value, so below
    // -4 the index no longer follows the week.
    {"MinusFiveWrapsUnsigned", -5, 3},
};

INSTANTIATE_TEST_SUITE_P(Days, WeekdayIndexTest, testing::ValuesIn(kWeekdayCases), kavo::test::RowName());

struct LeapCase {
  const char* name;
  uint16_t year;
  bool leap;
};
void PrintTo(const LeapCase& c, std::ostream* os) { *os << c.name; }

class IsLeapYearTest : public testing::TestWithParam<LeapCase> {};

TEST_P(IsLeapYearTest, FollowsGregorianRule) { EXPECT_EQ(IsLeapYear(GetParam().year), GetParam().leap); }

const LeapCase kLeapCases[] = {
    {"CommonYear", 1995, false},         {"FourthYear", 1996, true},         {"CenturyIsCommon", 1900, false},
    {"FourthCenturyIsLeap", 2000, true}, {"FirstFourthCentury", 1600, true}, {"NextCenturyIsCommon", 2100, false},
};

INSTANTIATE_TEST_SUITE_P(Years, IsLeapYearTest, testing::ValuesIn(kLeapCases), kavo::test::RowName());

TEST(IsLeapYearTest, FebruaryGapShowsInDayNumbers) {
  // The difference is 2 only if a 29 February lies between, so this holds MakeDayNumber to the
  // century rule without asking IsLeapYear.
  EXPECT_EQ(MakeDayNumber(1900, 3, 1) - MakeDayNumber(1900, 2, 28), 1);
  EXPECT_EQ(MakeDayNumber(2000, 3, 1) - MakeDayNumber(2000, 2, 28), 2);
}

// Month 0 is accepted, so code that needs the previous month's length can pass month - 1 without a
// special case for January.
TEST(DaysInMonthTest, MonthBeforeJanuaryIsDecember) { EXPECT_EQ(DaysInMonth(1996, 0), 31); }

TEST(MonthWindowStartTest, StartsTwoDaysBeforeTheFirst) {
  const int32_t start = MonthWindowStart(1996, 3);
  EXPECT_EQ(start, 728717);
  EXPECT_EQ(start, MakeDayNumber(1996, 2, 28));
  // The first Sunday of the window is cell 6 - w, here 3 March 1996.
  const uint16_t firstSundayCell = 6 - WeekdayIndex(MakeDayNumber(1996, 3, 1));
  EXPECT_EQ(firstSundayCell, 4);
  EXPECT_EQ(start + firstSundayCell, MakeDayNumber(1996, 3, 3));
  EXPECT_EQ(WeekdayIndex(start + firstSundayCell), 4);
}

TEST(MonthWindowStartTest, YearThatDoesNotConvertGivesMinusTwo) {
  // MakeDayNumber answers 0 for 1582, and the two days are still taken off. In January 1583 the
  // start, 577812, is itself earlier than the first convertible day.
  EXPECT_EQ(MonthWindowStart(1582, 12), -2);
  EXPECT_EQ(MonthWindowStart(1583, 1), 577812);
}

// A year of 0 is the answer for a token that holds no usable year, but a plain "0" gives it as
// well.
struct EraCase {
  const char* name;
  const char* token;
  int16_t year;
};
void PrintTo(const EraCase& c, std::ostream* os) { *os << c.name; }

class ParseEraYearTest : public testing::TestWithParam<EraCase> {};

TEST_P(ParseEraYearTest, GivesYear) { EXPECT_EQ(ParseEraYear(GetParam().token), GetParam().year) << GetParam().token; }

// An era letter adds its number to the year before the era began: H8 is 1988 + 8 = 1996 and M45 is
// 1867 + 45 = 1912. The era's end is not checked, so S70 gives 1995. Era year 0 is refused, yet a
// negative one counts back, as M-1 shows. Wrapping comes before the addition: H65535 reads as H-1,
// that is 1987.
const EraCase kEraCases[] = {
    {"Heisei", "H8", 1996},
    {"HeiseiLowerCase", "h8", 1996},
    {"HeiseiFirstYear", "H1", 1989},
    {"Showa", "S64", 1989},
    {"ShowaLowerCase", "s64", 1989},
    {"ShowaPastItsEnd", "S70", 1995},
    {"Taisho", "T1", 1912},
    {"TaishoLowerCase", "t1", 1912},
    {"Meiji", "M45", 1912},
    {"MeijiLowerCase", "m45", 1912},
    {"Reiwa", "R1", 2019},
    {"ReiwaLowerCase", "r8", 2026},
    {"PlainYear", "1970", 1970},
    {"ShortNumber", "12", 12},
    {"DigitsThenLetters", "12abc", 12},
    {"OtherWord", "Hanako", 0},
    {"EraLetterAlone", "H", 0},
    {"EraYearZero", "H0", 0},
    {"Zero", "0", 0},
    {"NoEraLetter", "X12", 0},
    {"Empty", "", 0},
    {"BlanksBeforeNumber", " \t1970", 1970},
    {"BlankAfterEraLetter", "H 8", 1996},
    {"PlusSign", "+12", 12},
    {"MinusSign", "-5", -5},
    {"EraWithMinusSign", "M-1", 1866},
    {"SignWithoutDigits", "-", 0},
    // Only the low 16 bits of the number count, read as signed.
    {"WrapsTo1", "65537", 1},
    {"WrapsToNegative", "40000", -25536},
    {"WrapsToZero", "65536", 0},
    {"EraPlusWrappedNumber", "H65535", 1987},
};

INSTANTIATE_TEST_SUITE_P(Tokens, ParseEraYearTest, testing::ValuesIn(kEraCases), kavo::test::RowName());

}  // namespace
}  // namespace kavo

namespace kavo {
namespace {

TEST(DateFromDayNumberTest, InvertsMakeDayNumberOverTheWholeRange) {
  // Converted once and then only counted up, across month and year ends, so a skipped or doubled
  // day would put all later dates out of step.
  int32_t expected = MakeDayNumber(1583, 1, 1);
  for (uint16_t year = 1583; year <= 9999; ++year)
    for (uint16_t month = 1; month <= 12; ++month)
      for (uint16_t day = 1; day <= DaysInMonth(year, month); ++day, ++expected) {
        CalendarDate date = DateFromDayNumber(expected);
        ASSERT_EQ(date.year, year);
        ASSERT_EQ(date.month, month);
        ASSERT_EQ(date.day, day);
      }
}

TEST(DateFromDayNumberTest, OutsideTheRangeGivesNoDate) {
  // 0 is MakeDayNumber's rejection and -2 the window start of a year that does not convert; the
  // other two lie one day outside either end of the range.
  for (int32_t n : {0, -2, 577813, 3652060}) {
    CalendarDate date = DateFromDayNumber(n);
    EXPECT_EQ(date.year, 0) << n;
    EXPECT_EQ(date.month, 0) << n;
  }
}

}  // namespace
}  // namespace kavo
