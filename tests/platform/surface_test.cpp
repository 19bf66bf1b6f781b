// A surface keeps its top-left part through a resize and is white where it
// grew, whichever of its sides changes.
#include "core/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include "tests/support/row_name.h"

namespace {

// A pixel that tells where it was: its row and column.
uint32_t Numbered(int x, int y) { return static_cast<uint32_t>(y * 16 + x); }

platform::Surface NumberedSurface(int width, int height) {
  platform::Surface surface(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) surface.At(x, y) = Numbered(x, y);
  return surface;
}

// After resizes that kept the top-left keptWidth x keptHeight of the
// numbered pixels, those stay and the rest is white.
void ExpectKept(const platform::Surface& surface, int keptWidth, int keptHeight) {
  for (int y = 0; y < surface.height; ++y)
    for (int x = 0; x < surface.width; ++x)
      ASSERT_EQ(surface.At(x, y), x < keptWidth && y < keptHeight ? Numbered(x, y) : 0x00FFFFFFu)
          << "pixel (" << x << ", " << y << ") at " << surface.width << " x " << surface.height;
}

// The size one case resizes to. The surface it starts from is 5 x 4 in each case.
struct ResizeRow {
  const char* name;
  int width, height;
};

class SurfaceResizeTest : public ::testing::TestWithParam<ResizeRow> {};

TEST_P(SurfaceResizeTest, KeepsTheTopLeftAndFillsTheRestWhite) {
  const ResizeRow& row = GetParam();
  platform::Surface surface = NumberedSurface(5, 4);
  surface.Resize(row.width, row.height);
  ASSERT_EQ(surface.width, row.width);
  ASSERT_EQ(surface.height, row.height);
  ASSERT_EQ(surface.pixels.size(), static_cast<size_t>(row.width * row.height));
  ExpectKept(surface, 5, 4);
}

// WiderAndShorter changes both sides at once: of its 7 x 3 pixels, 15 are kept and the last two
// columns are white.
INSTANTIATE_TEST_SUITE_P(Sizes, SurfaceResizeTest,
                         ::testing::Values(ResizeRow{"Taller", 5, 7}, ResizeRow{"Shorter", 5, 2},
                                           ResizeRow{"Wider", 8, 4}, ResizeRow{"Narrower", 3, 4},
                                           ResizeRow{"WiderAndShorter", 7, 3}, ResizeRow{"Empty", 0, 0},
                                           ResizeRow{"EmptyRows", 5, 0}),
                         kavo::test::RowName());

struct SizeSequenceRow {
  const char* name;
  std::vector<std::pair<int, int>> sizes;  // each within the first size's pixel count
};

void PrintTo(const SizeSequenceRow& row, std::ostream* out) { *out << row.name; }

class SurfaceResizeSequenceTest : public ::testing::TestWithParam<SizeSequenceRow> {};

// A window's surface goes through a few sizes while the window is made;
// after each, the part that every size so far has kept is the original and
// the rest is white, and no size that fits is given new storage.
TEST_P(SurfaceResizeSequenceTest, KeepsWhatEverySizeKeptInTheFirstStorage) {
  const SizeSequenceRow& row = GetParam();
  platform::Surface surface = NumberedSurface(6, 5);
  const uint32_t* storage = surface.pixels.data();
  int keptWidth = 6, keptHeight = 5;
  for (const auto& [width, height] : row.sizes) {
    surface.Resize(width, height);
    keptWidth = std::min(keptWidth, width);
    keptHeight = std::min(keptHeight, height);
    ASSERT_EQ(surface.width, width);
    ASSERT_EQ(surface.height, height);
    ASSERT_EQ(surface.pixels.size(), static_cast<size_t>(std::max(0, width) * std::max(0, height)));
    EXPECT_EQ(surface.pixels.data(), width > 0 && height > 0 ? storage : surface.pixels.data())
        << "new storage at " << width << " x " << height;
    ExpectKept(surface, keptWidth, keptHeight);
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, SurfaceResizeSequenceTest,
                         ::testing::Values(SizeSequenceRow{"NarrowerThenWiderAgain", {{4, 5}, {6, 5}}},
                                           SizeSequenceRow{"ShorterThenTallerAgain", {{6, 2}, {6, 5}}},
                                           SizeSequenceRow{"SmallerThenWiderAndTaller", {{3, 3}, {5, 4}}},
                                           SizeSequenceRow{"WiderAndShorter", {{10, 3}}},
                                           SizeSequenceRow{"WiderAndShorterThenNarrower", {{7, 4}, {2, 4}}},
                                           SizeSequenceRow{"EmptyThenBack", {{0, 0}, {6, 5}}},
                                           SizeSequenceRow{"FramedThenCorrected", {{5, 3}, {5, 4}, {5, 5}}}),
                         kavo::test::RowName());

// With no rows there is no old pixel to keep, so all 5 * 3 pixels must be white.
TEST(SurfaceTest, AnEmptySurfaceGrowsWhite) {
  platform::Surface surface(5, 0);
  surface.Resize(5, 3);
  ASSERT_EQ(surface.pixels.size(), 15u);
  for (uint32_t pixel : surface.pixels) EXPECT_EQ(pixel, 0x00FFFFFFu);
}

}  // namespace
