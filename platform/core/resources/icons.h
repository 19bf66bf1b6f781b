// The icons that LoadIcon has loaded, for the host to show: the picture
// and which of its pixels are opaque. Only the platform layer includes
// this header.
#pragma once

#include <vector>

#include "core/surface.h"
#include "win16/types.h"

namespace platform {

struct Icon {
  Surface image;             // transparent pixels are black
  std::vector<bool> opaque;  // one entry per pixel, row by row
};

// nullptr for a handle that LoadIcon did not give.
const Icon* FindIcon(HICON icon);

}  // namespace platform
