// The program's bitmaps: the panels' images as XPM text in bitmaps/, handed
// to the platform layer so that LoadBitmap finds them by resource name.
#pragma once

namespace kavo {

// Registers every bitmap of resource_ids.h.
void RegisterBitmaps();

}  // namespace kavo
