// The compatibility panel: for a pair of people, one percentage per rhythm
// as white digits on a three-coloured strip. It keeps what PM_SETPERSON
// gives it (the pair flag and the day difference's residues) per window.
#pragma once

#include <cstdint>

#include "win16.h"

namespace kavo {

// One per panel window; zero (background alone) until its first
// PM_SETPERSON.
struct CompatibilityState {
  uint16_t valid = 0;
  uint16_t residue23 = 0;
  uint16_t residue28 = 0;
  uint16_t residue33 = 0;
};

LRESULT AISHOWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace kavo
