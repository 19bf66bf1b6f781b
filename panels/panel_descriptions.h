// What a screen reader says of the panels. Each chart, compatibility panel
// and date bar describes what it shows, in words and in numbers taken from
// the same tables as its pixels. A name list speaks for its chart and the
// compatibility of its person, so that moving through the list says each
// person's month and how the pairs change. Every function does nothing
// while no assistive technology listens.
#pragma once

#include <cstdint>

#include "panels/chart_layers.h"
#include "panels/chart_panel.h"
#include "panels/compatibility_panel.h"
#include "win16.h"

namespace kavo {

// start is the day number of the chart's cell 0.
void DescribeChart(HWND chart, const ChartPerson& person, const BirthPlacement& placement, int32_t start);
void DescribeCompatibility(HWND panel, const CompatibilityState& state);
void DescribeDateBar(HWND dateBar);

}  // namespace kavo
