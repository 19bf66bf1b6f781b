// The icons: the application icon 104 (sizes, colours, transparency, where
// its three bands lie) and the exact top rows of the three line icons.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "core/resources/icons.h"
#include "resources/program_resources.h"
#include "tests/support/row_name.h"
#include "win16.h"

namespace {

constexpr HINSTANCE kInstance = 1;

const platform::Icon* Load(LPCSTR name) {
  // The static's initialiser runs once in the process, on the first call, and the comma expression
  // gives it a value. Each test can therefore run alone or in any order and still find the
  // resources registered.
  static const bool registered = (kavo::RegisterProgramResources(), true);
  (void)registered;
  return platform::FindIcon(LoadIcon(kInstance, name));
}

// The mask is stored row by row, 32 entries to a row, so (15, 13) is entry 13 * 32 + 15 = 431.
// Both x and y must lie in 0 to 31.
bool Opaque(const platform::Icon& icon, int x, int y) { return icon.opaque[static_cast<size_t>(y) * 32 + x]; }

TEST(ApplicationIcon, IsThirtyTwoSquareInSixteenColoursWithATransparentSurround) {
  const platform::Icon* icon = Load(MAKEINTRESOURCE(104));
  ASSERT_NE(icon, nullptr);
  ASSERT_EQ(icon->image.width, 32);
  ASSERT_EQ(icon->image.height, 32);
  const std::set<uint32_t> sixteen = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                                      0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // A transparent pixel may hold any colour value, so only opaque ones are held to the
      // palette.
      if (Opaque(*icon, x, y)) {
        EXPECT_TRUE(sixteen.count(icon->image.At(x, y))) << x << "," << y;
      }
    }
  for (auto [x, y] : {std::pair{0, 0}, std::pair{31, 0}, std::pair{0, 31}, std::pair{31, 31}, std::pair{15, 13}})
    EXPECT_FALSE(Opaque(*icon, x, y)) << "corners and the hole in the middle: " << x << "," << y;
}

// The figure points downwards: its widest opaque row lies in the upper
// half, its tip alone near the bottom.
TEST(ApplicationIcon, PointsDownwards) {
  const platform::Icon* icon = Load(MAKEINTRESOURCE(104));
  ASSERT_NE(icon, nullptr);
  // Measures from the first opaque pixel to the last, so holes in between count: opaque ends at 4
  // and 27 give 24. A row with no opaque pixel gives 0.
  auto widthOfRow = [&](int y) {
    int first = -1, last = -1;
    for (int x = 0; x < 32; ++x) {
      if (!Opaque(*icon, x, y)) continue;
      if (first < 0) first = x;
      last = x;
    }
    return first < 0 ? 0 : last - first + 1;
  };
  int widest = 0;
  // The strict comparison keeps the topmost of several equally wide rows.
  for (int y = 0; y < 32; ++y)
    if (widthOfRow(y) > widthOfRow(widest)) widest = y;
  EXPECT_LT(widest, 12);
  // Climbs from the last row past the empty ones; the lower bound stops the index at row 0.
  int bottom = 31;
  while (bottom > 0 && widthOfRow(bottom) == 0) --bottom;
  EXPECT_LE(widthOfRow(bottom), 8);
}

struct Band {
  const char* name;
  int x, y;
  std::set<uint32_t> colours;  // the band's colour in its light and shaded face
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Band.
// Without it a failure would print the row as raw bytes.
void PrintTo(const Band& row, std::ostream* out) { *out << row.name; }

class ApplicationIconBand : public ::testing::TestWithParam<Band> {};

TEST_P(ApplicationIconBand, HasItsColour) {
  const platform::Icon* icon = Load(MAKEINTRESOURCE(104));
  ASSERT_NE(icon, nullptr);
  const Band& band = GetParam();
  // Asserted first, because the colour of a transparent pixel would prove nothing about the band.
  ASSERT_TRUE(Opaque(*icon, band.x, band.y));
  EXPECT_TRUE(band.colours.count(icon->image.At(band.x, band.y))) << std::hex << icon->image.At(band.x, band.y);
}

INSTANTIATE_TEST_SUITE_P(Bands, ApplicationIconBand,
                         ::testing::Values(Band{"GreenAlongTheTop", 10, 5, {0x00FF00, 0x008000}},
                                           Band{"YellowDownTheRight", 23, 14, {0xFFFF00, 0x808000}},
                                           Band{"CyanDownTheLeft", 11, 14, {0x00FFFF, 0x008080}}),
                         kavo::test::RowName());

struct LineIcon {
  const char* name;
  const char* resource;
  uint32_t ink;
  // A plain function pointer is enough, since the lambdas in the table capture nothing.
  bool (*isGap)(int x);
};

void PrintTo(const LineIcon& row, std::ostream* out) { *out << row.resource; }

class LineStyleIcon : public ::testing::TestWithParam<LineIcon> {};

TEST_P(LineStyleIcon, OnlyTheTopTwoRowsAreOpaqueAndHoldTheLine) {
  const LineIcon& line = GetParam();
  const platform::Icon* icon = Load(line.resource);
  ASSERT_NE(icon, nullptr);
  ASSERT_EQ(icon->image.width, 32);
  ASSERT_EQ(icon->image.height, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // An assertion ends the test at the first wrong mask pixel instead of reporting up to 1024
      // of them.
      ASSERT_EQ(Opaque(*icon, x, y), y < 2) << x << "," << y;
      if (y < 2) {
        // Gaps are opaque white, not transparent, and both rows carry the same pattern.
        EXPECT_EQ(icon->image.At(x, y), line.isGap(x) ? 0xFFFFFFu : line.ink) << x << "," << y;
      }
    }
}

// ICON_P has no gaps. ICON_S has ink in columns 0 to 6, 9 to 22 and 25 to 31. ICON_I changes every
// four columns: 0 to 3 are ink, 4 to 7 a gap, and so on to the gap at 28 to 31.
INSTANTIATE_TEST_SUITE_P(Icons, LineStyleIcon,
                         ::testing::Values(LineIcon{"ICON_P", "IDI_ICON_P", 0x000080, [](int) { return false; }},
                                           LineIcon{"ICON_S", "IDI_ICON_S", 0x800000,
                                                    [](int x) { return x == 7 || x == 8 || x == 23 || x == 24; }},
                                           LineIcon{"ICON_I", "IDI_ICON_I", 0x008000,
                                                    [](int x) { return (x / 4) % 2 == 1; }}),
                         kavo::test::RowName());

}  // namespace
