// The menu-bar legend images, read from the pixels MakeLegendBitmap draws:
// their width from the measured label, the two lines of each rhythm's pen
// on the middle rows, the label at the bottom of the right half, and the
// menu colour everywhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "core/gdi/gdi_objects.h"
#include "core/host.h"
#include "panels/legend_bitmap.h"
#include "tests/support/pixel_grid.h"
#include "tests/support/row_name.h"

namespace {

using kavo::MakeLegendBitmap;
using platform::Surface;

constexpr uint32_t kMenu = 0xC0C0C0, kBlack = 0x000000;
// Indexed by rhythm - 1, since MakeLegendBitmap counts the rhythms from 1.
constexpr uint32_t kRhythmInk[3] = {0x00007F, 0x7F0000, 0x007F00};

// A system font whose full-width characters are fullWidth pixels wide and
// whose glyphs are drawn as solid black boxes, so that the test sees where
// the text lands.
class BoxFontHost : public platform::Host {
 public:
  explicit BoxFontHost(int fullWidth) : fullWidth_(fullWidth) {}
  // Counts Shift_JIS text: a lead byte and its trail byte make one full-width character, and any
  // other byte is half as wide. The six-byte labels hold three full-width characters, so they
  // measure 48 pixels with a 16-pixel font and 72 with a 24-pixel one.
  platform::TextExtent MeasureText(std::string_view text) override {
    platform::TextExtent extent{0, 16};
    for (size_t i = 0; i < text.size(); ++i) {
      const auto byte = static_cast<unsigned char>(text[i]);
      const bool lead = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
      extent.width += lead ? fullWidth_ : fullWidth_ / 2;
      // Steps over the trail byte, which could otherwise be taken for a character of its own.
      if (lead) ++i;
    }
    return extent;
  }
  // Fills the part of the text's box that lies inside the clip rectangle, whose right and bottom
  // edges are not included. Text that lies wholly outside leaves the loops empty.
  void DrawTextLine(Surface& surface, const platform::TextPlacement& at, std::string_view text) override {
    const platform::TextExtent extent = MeasureText(text);
    for (int y = std::max(at.y, at.clipTop); y < std::min(at.y + extent.height, at.clipBottom); ++y)
      for (int x = std::max(at.x, at.clipLeft); x < std::min(at.x + extent.width, at.clipRight); ++x)
        surface.At(x, y) = at.pixel;
  }

 private:
  int fullWidth_;
};

struct Legend {
  HBITMAP bitmap = 0;
  WORD width = 0;
  Surface pixels;
};

// When no surface is found for the handle, pixels stays as default-constructed, so the caller's
// checks fail instead of a null pointer being read. The bitmap itself is still to be deleted,
// which the fixture's TearDown does.
Legend Make(int rhythm, int height) {
  Legend legend;
  legend.bitmap = MakeLegendBitmap(static_cast<WORD>(rhythm), static_cast<WORD>(height), &legend.width);
  if (const Surface* pixels = platform::FindGdi<Surface>(legend.bitmap)) legend.pixels = *pixels;
  return legend;
}

class LegendBitmapTest : public ::testing::Test {
 protected:
  // The test hosts are local variables of the test bodies and are gone by now, so the host must be
  // reset before the next test measures or draws text.
  void TearDown() override {
    for (const Legend& legend : made_) DeleteObject(legend.bitmap);
    platform::SetHost(nullptr);
  }
  const Legend& Made(int rhythm, int height) { return made_.emplace_back(Make(rhythm, height)); }

