// The three biorhythms and the constant tables the panels draw from:
// curve points, compatibility digits and the triple critical days.
//
// Nothing here computes a sine: the tables are literal data, and the tests
// check them against the rules they were made by.
#pragma once

#include <cstdint>

namespace kavo {

enum Rhythm : int { kPhysical = 0, kEmotional = 1, kIntellectual = 2 };
inline constexpr int kRhythmCount = 3;
inline constexpr uint16_t kRhythmPeriods[kRhythmCount] = {23, 28, 33};
inline constexpr uint32_t kTripleCycle = 23 * 28 * 33;  // 21252

struct CurvePoint {
  int16_t x;
  int16_t y;
};
inline constexpr int kCurvePointCount = 80;
// Point i lies on the last column of day cell i - 1 (point 0 on column 0 of
// cell 0) and holds -45 * sin(2 pi (i - 0.5) / P), rounded.
extern const CurvePoint CurvePoints[kRhythmCount][kCurvePointCount];

// Digit indices for the three character positions of a percentage; 10 is a
// blank position. Rows are indexed by the phase difference r (0..P-1).
inline constexpr uint8_t kBlankDigit = 10;
extern const uint8_t CompatibilityDigits23[23][3];
extern const uint8_t CompatibilityDigits28[28][3];
extern const uint8_t CompatibilityDigits33[33][3];
// The row of a rhythm's table for a residue already reduced below its period.
const uint8_t* CompatibilityRow(Rhythm rhythm, uint16_t residue);
// The percentage a row shows (100, 0..99).
int CompatibilityPercent(Rhythm rhythm, uint16_t residue);

inline constexpr int kTripleCriticalCount = 27;
extern const uint16_t TripleCriticalTable[kTripleCriticalCount];

inline constexpr uint16_t kPairFlag = 0x8000;
// Day-cell offset from the day with the given elapsed days to the next triple
// critical day; with kPairFlag, the offset of a pair's first day.
uint16_t FindNextTripleCritical(uint32_t elapsedDays);

// Where a rhythm stands on a day: above or below its zero line, or critical
// when a zero crossing lies within half a day of it.
enum class RhythmState { kHigh, kLow, kCritical };
RhythmState StateOf(uint16_t phase, Rhythm rhythm);

// Elapsed days modulo the rhythm's period, on the unsigned value.
inline uint16_t Phase(uint32_t elapsedDays, Rhythm rhythm) {
  return static_cast<uint16_t>(elapsedDays % kRhythmPeriods[rhythm]);
}

}  // namespace kavo
