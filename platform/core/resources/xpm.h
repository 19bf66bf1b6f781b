// Decodes the XPM images that bitmap and icon resources are written in.
// The reader takes the image's strings (what lies between the quotes of an
// XPM file) and is strict: a header of exactly "width height colours 1",
// one pixel character per pixel, colours only as "c #RRGGBB", and every row
// exactly as wide as the header says. Anything else gives no image.
#pragma once

#include <optional>
#include <vector>

#include "core/surface.h"

namespace platform {

inline constexpr int kXpmMaxSide = 4096;

// With opaque given (icons), the colour "c None" is allowed as well: its
// pixels are black in the image and false in opaque, which gets one entry
// per pixel, row by row.
std::optional<Surface> ParseXpm(const char* const* lines, int lineCount, std::vector<bool>* opaque = nullptr);

}  // namespace platform
