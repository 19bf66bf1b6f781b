// The 16-bit Windows interface as this program uses it, provided by the
// platform layer. Code above the layer includes this header only.
#pragma once

#include "win16/types.h"
#include "win16/window.h"
