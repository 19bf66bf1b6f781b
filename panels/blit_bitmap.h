// BlitBitmap: draws a whole bitmap at a point of a device context through a
// memory device context made for the one call.
#pragma once

#include <cstdint>

#include "win16.h"

namespace kavo {

// A bitmap that is not there draws nothing.
void BlitBitmap(HDC target, HBITMAP bitmap, int16_t x, int16_t y, DWORD rop);

}  // namespace kavo
