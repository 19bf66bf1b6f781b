// Icon resources: transparent pixels, loading by name and by number, and
// the one handle per resource.
#include <gtest/gtest.h>

#include <iterator>

#include "core/resources/icons.h"
#include "core/resources/xpm.h"
#include "win16.h"

namespace {

constexpr HINSTANCE kInstance = 1;

// A 3 x 2 picture whose corners are transparent.
const char* const kCorners[] = {"3 2 2 1", "  c None", "x c #00FF00", " x ", "xxx"};
// The header announces a picture one pixel wide with one character per pixel, but the row holds
// two, so parsing has to fail.
const char* const kBroken[] = {"1 1 1 1", ". c #000000", ".."};

// The name "#104" is the textual form of the number 104, which lets MAKEINTRESOURCE(104) and
// "#104" reach the same resource. The first two entries share a picture on purpose, to show that
// handles belong to resources and not to pixels.
const IconResource kIcons[] = {
    {"#104", kCorners, static_cast<int>(std::size(kCorners))},
    {"TEST_ICON_NAMED", kCorners, static_cast<int>(std::size(kCorners))},
    {"TEST_ICON_BROKEN", kBroken, static_cast<int>(std::size(kBroken))},
};

class IconTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterIconResources(kIcons, static_cast<int>(std::size(kIcons))); }
};

TEST(IconXpm, NoneIsTransparentOnlyWhereTransparencyIsAsked) {
  std::vector<bool> opaque;
  auto image = platform::ParseXpm(kCorners, 5, &opaque);
  ASSERT_TRUE(image);
  // Row by row from the top: " x " gives false, true, false and "xxx" gives three times true.
  EXPECT_EQ(opaque, (std::vector<bool>{false, true, false, true, true, true}));
  EXPECT_EQ(image->At(1, 0), 0x00FF00u);
  EXPECT_EQ(image->At(0, 0), 0u);
  // Without the third argument there is nowhere to put transparency, so a None colour makes the
  // whole parse fail.
  EXPECT_FALSE(platform::ParseXpm(kCorners, 5)) << "bitmaps have no transparency";
}

TEST_F(IconTest, LoadsByNumberAndByNameAlwaysTheSameHandle) {
  HICON byNumber = LoadIcon(kInstance, MAKEINTRESOURCE(104));
  ASSERT_NE(byNumber, 0);
  EXPECT_EQ(LoadIcon(kInstance, "#104"), byNumber);
  EXPECT_EQ(LoadIcon(kInstance, MAKEINTRESOURCE(104)), byNumber);
  // Registered in capitals and asked for in small letters: names match without regard to case.
  HICON byName = LoadIcon(kInstance, "test_icon_named");
  ASSERT_NE(byName, 0);
  EXPECT_NE(byName, byNumber) << "two resources, even with the same picture";
  const platform::Icon* icon = platform::FindIcon(byName);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->image.width, 3);
  // One flag per pixel, 3 x 2 = 6.
  EXPECT_EQ(icon->opaque.size(), 6u);
}

TEST_F(IconTest, GivesNothingForWhatItCannotLoad) {
  EXPECT_EQ(LoadIcon(0, MAKEINTRESOURCE(104)), 0) << "instance 0";
  EXPECT_EQ(LoadIcon(kInstance, MAKEINTRESOURCE(105)), 0);
  EXPECT_EQ(LoadIcon(kInstance, "TEST_ICON_MISSING"), 0);
  EXPECT_EQ(LoadIcon(kInstance, "TEST_ICON_BROKEN"), 0);
  EXPECT_EQ(platform::FindIcon(0), nullptr);
  EXPECT_EQ(platform::FindIcon(0x7FFF), nullptr);
}

}  // namespace
