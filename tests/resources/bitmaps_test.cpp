// The panels' bitmaps against the pictures they must be: sizes, the 16
// colours, the chart cells, the raised date tiles with their 1-pixel digits,
// the 2-pixel compatibility digits and the compatibility strip's layout.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/gdi/gdi_objects.h"
#include "resources/program_resources.h"
#include "win16.h"

namespace {

using platform::Surface;

// Colours as a Surface holds them, 0xRRGGBB with a zero top byte. A COLORREF from RGB() has red in
// the low byte instead and can't be compared with these.
constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kYellow = 0xFFFF00, kMagenta = 0xFF00FF, kRed = 0xFF0000,
                   kLightGrey = 0xC0C0C0, kDarkGrey = 0x808080, kDarkYellow = 0x808000, kNavy = 0x000080,
                   kMaroon = 0x800000, kGreen = 0x008000;

Surface Load(const char* name) {
  // The comma expression runs the registration when the static is initialised, so it happens once
  // however many images are loaded.
  static const bool registered = (kavo::RegisterProgramResources(), true);
  (void)registered;
  HBITMAP bitmap = LoadBitmap(1, name);
  if (!bitmap) return Surface();
  // Copied out first, because the record found through the handle goes with DeleteObject.
  Surface image = *platform::FindGdi<Surface>(bitmap);
  DeleteObject(bitmap);
  return image;
}

struct Sized {
  const char* name;
  int width, height;
};

const Sized kImages[] = {
    {"IDB_BITMAP_CHART", 490, 96}, {"IDB_BITMAP_TODAY", 14, 96},  {"IDB_BITMAP_TRIPLE", 14, 96},
    {"IDB_BITMAP_31", 434, 20},    {"IDB_BITMAP_LAST31", 28, 20}, {"IDB_BITMAP_LAST30", 28, 20},
    {"IDB_BITMAP_LAST29", 28, 20}, {"IDB_BITMAP_LAST28", 28, 20}, {"IDB_BITMAP_NEXT", 98, 20},
    {"IDB_BITMAP_AISHO", 116, 24}, {"IDB_BITMAP_0", 8, 14},       {"IDB_BITMAP_1", 8, 14},
    {"IDB_BITMAP_2", 8, 14},       {"IDB_BITMAP_3", 8, 14},       {"IDB_BITMAP_4", 8, 14},
    {"IDB_BITMAP_5", 8, 14},       {"IDB_BITMAP_6", 8, 14},       {"IDB_BITMAP_7", 8, 14},
    {"IDB_BITMAP_8", 8, 14},       {"IDB_BITMAP_9", 8, 14},       {"IDB_BITMAP_NULL", 8, 14},
};

TEST(Bitmaps, EveryImageLoadsAtItsSizeInTheSixteenColours) {
  // Black, white and two greys, then six hues at half and six at full strength.
  const std::set<uint32_t> sixteen = {kBlack,   kMaroon,    kGreen,    kDarkYellow, kNavy,    0x800080,
                                      0x008080, kLightGrey, kDarkGrey, kRed,        0x00FF00, kYellow,
                                      0x0000FF, kMagenta,   0x00FFFF,  kWhite};
  for (const Sized& image : kImages) {
    const Surface picture = Load(image.name);
    EXPECT_EQ(picture.width, image.width) << image.name;
    EXPECT_EQ(picture.height, image.height) << image.name;
    // The assertion ends the test at the first foreign colour, so a wrong picture doesn't report
    // thousands of pixels.
    for (uint32_t pixel : picture.pixels) ASSERT_TRUE(sixteen.count(pixel)) << image.name << std::hex << " " << pixel;
  }
}

// The cell pictures by their rule: a black centre line on column 6 of each
// cell and a black zero line on rows 47 and 48 over the given face.
uint32_t CellPixel(int x, int y, uint32_t face) { return x % 14 == 6 || y == 47 || y == 48 ? kBlack : face; }

// The chart is 490 / 14 = 35 cells wide, with centre lines on columns 6, 20 and so on up to 482.
// The other two pictures are a single cell each, on a different face.
TEST(Bitmaps, ChartTodayAndTripleFollowTheirCellRule) {
  const Surface chart = Load("IDB_BITMAP_CHART"), today = Load("IDB_BITMAP_TODAY"), triple = Load("IDB_BITMAP_TRIPLE");
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 490; ++x) ASSERT_EQ(chart.At(x, y), CellPixel(x, y, kWhite)) << x << ", " << y;
    for (int x = 0; x < 14; ++x) {
      ASSERT_EQ(today.At(x, y), CellPixel(x, y, kYellow)) << x << ", " << y;
      const uint32_t checker = (x + y) % 2 == 0 ? kMagenta : kWhite;
      // The red rows 0 and 95 win over the centre line: pixel (6, 0) is red, not black. The
      // checkerboard shows only where neither line runs.
      ASSERT_EQ(triple.At(x, y), y == 0 || y == 95 ? kRed : CellPixel(x, y, checker)) << x << ", " << y;
    }
  }
}

// The ink of tile `index` of a date image: 14 x 20 booleans.
using Ink = std::vector<std::vector<bool>>;

