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

struct ResizeRow {
  const char* name;
  int width, height;
};

class SurfaceResizeTest : public ::testing::TestWithParam<ResizeRow> {};

TEST_P(SurfaceResizeTest, KeepsTheTopLeftAndFillsTheRestWhite) {
  const ResizeRow& row = GetParam();
  platform::Surface surface(5, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) surface.At(x, y) = static_cast<uint32_t>(y * 16 + x);
  surface.Resize(row.width, row.height);
  ASSERT_EQ(surface.width, row.width);
  ASSERT_EQ(surface.height, row.height);
  ASSERT_EQ(surface.pixels.size(), static_cast<size_t>(row.width * row.height));
  for (int y = 0; y < row.height; ++y)
    for (int x = 0; x < row.width; ++x)
      EXPECT_EQ(surface.At(x, y), x < 5 && y < 4 ? static_cast<uint32_t>(y * 16 + x) : 0x00FFFFFFu)
          << "pixel (" << x << ", " << y << ")";
}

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
  platform::Surface surface(6, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x) surface.At(x, y) = static_cast<uint32_t>(y * 16 + x);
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
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        ASSERT_EQ(surface.At(x, y), x < keptWidth && y < keptHeight ? static_cast<uint32_t>(y * 16 + x) : 0x00FFFFFFu)
            << "pixel (" << x << ", " << y << ") at " << width << " x " << height;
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

TEST(SurfaceTest, AnEmptySurfaceGrowsWhite) {
  platform::Surface surface(5, 0);
  surface.Resize(5, 3);
  ASSERT_EQ(surface.pixels.size(), 15u);
  for (uint32_t pixel : surface.pixels) EXPECT_EQ(pixel, 0x00FFFFFFu);
}

}  // namespace