 private:
  std::deque<Legend> made_;  // references to its elements stay valid
};

// Three characters of 16 pixels make a label of 48, and the image is twice as wide, 96. Three
// images take 288 pixels and stay within 313.
TEST_F(LegendBitmapTest, SixteenPixelGlyphsMakeNinetySixPixelImagesOnOneRow) {
  int total = 0;
  for (int rhythm = 1; rhythm <= 3; ++rhythm) {
    const Legend& legend = Made(rhythm, 20);
    EXPECT_EQ(legend.width, 96) << rhythm;
    EXPECT_EQ(legend.pixels.width, 96) << rhythm;
    EXPECT_EQ(legend.pixels.height, 20) << rhythm;
    total += legend.width;
  }
  EXPECT_EQ(total, 288);
  EXPECT_LE(total, 313);
}

// With 24-pixel characters the label is 72 wide and an image 144, so the three need 432.
TEST_F(LegendBitmapTest, TwentyFourPixelGlyphsMakeTheLegendTooWideForOneRow) {
  BoxFontHost host(24);
  platform::SetHost(&host);
  int total = 0;
  for (int rhythm = 1; rhythm <= 3; ++rhythm) total += Made(rhythm, 20).width;
  EXPECT_EQ(Made(2, 20).pixels.width, 144);
  EXPECT_EQ(total, 432);
  EXPECT_GT(total, 313);
}

struct LineRows {
  const char* name;
  int rhythm;
  std::string row;  // x = 0 to 47: 'x' the pen's pixel, '.' the menu colour
};

void PrintTo(const LineRows& row, std::ostream* out) { *out << row.name; }

class LegendLines : public LegendBitmapTest, public ::testing::WithParamInterface<LineRows> {};

// The coloured line on row H / 2 and its black copy one row lower, both
// over x = 0 to 44 in the pen's style; the gaps keep the menu colour.
TEST_P(LegendLines, LieOnTheMiddleRowsInThePensStyle) {
  const LineRows& rows = GetParam();
  // The halving drops the remainder: heights 18 and 19 put the coloured line on row 9 and height
  // 20 on row 10, with the black copy on rows 10 and 11.
  for (int height : {18, 19, 20}) {
    const Legend& legend = Made(rows.rhythm, height);
    // The expected rows span only the left 48 pixels; the label's half is left to other tests.
    const std::string blank(48, '.');
    std::vector<std::string> expected(height, blank);
    expected[height / 2] = rows.row;
    std::string shadow = rows.row;
    // The copy keeps the gaps of the coloured line and changes only its ink, so a shadow with a
    // pattern of its own would fail.
    std::replace(shadow.begin(), shadow.end(), 'x', 'k');
    expected[height / 2 + 1] = shadow;
    EXPECT_TRUE(kavo::test::PixelsMatch(legend.pixels, 0, 0, expected,
                                        {{'x', kRhythmInk[rows.rhythm - 1]}, {'k', kBlack}, {'.', kMenu}}))
        << "height " << height;
  }
}

// All three lines cover x = 0 to 44. The dash is 6 pixels on and 3 off and fits five times into
// 45; the dot is 2 on and 2 off, which leaves a single pixel at x = 44 after eleven rounds.
INSTANTIATE_TEST_SUITE_P(
    Rhythms, LegendLines,
    ::testing::Values(LineRows{"PhysicalSolid", 1, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx..."},
                      LineRows{"EmotionalDashed", 2, "xxxxxx...xxxxxx...xxxxxx...xxxxxx...xxxxxx......"},
                      LineRows{"IntellectualDotted", 3, "xx..xx..xx..xx..xx..xx..xx..xx..xx..xx..xx..x..."}),
    kavo::test::RowName());

// States the rows as plain numbers, apart from the height / 2 of the test above. The menu colour
// on rows 8 and 11 shows that both lines are one pixel thick.
TEST_F(LegendBitmapTest, HeightsEighteenAndNineteenPutTheColouredLineOnRowNine) {
  for (int height : {18, 19}) {
    const Surface& pixels = Made(1, height).pixels;
    EXPECT_EQ(pixels.At(0, 9), kRhythmInk[0]) << height;
    EXPECT_EQ(pixels.At(0, 10), kBlack) << height;
    EXPECT_EQ(pixels.At(0, 8), kMenu) << height;
    EXPECT_EQ(pixels.At(0, 11), kMenu) << height;
  }
}

TEST_F(LegendBitmapTest, LabelFillsTheRightHalfDownToItsBottomEdge) {
  BoxFontHost host(16);
  platform::SetHost(&host);
  const int height = 20;
  const Surface& pixels = Made(3, height).pixels;
  // The text box is 16 pixels high, so in an image of 20 it starts at row 4 and rows 0 to 3 keep
  // the menu colour.
  for (int y = 0; y < height; ++y)
    for (int x = 48; x < 96; ++x) ASSERT_EQ(pixels.At(x, y), y >= height - 16 ? kBlack : kMenu) << x << "," << y;
}

// No host is set here, so the default one is in use and leaves no ink for the label. The check
// starts at x = 45, right after the end of the lines, and so takes in the three pixels before the
// right half too.
TEST_F(LegendBitmapTest, WithoutGlyphsTheRightHalfIsMenuColour) {
  const Surface& pixels = Made(2, 20).pixels;
  for (int y = 0; y < 20; ++y)
    for (int x = 45; x < 96; ++x) ASSERT_EQ(pixels.At(x, y), kMenu) << x << "," << y;
}

TEST(LegendBitmap, LabelsAreTwoCharactersAndAnIdeographicSpace) {
  // Two double-byte characters and the bytes 81 40, the Shift_JIS ideographic space, make six
  // bytes. The literals below match only if the compiler stores them in that same encoding.
  for (const char* label : kavo::LegendLabels) {
    ASSERT_EQ(std::string(label).size(), 6u);
    EXPECT_EQ(std::string(label).substr(4), "\x81\x40");
  }
  EXPECT_EQ(std::string(kavo::LegendLabels[0]), "身体　");
  EXPECT_EQ(std::string(kavo::LegendLabels[1]), "感情　");
  EXPECT_EQ(std::string(kavo::LegendLabels[2]), "知性　");
}

TEST(LegendBitmap, LeavesTheCallerABitmapThatNothingHolds) {
  WORD width = 0;
  HBITMAP bitmap = MakeLegendBitmap(1, 20, &width);
  ASSERT_NE(bitmap, 0);
  EXPECT_TRUE(DeleteObject(bitmap)) << "a bitmap still selected into a context could not be deleted";
}

}  // namespace
