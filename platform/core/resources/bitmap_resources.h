// The registered bitmap resources, looked up by name for LoadBitmap.
#pragma once

#include "win16/resources.h"

namespace platform {

// nullptr when no resource of that name (ASCII case ignored) is registered.
const BitmapResource* FindBitmapResource(const char* name);

}  // namespace platform
