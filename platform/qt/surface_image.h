// A surface's pixels as an opaque QImage, for drawing it.
#pragma once

#include <QImage>

#include "core/surface.h"

namespace platform::qt {

QImage SurfaceImage(const Surface& surface);

// Converts `surface` into `image`, reusing its buffer when the size is the same.
void CopySurfaceInto(const Surface& surface, QImage& image);

}  // namespace platform::qt
