// The triple critical days of a person in a range of days, one by one: a
// single day, or either day of a pair.
#pragma once

#include <algorithm>
#include <cstdint>

#include "calc/rhythm.h"

namespace kavo::cli {

enum class DayKind { kSingle, kPairFirst, kPairSecond };

struct CriticalDay {
  int32_t day;
  DayKind kind;
};

// Hands each triple critical day of a person born on `birth` in [from, end)
// to visit, in order, as soon as it is found.
template <typename Visit>
void ForEachTripleCriticalDay(int32_t birth, int32_t from, int32_t end, Visit visit) {
  for (int32_t day = std::max(from, birth); day < end;) {
    uint32_t elapsed = static_cast<uint32_t>(day - birth);
    uint16_t code = FindNextTripleCritical(elapsed);
    if (code & kPairFlag) {
      int32_t first = day + (code & ~kPairFlag);
      if (first < end) visit(CriticalDay{first, DayKind::kPairFirst});
      if (first + 1 < end) visit(CriticalDay{first + 1, DayKind::kPairSecond});
      day = first + 2;
      continue;
    }
    // Only a day asked about can be the second of a pair; its first lies
    // before the range.
    bool second = code == 0 && elapsed > 0 && FindNextTripleCritical(elapsed - 1) == kPairFlag;
    if (day + code < end) visit(CriticalDay{day + code, second ? DayKind::kPairSecond : DayKind::kSingle});
    day += code + 1;
  }
}

}  // namespace kavo::cli
