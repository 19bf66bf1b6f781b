// The rhythm chart panel: one person's three biorhythm curves over the 35
// day cells of the month shown, today's cell, the person's triple critical
// days and a frame in the colour of the person's sex. A chart keeps only
// its person (PM_SETPERSON) and reads the month, today and its images from
// the application state at every repaint.
#pragma once

#include <cstdint>

#include "win16.h"

namespace kavo {

// One per chart window; zero until its first PM_SETPERSON.
struct ChartPerson {
  int32_t birth = 0;  // birth day number, 0 for no person
  uint16_t sex = 0;   // 1 male (cyan frame), 2 female (magenta), else none
};

LRESULT CHARTWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace kavo
