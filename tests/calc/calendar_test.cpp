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

INSTANTIATE_TEST_SUITE_P(
    Dates, MakeDayNumberTest,
    testing::Values(
        DateCase{"FirstConvertibleDay", 1583, 1, 1, 577814},
        DateCase{"LastDayOf1582Rejected", 1582, 12, 31, 0},
        DateCase{"LastConvertibleDay", 9999, 12, 31, 3652059},
        DateCase{"Year10000Rejected", 10000, 1, 1, 0},
        DateCase{"NewYear1995", 1995, 1, 1, 728294},
        DateCase{"LeapDay1996", 1996, 2, 29, 728718},
        DateCase{"DayAfterLeapDay1996", 1996, 3, 1, 728719},
        DateCase{"Feb29OfCommonYearIsMarch1", 1990, 2, 29, 726527},
        DateCase{"March1st1990", 1990, 3, 1, 726527},
        DateCase{"Feb30OfCommonYearIsMarch2", 1990, 2, 30, 726528},
        DateCase{"Feb30OfLeapYearIsMarch1", 1996, 2, 30, 728719},
        DateCase{"April31IsMay1", 1990, 4, 31, 726588},
        DateCase{"May1st1990", 1990, 5, 1, 726588},
        DateCase{"Month0Rejected", 1995, 0, 1, 0},
        DateCase{"Month13Rejected", 1583, 13, 1, 0},
        DateCase{"Day0Rejected", 2000, 6, 0, 0},
        DateCase{"Day32Rejected", 9999, 1, 32, 0},
        DateCase{"NegativeYearRejected", Negative(-1995), 1, 1, 0},
        DateCase{"NegativeMonthRejected", 1995, Negative(-1), 1, 0},
        DateCase{"NegativeDayRejected", 1995, 1, Negative(-1), 0}),
    kavo::test::RowName());

// An independent oracle: the era-based days-from-civil algorithm (after
// Howard Hinnant), counted from 1 March of year 0 and moved so that
// 1 January of year 1 is day 1.
int32_t CivilDayNumber(int year, unsigned month, unsigned day) {
  const int y = year - (month <= 2 ? 1 : 0);
  const int era = y / 400;  // Years here are positive.
  const unsigned yearOfEra = static_cast<unsigned>(y - era * 400);
  const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + static_cast<int32_t>(dayOfEra) - 305;
}

