// Bitmap resources: the strict XPM reader and LoadBitmap by name.
#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <vector>

#include "core/gdi/gdi_objects.h"
#include "core/resources/xpm.h"
#include "tests/support/row_name.h"
#include "win16.h"

namespace {

// The header gives the width, height, number of colours and characters per pixel. Two colour lines
// and two rows follow, which makes the five lines passed to ParseXpm.
const char* const kTwoByTwo[] = {"2 2 2 1", ". c #FFFFFF", "x c #80FF0a", ".x", "x."};

// The header's 2 by 2 image has x at (1, 0) and (0, 1), so a reader that swapped the colours would
// fail. The hex digits come in both cases, 80FF0a, and are read as red, green and blue from the
// left.
TEST(Xpm, DecodesColoursRowByRow) {
  auto image = platform::ParseXpm(kTwoByTwo, 5);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(image->At(0, 0), 0xFFFFFFu);
  EXPECT_EQ(image->At(1, 0), 0x80FF0Au);
  EXPECT_EQ(image->At(0, 1), 0x80FF0Au);
}

struct BrokenImage {
  const char* name;
  std::vector<const char*> lines;
};

void PrintTo(const BrokenImage& row, std::ostream* out) { *out << row.name; }

class XpmRefuses : public ::testing::TestWithParam<BrokenImage> {};

// The true number of lines is passed along, so rows that are missing or left over can be told from
// the header.
TEST_P(XpmRefuses, AnImageThatBreaksARule) {
  const auto& lines = GetParam().lines;
  EXPECT_FALSE(platform::ParseXpm(lines.data(), static_cast<int>(lines.size())));
}

// The cases vary a valid image of one pixel: the header 1 1 1 1, one black colour and one row.
// Where the size or the key length changes, the other lines follow it if they can: the zero-width
// image has an empty row and the two-character key a two-character pixel. NullRow has the right
// count of three lines, but the last pointer is null.
INSTANTIATE_TEST_SUITE_P(
    Rules, XpmRefuses,
    ::testing::Values(BrokenImage{"NoLines", {}}, BrokenImage{"HeaderWithHotSpot", {"1 1 1 1 0 0", ". c #000000", "."}},
                      BrokenImage{"TwoCharactersPerPixel", {"1 1 1 2", ".. c #000000", ".."}},
                      BrokenImage{"ZeroWidth", {"0 1 1 1", ". c #000000", ""}},
                      BrokenImage{"LeadingZero", {"01 1 1 1", ". c #000000", "."}},
                      BrokenImage{"TooWide", {"4097 1 1 1", ". c #000000", "."}},
                      BrokenImage{"MissingRow", {"1 2 1 1", ". c #000000", "."}},
                      BrokenImage{"ExtraLine", {"1 1 1 1", ". c #000000", ".", "."}},
                      BrokenImage{"RowTooShort", {"2 1 1 1", ". c #000000", "."}},
                      BrokenImage{"RowTooLong", {"1 1 1 1", ". c #000000", ".."}},
                      BrokenImage{"UnknownPixel", {"1 1 1 1", ". c #000000", "x"}},
                      BrokenImage{"DuplicateColour", {"1 1 2 1", ". c #000000", ". c #FFFFFF", "."}},
                      BrokenImage{"NamedColour", {"1 1 1 1", ". c black", "."}},
                      BrokenImage{"TransparentColour", {"1 1 1 1", ". c None", "."}},
                      BrokenImage{"MonochromeKey", {"1 1 1 1", ". m #000000", "."}},
                      BrokenImage{"ShortHex", {"1 1 1 1", ". c #00000", "."}},
                      BrokenImage{"BadHexDigit", {"1 1 1 1", ". c #00000g", "."}},
                      BrokenImage{"NullRow", {"1 1 1 1", ". c #000000", nullptr}}),
    kavo::test::RowName());

// The second entry reuses the same lines with a count of 4 where the header calls for 5, so it is
// found by name but lacks its last row.
const BitmapResource kResources[] = {
    {"TEST_BITMAP_SQUARE", kTwoByTwo, static_cast<int>(std::size(kTwoByTwo))},
    {"TEST_BITMAP_BROKEN", kTwoByTwo, 4},
};

class LoadBitmapTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the tests share one registration and must not
  // count on a fresh one.
  static void SetUpTestSuite() { RegisterBitmapResources(kResources, static_cast<int>(std::size(kResources))); }
  static constexpr HINSTANCE kInstance = 1;
};

// Asks for the registered name in upper and lower case; the pixel at (1, 0) shows that both reach
// the same image.
TEST_F(LoadBitmapTest, FindsARegisteredImageByNameInAnyCase) {
  for (const char* name : {"TEST_BITMAP_SQUARE", "test_bitmap_square"}) {
    HBITMAP bitmap = LoadBitmap(kInstance, name);
    ASSERT_NE(bitmap, 0) << name;
    const auto* pixels = platform::FindGdi<platform::Surface>(bitmap);
    EXPECT_EQ(pixels->At(1, 0), 0x80FF0Au);
    EXPECT_TRUE(DeleteObject(bitmap));
  }
}

// The first bitmap is still alive when the second is loaded, so its handle cannot have been freed
// and given out again.
TEST_F(LoadBitmapTest, EveryLoadIsANewBitmap) {
  HBITMAP first = LoadBitmap(kInstance, "TEST_BITMAP_SQUARE");
  HBITMAP second = LoadBitmap(kInstance, "TEST_BITMAP_SQUARE");
  EXPECT_NE(first, second);
  DeleteObject(first);
  DeleteObject(second);
}

// Instance 0 stands for the system's own bitmaps, so a registered name is not found there.
// MAKEINTRESOURCE(7) is a number in the place of a pointer and must not be read as a string.
TEST_F(LoadBitmapTest, UnknownNamesBrokenImagesAndTheSystemInstanceGiveNothing) {
  EXPECT_EQ(LoadBitmap(kInstance, "TEST_BITMAP_NONE"), 0);
  EXPECT_EQ(LoadBitmap(kInstance, "TEST_BITMAP_BROKEN"), 0);
  EXPECT_EQ(LoadBitmap(0, "TEST_BITMAP_SQUARE"), 0);
  EXPECT_EQ(LoadBitmap(kInstance, MAKEINTRESOURCE(7)), 0);
  EXPECT_EQ(LoadBitmap(kInstance, nullptr), 0);
}

}  // namespace