// Only exact matches of the given colour count, so the bevel and face drop out and tiles drawn in
// different inks can be compared as shapes. The mask is indexed by row, then column.
Ink TileInk(const Surface& strip, int index, uint32_t ink) {
  Ink mask(20, std::vector<bool>(14));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 14; ++x) mask[y][x] = strip.At(14 * index + x, y) == ink;
  return mask;
}

// A raised tile: white top row and left column, dark grey right column and
// bottom row, light grey face; ink only on rows 5 to 14, touching both,
// centred on the tile to within half a pixel (a 1 is three pixels wide),
// in strokes one pixel thin.
void ExpectRaisedTile(const Surface& strip, int index, uint32_t inkColour, const std::string& name) {
  SCOPED_TRACE(name + " tile " + std::to_string(index));
  // Both start beyond the opposite edge, so the first ink pixel sets them. A tile without ink
  // would pass the centring check (14 - 1 - 13 = 0) and is caught by the top and bottom flags
  // instead.
  int left = 14, right = -1;
  bool top = false, bottom = false;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 14; ++x) {
      const uint32_t pixel = strip.At(14 * index + x, y);
      // Tested before the white edges because the corners (13, 0) and (0, 19) belong to the dark
      // ones.
      if (x == 13 || y == 19) {
        ASSERT_EQ(pixel, kDarkGrey) << x << ", " << y;
      } else if (x == 0 || y == 0) {
        ASSERT_EQ(pixel, kWhite) << x << ", " << y;
      } else if (pixel == inkColour) {
        ASSERT_TRUE(y >= 5 && y <= 14) << x << ", " << y;
        left = std::min(left, x), right = std::max(right, x);
        top = top || y == 5, bottom = bottom || y == 14;
      } else {
        ASSERT_EQ(pixel, kLightGrey) << x << ", " << y;
      }
    }
  }
  EXPECT_TRUE(top && bottom) << "digits 10 pixels high";
  // Columns that mirror each other add up to 13. Ink on columns 5 to 8 gives 13; a three-pixel
  // digit on 5 to 7 gives 12, which is off by one and still allowed.
  EXPECT_LE(std::abs(left + right - 13), 1) << "centred";
  const Ink ink = TileInk(strip, index, inkColour);
  // A 2 x 2 square full of ink means a stroke is too thick. The loops stop one short because they
  // read the next row and column, and still cover all the ink, which lies on rows 5 to 14 and
  // columns 1 to 12.
  for (int y = 5; y < 14; ++y)
    for (int x = 1; x < 12; ++x)
      EXPECT_FALSE(ink[y][x] && ink[y][x + 1] && ink[y + 1][x] && ink[y + 1][x + 1]) << "thick at " << x << ", " << y;
}

// Tile i of the image shows day firstDay + i, in the given ink.
struct Strip {
  const char* name;
  int firstDay;
  int days;
  uint32_t ink;
};

const Strip kStrips[] = {
    {"IDB_BITMAP_31", 1, 31, kBlack},          {"IDB_BITMAP_LAST31", 30, 2, kDarkYellow},
    {"IDB_BITMAP_LAST30", 29, 2, kDarkYellow}, {"IDB_BITMAP_LAST29", 28, 2, kDarkYellow},
    {"IDB_BITMAP_LAST28", 27, 2, kDarkYellow}, {"IDB_BITMAP_NEXT", 1, 7, kDarkYellow},
};

TEST(Bitmaps, DateImagesAreRowsOfRaisedTiles) {
  for (const Strip& strip : kStrips) {
    const Surface image = Load(strip.name);
    for (int i = 0; i < strip.days; ++i) ExpectRaisedTile(image, i, strip.ink, strip.name);
  }
}

// Day d is tile d - 1 of the month strip. For IDB_BITMAP_LAST29, tile 1 is day 28 + 1 = 29 and is
// compared with month tile 28.
TEST(Bitmaps, EveryImageDrawsADayAsTheMonthStripDoes) {
  const Surface month = Load("IDB_BITMAP_31");
  for (const Strip& strip : kStrips) {
    const Surface image = Load(strip.name);
    for (int i = 0; i < strip.days; ++i)
      EXPECT_EQ(TileInk(image, i, strip.ink), TileInk(month, strip.firstDay + i - 1, kBlack))
          << strip.name << " day " << strip.firstDay + i;
  }
}

