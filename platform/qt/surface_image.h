// A surface's pixels as an opaque QImage, for drawing it.
#pragma once

#include <QImage>

#include "core/surface.h"

namespace platform::qt {

QImage SurfaceImage(const Surface& surface);

}  // namespace platform::qt
