/*
 * Tries the birthday in the year of the day asked about, then in the following one.
 */
#include "tools/birthday_ahead.h"

#include <algorithm>

#include "calc/calendar.h"

namespace kavo::cli {
namespace {

// The birthday of a year; in years without 29 February, the 28th.
int32_t BirthdayIn(uint16_t year, const CalendarDate& birth) {
  return MakeDayNumber(year, birth.month, std::min(birth.day, DaysInMonth(year, birth.month)));
}

}  // namespace

std::optional<Birthday> NextBirthday(int32_t birth, int32_t day, int days) {
  CalendarDate born = DateFromDayNumber(birth);
  // A day before the birth gives the year of birth, so the age is 0, never negative.
  uint16_t year = std::max(DateFromDayNumber(day).year, born.year);
  int32_t next = BirthdayIn(year, born);
  if (next < day && year < 9999) next = BirthdayIn(++year, born);
  if (next < day || next - day > days) return std::nullopt;
  return Birthday{next - day, year - born.year};
}

}  // namespace kavo::cli
