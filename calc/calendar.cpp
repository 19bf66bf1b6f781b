// Day numbers, leap years, month lengths, weekdays and era years.
//
// Arguments are compared as unsigned words, so a negative year, month or
// day arrives here as 32768 or more and is rejected by the same range tests
// as any other large value.
#include "calc/calendar.h"

namespace kavo {
namespace {

// Days of a common year before the 1st of each month.
constexpr int16_t kMonthOffsets[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

bool IsInRange(uint16_t year, uint16_t month, uint16_t day) {
  return year > 1582 && year < 10000 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// Era letters of the Japanese calendar and the Gregorian year before each
// era's first year; 0 when the byte is no era letter.
int EraBase(char letter) {
  // clang-format off
  switch (letter) {
    case 'M': case 'm': return 1867;  // Meiji
    case 'T': case 't': return 1911;  // Taisho
    case 'S': case 's': return 1925;  // Showa
    case 'H': case 'h': return 1988;  // Heisei
    case 'R': case 'r': return 2018;  // Reiwa
    default: return 0;
  }
  // clang-format on
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Like the C library's atoi on a 16-bit int: blanks, an optional sign, then
// digits; the value wraps modulo 2^16 instead of overflowing.
int16_t ReadNumber(const char* text) {
  while (*text == ' ' || *text == '\t') ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') negative = (*text++ == '-');
  uint16_t value = 0;
  for (; IsDigit(*text); ++text) {
    value = static_cast<uint16_t>(value * 10u + static_cast<unsigned>(*text - '0'));
  }
  if (negative) value = static_cast<uint16_t>(0u - value);
  return static_cast<int16_t>(value);
}

}  // namespace

int32_t MakeDayNumber(uint16_t year, uint16_t month, uint16_t day) {
  if (!IsInRange(year, month, day)) return 0;
  const uint32_t y1 = static_cast<uint32_t>(year) - 1u;
  uint32_t n = 365u * y1 + y1 / 4u - y1 / 100u + y1 / 400u;
  n += static_cast<uint32_t>(kMonthOffsets[month - 1]);
  if (IsLeapYear(year) && month > 2) n += 1u;
  // A day past the month's end is not checked: it runs on into the next month.
  return static_cast<int32_t>(n + day);
}

bool IsLeapYear(uint16_t year) {
  if (year % 4u != 0) return false;
  if (year % 100u != 0) return true;
  return year % 400u == 0;
}

// Any month outside 1..12 gets 31, so month 0 reads as the December before.
uint16_t DaysInMonth(uint16_t year, uint16_t month) {
  // clang-format off
  switch (month) {
    case 2: return IsLeapYear(year) ? 29 : 28;
    case 4: case 6: case 9: case 11: return 30;
    default: return 31;
  }
  // clang-format on
}

uint16_t WeekdayIndex(int32_t dayNumber) { return static_cast<uint16_t>((static_cast<uint32_t>(dayNumber) + 4u) % 7u); }

int32_t MonthWindowStart(uint16_t year, uint16_t month) { return MakeDayNumber(year, month, 1) - 2; }

int16_t ParseEraYear(const char* token) {
  if (token == nullptr) return 0;
  const int base = EraBase(token[0]);
  const int16_t number = ReadNumber(base != 0 ? token + 1 : token);
  if (number == 0) return 0;
  return static_cast<int16_t>(base + number);
}

}  // namespace kavo

namespace kavo {

CalendarDate DateFromDayNumber(int32_t dayNumber) {
  if (dayNumber < MakeDayNumber(1583, 1, 1) || dayNumber > MakeDayNumber(9999, 12, 31)) return {0, 0, 0};
  // Whole 400-, 100-, 4- and 1-year blocks of the proleptic calendar, counted
  // from 1 January of year 1 (day 1).
  int32_t days = dayNumber - 1;
  int32_t year = 1 + 400 * (days / 146097);
  days %= 146097;
  int32_t centuries = days / 36524 == 4 ? 3 : days / 36524;
  year += 100 * centuries;
  days -= 36524 * centuries;
  year += 4 * (days / 1461);
  days %= 1461;
  int32_t years = days / 365 == 4 ? 3 : days / 365;
  year += years;
  days -= 365 * years;
  uint16_t month = 1;
  while (days >= DaysInMonth(static_cast<uint16_t>(year), month))
    days -= DaysInMonth(static_cast<uint16_t>(year), month++);
  return {static_cast<uint16_t>(year), month, static_cast<uint16_t>(days + 1)};
}

}  // namespace kavo
