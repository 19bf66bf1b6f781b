// The person's layers of a chart, drawn over its background, today's cell
// and frame: the triple critical markers and the three curves with their
// shadows. Also the chart's seven pens and its geometry.
#pragma once

#include <cstdint>

#include "calc/rhythm.h"
#include "win16.h"

namespace kavo {

inline constexpr int kCellWidth = 14;
inline constexpr uint32_t kLastCell = 34;
inline constexpr int kChartWidth = 490;
inline constexpr int kChartHeight = 96;
inline constexpr int kZeroRow = 47;  // the coloured curves' zero; shadows one lower

struct BirthPlacement {
  enum Kind { kNoCurves, kBornBefore, kBornInside };
  Kind kind = kNoCurves;
  uint32_t elapsed = 0;  // born before: elapsed days of cell 0, at least 1
  int birthCell = 0;     // born inside: 0 to 34
};

// Where the birth lies against the month window whose cell 0 is `start`.
// The day numbers compare as unsigned 32-bit values. A month without day
// numbers (1582, start -2) counts everybody as born after it, so that the
// chart shows no curves that would mean nothing.
BirthPlacement PlaceBirth(int32_t start, int32_t birth);

// The day cells a chart marks as triple critical days: the birth cell of a
// person born inside the window, else the next single day or pair.
struct TripleCriticalCells {
  int count = 0;
  uint32_t cells[2] = {};
};
TripleCriticalCells MarkedTripleCritical(const BirthPlacement& placement);

struct ChartPens {
  HPEN frame;
  HPEN rhythm[kRhythmCount];
  HPEN shadow[kRhythmCount];
};

// The frame pen follows the sex: cyan for 1, magenta for 2, PS_NULL else.
ChartPens CreateChartPens(uint16_t sex);
// The pens must no longer be selected.
void DeleteChartPens(const ChartPens& pens);

// Nothing for kNoCurves; changes the window origin and the selected pen.
// For a person born before the window: the marked cells, then each rhythm
// as DrawRhythmFromPhase draws it at its phase of cell 0, in rhythm order.
void DrawPersonLayers(HDC dc, const BirthPlacement& placement, const ChartPens& pens);

// One rhythm's curve and its shadow as they start at `phase` on cell 0,
// all a person born before the window has of that rhythm; so the companion
// tool draws a rhythm once for everybody at the same phase. Changes the
// window origin and the selected pen.
void DrawRhythmFromPhase(HDC dc, Rhythm rhythm, int phase, const ChartPens& pens);

}  // namespace kavo