// Two-digit days are their tens and units digits as the one-digit days draw
// them, moved 3 pixels left and right.
TEST(Bitmaps, TwoDigitDaysAreMadeOfTheOneDigitGlyphs) {
  const Surface month = Load("IDB_BITMAP_31");
  std::set<Ink> distinct;
  for (int day = 1; day <= 31; ++day) {
    const Ink ink = TileInk(month, day - 1, kBlack);
    distinct.insert(ink);
    if (day < 10) continue;
    Ink expected(20, std::vector<bool>(14));
    // The tens digit goes left and the units digit right: day 23 is the glyph of 2 moved by -3 and
    // that of 3 moved by 3. The glyphs' ink must keep to columns 3 to 10, or the shift would leave
    // the tile.
    for (int shift : {-3, 3}) {
      const int digit = shift < 0 ? day / 10 : day % 10;
      // There is no tile for 0, so its glyph stays empty; the loop's condition on digit keeps it
      // from being read.
      const Ink glyph = digit == 0 ? Ink() : TileInk(month, digit - 1, kBlack);
      for (int y = 0; y < 20 && digit != 0; ++y)
        for (int x = 0; x < 14; ++x)
          if (glyph[y][x]) expected[y][x + shift] = true;
      if (digit == 0) {  // no day 0: the 0 of 10, 20, 30 must at least keep to its half
        // Taking these columns from the day itself accepts whatever shape the 0 has, while stray
        // ink in other columns still makes the comparison fail.
        for (int y = 0; y < 20; ++y)
          for (int x = 8; x < 12; ++x) expected[y][x] = ink[y][x];
      }
    }
    EXPECT_EQ(ink, expected) << "day " << day;
  }
  // The set drops equal masks, so 31 entries mean that no two days look alike.
  EXPECT_EQ(distinct.size(), 31u);
}

TEST(Bitmaps, CompatibilityDigitsHaveTwoPixelStrokesInAWhiteMargin) {
  std::set<std::vector<uint32_t>> distinct;
  for (int digit = 0; digit <= 9; ++digit) {
    const std::string name = "IDB_BITMAP_" + std::to_string(digit);
    const Surface image = Load(name.c_str());
    distinct.insert(image.pixels);
    int black = 0;
    for (int y = 0; y < 14; ++y) {
      for (int x = 0; x < 8; ++x) {
        const uint32_t pixel = image.At(x, y);
        ASSERT_TRUE(pixel == kBlack || pixel == kWhite) << name;
        if (pixel != kBlack) continue;
        ++black;
        // Has to come before the square check: with the margin certain, the neighbours read there
        // at x - 1, x + 1, y - 1 and y + 1 stay inside the image.
        ASSERT_TRUE(x > 0 && x < 7 && y > 0 && y < 13) << name << " touches its edge at " << x << ", " << y;
        // Each black pixel lies in some 2 x 2 black square.
        bool inSquare = false;
        // The offsets pick the four 2 x 2 squares that contain this pixel; one fully black square
        // is enough.
        for (int dy : {-1, 0})
          for (int dx : {-1, 0})
            inSquare =
                inSquare || (image.At(x + dx, y + dy) == kBlack && image.At(x + dx + 1, y + dy) == kBlack &&
                             image.At(x + dx, y + dy + 1) == kBlack && image.At(x + dx + 1, y + dy + 1) == kBlack);
        EXPECT_TRUE(inSquare) << name << " thin at " << x << ", " << y;
      }
    }
    // Keeps an image with hardly any ink from passing, since the checks above look only at black
    // pixels.
    EXPECT_GT(black, 20) << name;
  }
  EXPECT_EQ(distinct.size(), 10u);
  for (uint32_t pixel : Load("IDB_BITMAP_NULL").pixels) EXPECT_EQ(pixel, kWhite);
}

struct Box {
  int left, top, size;
  // The right and bottom edges are exclusive: a box at left 1 of size 11 covers columns 1 to 11.
  bool Contains(int x, int y) const { return x >= left && x < left + size && y >= top && y < top + size; }
};

TEST(Bitmaps, CompatibilityStripHasThreeBlocksWithNamesAndPerCentSigns) {
  const Surface strip = Load("IDB_BITMAP_AISHO");
  // The end column is included, so the blocks are 39, 39 and 38 pixels wide, together the strip's
  // 116. Each per cent sign is 7 wide and leaves one column of block colour after it: 31 to 37 in
  // the block that ends at 38.
  const struct {
    int start, end;
    uint32_t colour;
    int percentLeft;
  } blocks[] = {{0, 38, kNavy, 31}, {39, 77, kMaroon, 70}, {78, 115, kGreen, 108}};
  for (const auto& block : blocks) {
    // Two 11-pixel squares one above the other with row 11 free between them, then the per cent
    // sign on rows 16 to 22. The boxes don't overlap, so a pixel counts for one mark at most.
    const Box marks[] = {{block.start + 1, 0, 11}, {block.start + 1, 12, 11}, {block.percentLeft, 16, 7}};
    int white[3] = {};
    for (int y = 0; y < 24; ++y) {
      for (int x = block.start; x <= block.end; ++x) {
        const uint32_t pixel = strip.At(x, y);
        int inside = -1;
        for (int i = 0; i < 3; ++i)
          if (marks[i].Contains(x, y)) inside = i;
        if (inside < 0) {
          ASSERT_EQ(pixel, block.colour) << x << ", " << y;
        } else {
          ASSERT_TRUE(pixel == block.colour || pixel == kWhite) << x << ", " << y;
          white[inside] += pixel == kWhite;
        }
      }
    }
    // Counted for each mark separately, so one that is missing can't be made up for by the others.
    for (int count : white) EXPECT_GT(count, 12) << "block from " << block.start;
  }
}

}  // namespace
