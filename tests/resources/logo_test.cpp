// The logo IDB_BITMAP_LOGO: its size and its colours.
#include <gtest/gtest.h>

#include <set>

#include "core/gdi/gdi_objects.h"
#include "resources/program_resources.h"
#include "win16.h"

namespace {

TEST(Logo, IsHundredEighteenByTwentySevenInAtMost256Colours) {
  kavo::RegisterProgramResources();
  HBITMAP logo = LoadBitmap(1, "IDB_BITMAP_LOGO");
  ASSERT_NE(logo, 0);
  const platform::Surface& image = *platform::FindGdi<platform::Surface>(logo);
  EXPECT_EQ(image.width, 118);
  EXPECT_EQ(image.height, 27);
  const std::set<uint32_t> colours(image.pixels.begin(), image.pixels.end());
  EXPECT_LE(colours.size(), 256u);
  // Its rounded corners take the grey of the window behind it.
  EXPECT_EQ(image.At(0, 0), 0x808080u);
  EXPECT_EQ(image.At(117, 26), 0x808080u);
  DeleteObject(logo);
}

}  // namespace
