// A person's next birthday, when it comes within a number of days of a
// day, and the age it brings. Someone born on 29 February has the birthday
// on the 28th in other years; someone not born yet has the day of birth.
#pragma once

#include <cstdint>
#include <optional>

namespace kavo::cli {

struct Birthday {
  int inDays;  // 0 for the day itself
  int age;     // the age the day brings; 0 for the day of birth itself
};

// The first birthday on or after day, if it comes within `days` days.
std::optional<Birthday> NextBirthday(int32_t birth, int32_t day, int days);

}  // namespace kavo::cli
