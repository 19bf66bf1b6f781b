// Pixel-grid assertions in the manner of gfxprim's line tests: the expected
// pixels are written inline as rows of characters, one character a pixel,
// and a failure prints the expected grid beside the actual one.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/surface.h"

namespace kavo::test {

// Characters of a grid and the pixels they stand for; '?' matches any
// pixel. An actual pixel missing from the legend prints as '*'.
using Legend = std::vector<std::pair<char, uint32_t>>;

// The block of the surface whose top-left pixel is (left, top) against
// the rows; pixels outside the surface print as ' ' and never match.
::testing::AssertionResult PixelsMatch(const platform::Surface& surface, int left, int top,
                                       const std::vector<std::string>& rows, const Legend& legend);

// A block of the surface as grid rows, for building messages.
std::vector<std::string> GridOf(const platform::Surface& surface, int left, int top, int width, int height,
                                const Legend& legend);

}  // namespace kavo::test
