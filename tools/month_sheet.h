// What the month sheet prints, before it is laid out: the heading as the
// window's caption writes it, one block per person of the master list in
// list order, and the days of the month on which the people of a page
// have a triple critical day. All texts UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/master_list.h"
#include "tools/triple_critical_days.h"

namespace kavo::cli {

struct SheetPerson {
  std::string name;
  std::string details;  // "1963年7月21日生まれ　男性"
  int32_t birth;
  uint16_t sex;
  std::vector<CriticalDay> tripleDays;  // within the month
};

struct MonthSheet {
  std::string heading;  // "２０２５年６月 - わが家と友だち"
  uint16_t year;
  uint16_t month;
  int32_t today;
  std::vector<SheetPerson> people;
};

// year from 1583 to 9999. Without a data title the heading names the
// program.
MonthSheet MakeMonthSheet(const MasterData& data, uint16_t year, uint16_t month, int32_t today);

// One line per day of the month on which one of people [first, last) has
// a triple critical day, in the order of the days: "6月3日（火）　森川 健一、
// 桜井 ちよ（2日続きの1日目）".
std::vector<std::string> TripleCriticalLines(const MonthSheet& sheet, size_t first, size_t last);

}  // namespace kavo::cli
