// What the main window needs of the panels: their class names and window
// procedures, the private message that hands a panel its data, and
// BlitBitmap, with which the main window draws its logo too.
#pragma once

#include "panels/blit_bitmap.h"
#include "panels/chart_panel.h"
#include "panels/compatibility_panel.h"
#include "panels/date_bar.h"
#include "win16.h"

namespace kavo {

// To a chart: wParam the sex, lParam the birth day number. To a
// compatibility panel: wParam the pair flag, lParam the day difference.
inline constexpr UINT PM_SETPERSON = WM_USER + 1;

inline constexpr char kChartClassName[] = "RhythmChartClass";
inline constexpr char kDateBarClassName[] = "RhythmDatebarClass";
inline constexpr char kCompatibilityClassName[] = "RhythmAishoClass";

}  // namespace kavo
