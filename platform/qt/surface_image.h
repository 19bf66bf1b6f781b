// A surface's pixels as opaque 32-bit pixels of a QImage, for drawing it.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include "core/surface.h"

namespace platform::qt {

QImage SurfaceImage(const Surface& surface);

// Converts `surface` into `image`, reusing the image's buffer when the size
// is the same.
void CopySurfaceInto(const Surface& surface, QImage& image);

// Writes the part `part` of `image` (a 32-bit format) with the surface
// shown at `origin`, `scale` image pixels to a surface pixel. The part lies
// inside both the image and the surface's scaled rectangle. Writes into
// the image's buffer as it is, shared or not: a paint engine's target.
void PaintSurfacePart(const Surface& surface, QImage& image, QPoint origin, int scale, const QRect& part);

}  // namespace platform::qt
