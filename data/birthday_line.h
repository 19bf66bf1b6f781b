// The line parser of the birthday file: one line in free form (name words,
// a year, a month, a day and a sex keyword, in any order) becomes one person
// entry text, "name TAB day number TAB sex letter TAB sequence number".
//
// Lines are Shift-JIS bytes and are handled as bytes: every delimiter lies
// below 0x40 and so never is the second byte of a double-byte character.
// Each accepted line takes the next number of one program-wide sequence
// counter, which starts at 1 and is never reset.
#pragma once

#include <cstdint>

#include "state/person_selection.h"

namespace kavo {

inline constexpr int kLineBytes = 127;
// 128 name bytes, 7 digits, 10 digits, three TABs, the letter and the NUL.
inline constexpr int kEntrySize = 150;

// What the tokens of a line give, before any entry is made.
struct BirthdayLineReading {
  uint16_t year = 0;   // the first year number, 0 if none
  uint16_t month = 0;  // the first small number, 0 if none
  uint16_t day = 0;    // the second small number, 0 if none
  SexCode sex = kSexNotGiven;
  int32_t dayNumber = 0;  // of year, month, day; at most 0 means rejected
  int nameLength = 0;
  char name[kLineBytes + 2];  // the name words, each followed by a space; NUL-terminated
};

// Reads the tokens of the first 127 bytes of a NUL-terminated line. Pure.
BirthdayLineReading ReadBirthdayLine(const char* line);

// 1 and the entry in entry when the line holds a valid date; 0 and an empty
// entry otherwise. The line is not changed; only an accepted line moves the
// sequence counter.
int ParseBirthdayLine(const char* line, char (&entry)[kEntrySize]);

// The number that the next accepted line will take.
uint32_t NextSequenceNumber();

}  // namespace kavo
