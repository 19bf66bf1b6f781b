// Lookups into the rhythm tables: compatibility rows and the next triple
// critical day. The tables themselves live in rhythm_tables.cpp.
#include "calc/rhythm.h"

namespace kavo {
namespace {

// Pair entries store the pair's second day; the first day is one before.
bool IsPairEntry(int index) { return (index >= 5 && index <= 8) || (index >= 18 && index <= 21); }

}  // namespace

const uint8_t* CompatibilityRow(Rhythm rhythm, uint16_t residue) {
  // Reduce again so that a caller's mistake reads a wrong row, not memory.
  const uint16_t r = residue % kRhythmPeriods[rhythm];
  switch (rhythm) {
    case kPhysical: return CompatibilityDigits23[r];
    case kEmotional: return CompatibilityDigits28[r];
    default: return CompatibilityDigits33[r];
  }
}

// The crossings lie at phase 0 and at P/2, which for the odd periods falls
// between two days and so makes both of them critical.
RhythmState StateOf(uint16_t phase, Rhythm rhythm) {
  const int period = kRhythmPeriods[rhythm], twice = 2 * phase;
  if (phase == 0 || twice == period || twice + 1 == period || twice - 1 == period) return RhythmState::kCritical;
  return twice < period ? RhythmState::kHigh : RhythmState::kLow;
}

int CompatibilityPercent(Rhythm rhythm, uint16_t residue) {
  const uint8_t* row = CompatibilityRow(rhythm, residue);
  int percent = 0;
  for (int position = 0; position < 3; ++position) {
    if (row[position] != kBlankDigit) percent = percent * 10 + row[position];
  }
  return percent;
}

uint16_t FindNextTripleCritical(uint32_t elapsedDays) {
  const uint32_t b = elapsedDays % kTripleCycle;
  // The last entry is the cycle length, so the scan always stops.
  int index = 0;
  while (TripleCriticalTable[index] < b) ++index;
  const uint16_t days = static_cast<uint16_t>(TripleCriticalTable[index] - b);
  // On the day itself there is nothing ahead to point to, even when it is
  // the second day of a pair whose first day has already passed.
  if (days == 0) return 0;
  if (IsPairEntry(index)) return static_cast<uint16_t>(kPairFlag + (days - 1));
  return days;
}

}  // namespace kavo
