// The numbers of one selected person, read back from a list entry's text.
// All zero means that no person is selected.
#pragma once

#include <cstdint>

namespace kavo {

// Every list, name list or master list, is read into buffers of this size.
inline constexpr int kEntryTextBuffer = 256;

enum SexCode : uint16_t { kSexNotGiven = 0, kSexMale = 1, kSexFemale = 2 };

struct PersonSelection {
  int32_t sequence = 0;
  int32_t birth = 0;
  uint16_t sex = kSexNotGiven;
};

}  // namespace kavo