TEST(MakeDayNumberTest, AgreesWithCivilOracleForEveryDayOfEveryMonth) {
  for (uint16_t y = 1583; y <= 9999; ++y) {
    for (uint16_t m = 1; m <= 12; ++m) {
      const int32_t first = CivilDayNumber(y, m, 1);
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
  for (int32_t n = 577814; n < 3652059; ++n) {
    ASSERT_EQ(WeekdayIndex(n) == 4, n % 7 == 0) << n;
    ASSERT_EQ(WeekdayIndex(n + 1), (WeekdayIndex(n) + 1) % 7) << n;
  }
}

struct WeekdayCase {
  const char* name;
  int32_t dayNumber;
  uint16_t index;
};
void PrintTo(const WeekdayCase& c, std::ostream* os) { *os << c.name; }

class WeekdayIndexTest : public testing::TestWithParam<WeekdayCase> {};

TEST_P(WeekdayIndexTest, GivesIndex) {
  EXPECT_EQ(WeekdayIndex(GetParam().dayNumber), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(
    Days, WeekdayIndexTest,
    testing::Values(WeekdayCase{"Day1IsMonday", 1, 5},
                    WeekdayCase{"FirstConvertibleDayIsSaturday", 577814, 3},
                    WeekdayCase{"NewYear1995IsSunday", 728294, 4},
                    WeekdayCase{"March1st1996IsFriday", 728719, 2},
                    WeekdayCase{"WindowStartOf1582", -2, 2},
                    // The remainder is taken on the unsigned value, so below
                    // -4 the index no longer follows the week.
                    WeekdayCase{"MinusFiveWrapsUnsigned", -5, 3}),
    kavo::test::RowName());

struct LeapCase {
  const char* name;
  uint16_t year;
  bool leap;
};
void PrintTo(const LeapCase& c, std::ostream* os) { *os << c.name; }

class IsLeapYearTest : public testing::TestWithParam<LeapCase> {};

TEST_P(IsLeapYearTest, FollowsGregorianRule) {
  EXPECT_EQ(IsLeapYear(GetParam().year), GetParam().leap);
}

INSTANTIATE_TEST_SUITE_P(
    Years, IsLeapYearTest,
    testing::Values(LeapCase{"CommonYear", 1995, false},
                    LeapCase{"FourthYear", 1996, true},
                    LeapCase{"CenturyIsCommon", 1900, false},
                    LeapCase{"FourthCenturyIsLeap", 2000, true},
                    LeapCase{"FirstFourthCentury", 1600, true},
                    LeapCase{"NextCenturyIsCommon", 2100, false}),
    kavo::test::RowName());

TEST(IsLeapYearTest, FebruaryGapShowsInDayNumbers) {
  EXPECT_EQ(MakeDayNumber(1900, 3, 1) - MakeDayNumber(1900, 2, 28), 1);
  EXPECT_EQ(MakeDayNumber(2000, 3, 1) - MakeDayNumber(2000, 2, 28), 2);
}

TEST(DaysInMonthTest, MonthBeforeJanuaryIsDecember) {
  EXPECT_EQ(DaysInMonth(1996, 0), 31);
}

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
  EXPECT_EQ(MonthWindowStart(1582, 12), -2);
  EXPECT_EQ(MonthWindowStart(1583, 1), 577812);
}

struct EraCase {
  const char* name;
  const char* token;
  int16_t year;
};
void PrintTo(const EraCase& c, std::ostream* os) { *os << c.name; }

class ParseEraYearTest : public testing::TestWithParam<EraCase> {};

TEST_P(ParseEraYearTest, GivesYear) {
  EXPECT_EQ(ParseEraYear(GetParam().token), GetParam().year) << GetParam().token;
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, ParseEraYearTest,
    testing::Values(
        EraCase{"Heisei", "H8", 1996},
        EraCase{"HeiseiLowerCase", "h8", 1996},
        EraCase{"HeiseiFirstYear", "H1", 1989},
        EraCase{"Showa", "S64", 1989},
        EraCase{"ShowaLowerCase", "s64", 1989},
        EraCase{"ShowaPastItsEnd", "S70", 1995},
        EraCase{"Taisho", "T1", 1912},
        EraCase{"TaishoLowerCase", "t1", 1912},
        EraCase{"Meiji", "M45", 1912},
        EraCase{"MeijiLowerCase", "m45", 1912},
        EraCase{"Reiwa", "R1", 2019},
        EraCase{"ReiwaLowerCase", "r8", 2026},
        EraCase{"PlainYear", "1970", 1970},
        EraCase{"ShortNumber", "12", 12},
        EraCase{"DigitsThenLetters", "12abc", 12},
        EraCase{"OtherWord", "Hanako", 0},
        EraCase{"EraLetterAlone", "H", 0},
        EraCase{"EraYearZero", "H0", 0},
        EraCase{"Zero", "0", 0},
        EraCase{"NoEraLetter", "X12", 0},
        EraCase{"Empty", "", 0},
        EraCase{"BlanksBeforeNumber", " \t1970", 1970},
        EraCase{"BlankAfterEraLetter", "H 8", 1996},
        EraCase{"PlusSign", "+12", 12},
        EraCase{"MinusSign", "-5", -5},
        EraCase{"EraWithMinusSign", "M-1", 1866},
        EraCase{"SignWithoutDigits", "-", 0},
        // Only the low 16 bits of the number count, read as signed.
        EraCase{"WrapsTo1", "65537", 1},
        EraCase{"WrapsToNegative", "40000", -25536},
        EraCase{"WrapsToZero", "65536", 0},
        EraCase{"EraPlusWrappedNumber", "H65535", 1987}),
    kavo::test::RowName());

}  // namespace
}  // namespace kavo

namespace kavo {
namespace {

TEST(DateFromDayNumberTest, InvertsMakeDayNumberOverTheWholeRange) {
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
  for (int32_t n : {0, -2, 577813, 3652060}) {
    CalendarDate date = DateFromDayNumber(n);
    EXPECT_EQ(date.year, 0) << n;
    EXPECT_EQ(date.month, 0) << n;
  }
}

}  // namespace
}  // namespace kavo
