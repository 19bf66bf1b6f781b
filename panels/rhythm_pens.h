// The pens of the three rhythms, shared by the chart curves and the menu-bar
// legend: each rhythm has its line style and colour, and its shadow is the
// same style in black. Indexed by kavo::Rhythm.
#pragma once

#include "calc/rhythm.h"
#include "win16.h"

namespace kavo {

inline constexpr int kRhythmPenStyles[kRhythmCount] = {PS_SOLID, PS_DASH, PS_DOT};
inline constexpr COLORREF kRhythmPenColours[kRhythmCount] = {RGB(0, 0, 127), RGB(127, 0, 0), RGB(0, 127, 0)};
inline constexpr COLORREF kShadowPenColour = RGB(0, 0, 0);

}  // namespace kavo
