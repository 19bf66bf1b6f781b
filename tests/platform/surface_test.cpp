// A surface keeps its top-left part through a resize and is white where it
// grew, whichever of its sides changes.
#include "core/surface.h"

#include <gtest/gtest.h>

#include "tests/support/row_name.h"

namespace {

// The size one case resizes to. The surface it starts from is 5 x 4 in each case.
struct ResizeRow {
  const char* name;
  int width, height;
};

class SurfaceResizeTest : public ::testing::TestWithParam<ResizeRow> {};

TEST_P(SurfaceResizeTest, KeepsTheTopLeftAndFillsTheRestWhite) {
  const ResizeRow& row = GetParam();
  platform::Surface surface(5, 4);
  // Each pixel gets a value of its own, since x stays below 16: (4, 3) holds 3 * 16 + 4 = 52. A
  // kept pixel that moved would show, and none of the values is white.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) surface.At(x, y) = static_cast<uint32_t>(y * 16 + x);
  surface.Resize(row.width, row.height);
  ASSERT_EQ(surface.width, row.width);
  ASSERT_EQ(surface.height, row.height);
  // For the rows Empty and EmptyRows the product is 0 and the loops below compare nothing, so the
  // size checks are the whole test there.
  ASSERT_EQ(surface.pixels.size(), static_cast<size_t>(row.width * row.height));
  for (int y = 0; y < row.height; ++y)
    for (int x = 0; x < row.width; ++x)
      EXPECT_EQ(surface.At(x, y), x < 5 && y < 4 ? static_cast<uint32_t>(y * 16 + x) : 0x00FFFFFFu)
          << "pixel (" << x << ", " << y << ")";
}

// WiderAndShorter changes both sides at once: of its 7 x 3 pixels, 15 are kept and the last two
// columns are white.
INSTANTIATE_TEST_SUITE_P(Sizes, SurfaceResizeTest,
                         ::testing::Values(ResizeRow{"Taller", 5, 7}, ResizeRow{"Shorter", 5, 2},
                                           ResizeRow{"Wider", 8, 4}, ResizeRow{"Narrower", 3, 4},
                                           ResizeRow{"WiderAndShorter", 7, 3}, ResizeRow{"Empty", 0, 0},
                                           ResizeRow{"EmptyRows", 5, 0}),
                         kavo::test::RowName());

// With no rows there is no old pixel to keep, so all 5 * 3 pixels must be white.
TEST(SurfaceTest, AnEmptySurfaceGrowsWhite) {
  platform::Surface surface(5, 0);
  surface.Resize(5, 3);
  ASSERT_EQ(surface.pixels.size(), 15u);
  for (uint32_t pixel : surface.pixels) EXPECT_EQ(pixel, 0x00FFFFFFu);
}

}  // namespace
