// Day numbers and the calendar rules the charts and date bars need.
//
// A day number counts days of the proleptic Gregorian calendar, 1 January of
// year 1 being day 1; 0 means "no date". Only the years 1583..9999 convert.
// Every function is pure. Years, months and days are 16-bit words, and the
// unsigned/signed rules of each function are part of its contract.
#pragma once

#include <cstdint>

namespace kavo {

// 0 for any argument out of range; a day past its month's end (31 April)
// gives the matching day of the next month.
int32_t MakeDayNumber(uint16_t year, uint16_t month, uint16_t day);
bool IsLeapYear(uint16_t year);
uint16_t DaysInMonth(uint16_t year, uint16_t month);
// (n + 4) mod 7 on the unsigned value: 0 Wednesday ... 4 Sunday ... 6 Tuesday.
uint16_t WeekdayIndex(int32_t dayNumber);
struct CalendarDate {
  uint16_t year;
  uint16_t month;
  uint16_t day;
};
// The date of a valid day number (1 January 1583 .. 31 December 9999);
// {0, 0, 0} for any other.
CalendarDate DateFromDayNumber(int32_t dayNumber);
// Day number of day cell 0, two days before the 1st; -2 for a year that
// does not convert (1582).
int32_t MonthWindowStart(uint16_t year, uint16_t month);
// A year token with an optional era letter (H, M, S, T, R in either case);
// 0 when no non-zero number is found.
int16_t ParseEraYear(const char* token);

}  // namespace kavo
