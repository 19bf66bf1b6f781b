/*
 * Compares a block of pixels with rows of characters and describes a mismatch as two grids side by
 * side. PixelsMatch first marks the rows that differ and only then has GridOf turn the actual
 * pixels into characters. Both directions go through the same legend.
 */
#include "tests/support/pixel_grid.h"

#include <algorithm>
#include <sstream>

namespace kavo::test {
namespace {

// The first entry with the value wins. An entry for '?' is passed over, as the wildcard would say
// nothing about an actual pixel.
char CharOf(uint32_t pixel, const Legend& legend) {
  for (const auto& [c, value] : legend)
    if (c != '?' && value == pixel) return c;
  return '*';
}

// A character that is not in the legend matches no pixel, so a typing error in a grid fails the
// test.
bool Matches(char expected, uint32_t pixel, const Legend& legend) {
  if (expected == '?') return true;
  for (const auto& [c, value] : legend)
    if (c == expected) return value == pixel;
  return false;
}

}  // namespace

std::vector<std::string> GridOf(const platform::Surface& surface, int left, int top, int width, int height,
                                const Legend& legend) {
  std::vector<std::string> rows;
  for (int y = top; y < top + height; ++y) {
    std::string row;
    for (int x = left; x < left + width; ++x) row += surface.Contains(x, y) ? CharOf(surface.At(x, y), legend) : ' ';
    rows.push_back(row);
  }
  return rows;
}

::testing::AssertionResult PixelsMatch(const platform::Surface& surface, int left, int top,
                                       const std::vector<std::string>& rows, const Legend& legend) {
  std::vector<bool> rowMatches(rows.size(), true);
  size_t width = 0;
  for (size_t y = 0; y < rows.size(); ++y) {
    width = std::max(width, rows[y].size());
    for (size_t x = 0; x < rows[y].size(); ++x) {
      const int px = left + static_cast<int>(x), py = top + static_cast<int>(y);
      // The bounds are tested first, so At is not called outside the surface; even '?' fails
      // there.
      if (!surface.Contains(px, py) || !Matches(rows[y][x], surface.At(px, py), legend)) rowMatches[y] = false;
    }
  }
  if (std::find(rowMatches.begin(), rowMatches.end(), false) == rowMatches.end()) return ::testing::AssertionSuccess();
  const auto actual = GridOf(surface, left, top, static_cast<int>(width), static_cast<int>(rows.size()), legend);
  // Eight is the length of the heading "expected"; the minimum keeps column - 8 from wrapping
  // below zero with narrow grids.
  const size_t column = std::max<size_t>(width, 8);
  std::ostringstream message;
  message << "pixels from (" << left << ", " << top << ")\n"
          << std::string("expected").append(column - 8, ' ') << "   actual\n";
  for (size_t y = 0; y < rows.size(); ++y)
    message << rows[y] << std::string(column - rows[y].size(), ' ') << (rowMatches[y] ? "   " : " ! ") << actual[y]
            << '\n';
  return ::testing::AssertionFailure() << message.str();
}

}  // namespace kavo::test
