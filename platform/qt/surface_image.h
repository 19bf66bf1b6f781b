// A surface's pixels as an opaque QImage, for drawing it.
#pragma once

#include <QImage>

#include "core/surface.h"

namespace platform::qt {

QImage SurfaceImage(const Surface& surface);

// Converts `surface` into `image`, every pixel as a square of `scale` by
// `scale` image pixels, reusing the image's buffer when the size is the same.
void CopySurfaceInto(const Surface& surface, QImage& image, int scale = 1);

}  // namespace platform::qt
