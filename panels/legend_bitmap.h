// The legend images of the menu bar: one per rhythm, its line sample (the
// rhythm's pen with a black copy one pixel below) on the left half and its
// name on the right half, over the menu colour.
#pragma once

#include "win16.h"

namespace kavo {

// The rhythms' labels, indexed by rhythm number - 1: two characters and an
// ideographic space each ("身体　", "感情　", "知性　").
extern const char* const LegendLabels[3];

// A new bitmap of 2T x height pixels for rhythm 1, 2 or 3, where T is the
// width of the rhythm's label in the system font; 2T goes to width. The
// caller owns the bitmap and deletes it.
HBITMAP MakeLegendBitmap(WORD rhythm, WORD height, WORD* width);

}  // namespace kavo
