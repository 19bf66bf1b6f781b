// Where a person stands in the three rhythms on a day and when the next
// triple critical day comes: what the rhythm and today commands report, in
// words and as the members of a JSON object.
#pragma once

#include <cstdint>
#include <string>

#include "calc/rhythm.h"

namespace kavo::cli {

struct TripleCritical {
  int32_t firstDay;
  bool pair;  // firstDay and the day after
};

struct RhythmReport {
  int32_t birth;
  int32_t day;
  uint32_t elapsed;
  uint16_t phases[kRhythmCount];
  TripleCritical next;  // the current one on a triple critical day
};

// day must not lie before birth.
RhythmReport MakeRhythmReport(int32_t birth, int32_t day);

// The day itself is a triple critical day, or one of a pair.
bool IsTripleCriticalDay(const RhythmReport& report);

// "birth", "date", "elapsed_days", "phases" and "next_triple_critical",
// as rhythm --json prints them, without the braces around them.
std::string RhythmJsonMembers(const RhythmReport& report);

// Indexed by rhythm: "身体リズム"...; and by RhythmState: "高調期"...
extern const char* const kRhythmJapaneseNames[kRhythmCount];
extern const char* const kStateJapaneseNames[3];

}  // namespace kavo::cli
