// The date bar, read from its pixels: which day every tile shows, from which
// image, and where the Sunday frames lie.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "calc/calendar.h"
#include "core/gdi/gdi_objects.h"
#include "tests/panels/panel_fixture.h"
#include "tests/support/golden.h"
#include "tests/support/row_name.h"

namespace kavo::test {
namespace {

using platform::Surface;

// A tile of one of the date images: the image's pixels and the tile's index.
struct Tile {
  // Held by value, since LoadImage deletes the bitmap the pixels came from.
  Surface image;
  int index;
};

// The pixels are copied before DeleteObject, as the surface belongs to the bitmap. The caller gets
// no handle to free.
Surface LoadImage(const char* name) {
  HBITMAP bitmap = LoadBitmap(kTestInstance, name);
  Surface image = *platform::FindGdi<Surface>(bitmap);
  DeleteObject(bitmap);
  return image;
}

const char* TailName(int lastDay) {
  switch (lastDay) {
    case 28: return "IDB_BITMAP_LAST28";
    case 29: return "IDB_BITMAP_LAST29";
    case 30: return "IDB_BITMAP_LAST30";
    default: return "IDB_BITMAP_LAST31";
  }
}

// What cell c of a month's bar shows: day c - 1 of the month when that is
// one of its days, else the tail of the month before or the head of the next.
Tile ExpectedTile(uint16_t year, uint16_t month, int cell) {
  // Cells 0 and 1 give the days -1 and 0 and belong to the month before; cell 2 is the first of
  // the month.
  const int day = cell - 1;
  const int days = DaysInMonth(year, month);
  if (day < 1) {
    // January is taken apart because month - 1 would be 0; the December before it has 31 days.
    const int before = month == 1 ? 31 : DaysInMonth(year, static_cast<uint16_t>(month - 1));
    // The cell number serves as the tile index here, since the tail fills the bar's first two
    // cells.
    return Tile{LoadImage(TailName(before)), cell};
  }
  // February 1900 has 28 days, so cell 30 stands for day 29 and takes tile 0 of the next month's
  // image, and cell 34 takes tile 4.
  if (day > days) return Tile{LoadImage("IDB_BITMAP_NEXT"), day - days - 1};
  return Tile{LoadImage("IDB_BITMAP_31"), day - 1};
}

// The tile's inside, which the frames never touch.
bool ShowsTile(const Surface& bar, int cell, const Tile& tile) {
  // A tile is 14 by 20 pixels. Leaving out its outermost rows and columns keeps the comparison the
  // same for framed and raised tiles.
  for (int y = 1; y < 19; ++y)
    for (int x = 1; x < 13; ++x)
      if (bar.At(14 * cell + x, y) != tile.image.At(14 * tile.index + x, y)) return false;
  return true;
}

// Asks for red on the whole outline, so a frame that is broken or partly painted over does not
// count.
bool Framed(const Surface& bar, int cell) {
  const int left = 14 * cell;
  for (int x = left; x < left + 14; ++x)
    if (bar.At(x, 0) != kRed || bar.At(x, 19) != kRed) return false;
  for (int y = 0; y < 20; ++y)
    if (bar.At(left, y) != kRed || bar.At(left + 13, y) != kRed) return false;
  return true;
}

// Samples one point on a side: white at the top and left, dark grey at the right and bottom. A red
// frame through any of these points makes it false.
bool Bevelled(const Surface& bar, int cell) {
  const int left = 14 * cell;
  return bar.At(left + 5, 0) == kWhite && bar.At(left, 10) == kWhite && bar.At(left + 13, 10) == kDarkGrey &&
         bar.At(left + 5, 19) == kDarkGrey;
}

// The bar is 490 pixels wide, which makes 35 cells of 14.
std::set<int> FramedCells(const Surface& bar) {
  std::set<int> cells;
  for (int cell = 0; cell < 35; ++cell)
    if (Framed(bar, cell)) cells.insert(cell);
  return cells;
}

class DateBarTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    bar = MakeDateBar();
  }
  const Surface& Painted() { return Pixels(bar); }
  // The month is set first and then only this test's own bar is repainted. A second bar needs its
  // own Repaint, as the test with a fresh bar does.
  void PaintMonth(uint16_t year, uint16_t month) {
    ShowMonth(year, month);
    Repaint(bar);
  }
  HWND bar = 0;
};

TEST_F(DateBarTest, EveryCellShowsItsDayFromTheRightImageInEveryMonth) {
  // The years cover the leap rule: 2023 is ordinary, 2024 divides by 4, 1900 by 100 but not 400,
  // and 2000 by 400.
  const uint16_t years[] = {2023, 2024, 1900, 2000};
  for (uint16_t year : years) {
    for (uint16_t month = 1; month <= 12; ++month) {
      PaintMonth(year, month);
      for (int cell = 0; cell < 35; ++cell)
        ASSERT_TRUE(ShowsTile(Painted(), cell, ExpectedTile(year, month, cell)))
            << year << "-" << month << " cell " << cell;
    }
  }
}

struct FrameCase {
  const char* name;
  uint16_t year, month;
  // The left edges of the expected frames in pixels, multiples of 14.
  std::vector<int> frameX;
};

void PrintTo(const FrameCase& row, std::ostream* out) { *out << row.name; }

class DateBarFrames : public DateBarTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(DateBarFrames, OutlineTheSundaysAndLeaveTheOtherTilesRaised) {
  const FrameCase& c = GetParam();
  PaintMonth(c.year, c.month);
  std::set<int> cells;
  for (int x : c.frameX) cells.insert(x / 14);
  EXPECT_EQ(FramedCells(Painted()), cells);
  // FramedCells misses an incomplete frame, so the remaining cells are checked for their bevel as
  // well.
  for (int cell = 0; cell < 35; ++cell) {
    if (cells.count(cell)) continue;
    EXPECT_TRUE(Bevelled(Painted(), cell)) << "cell " << cell;
  }
}

// An x of 42 is cell 3 and so day 2, the Sunday after a Saturday the first; the next frame lies 7
// * 14 = 98 pixels on. February 2000 starts at cell 0, which is January 30, and March 1995 ends at
// 476, cell 34, which is April 2. The empty list for 1582 asks for a bevel on all 35 cells.
INSTANTIATE_TEST_SUITE_P(
    Months, DateBarFrames,
    ::testing::Values(FrameCase{"January2000FirstIsSaturday", 2000, 1, {42, 140, 238, 336, 434}},
                      FrameCase{"January1995FirstIsSunday", 1995, 1, {28, 126, 224, 322, 420}},
                      FrameCase{"February2000FirstFrameInTheTail", 2000, 2, {0, 98, 196, 294, 392}},
                      FrameCase{"February1900", 1900, 2, {70, 168, 266, 364, 462}},
                      FrameCase{"March1996", 1996, 3, {56, 154, 252, 350, 448}},
                      FrameCase{"March1995FirstIsWednesdayLastFrameInTheHead", 1995, 3, {84, 182, 280, 378, 476}},
                      FrameCase{"Year1582HasNoFrames", 1582, 6, {}}),
    kavo::test::RowName());

TEST_F(DateBarTest, Year1582KeepsTheMonthLengths) {
  PaintMonth(1582, 6);
  for (int cell = 0; cell < 35; ++cell)
    EXPECT_TRUE(ShowsTile(Painted(), cell, ExpectedTile(1582, 6, cell))) << "cell " << cell;
  PaintMonth(1582, 3);
  // Names the 28-day tail outright, so this check does not lean on DaysInMonth as ExpectedTile
  // does.
  EXPECT_TRUE(ShowsTile(Painted(), 0, Tile{LoadImage("IDB_BITMAP_LAST28"), 0}));
}

TEST_F(DateBarTest, RepaintingGivesTheSamePixelsAndLeavesNoTraceOfTheMonthBefore) {
  HWND fresh = MakeDateBar();
  PaintMonth(2000, 2);
  // A copy is needed, because Painted returns a reference and the next repaint may change the
  // pixels behind it.
  const Surface first = Painted();
  Repaint(bar);
  EXPECT_EQ(Painted().pixels, first.pixels);
  PaintMonth(2000, 3);
  // This bar was not repainted while February was shown, so it serves as the measure for a bar
  // without leftovers.
  Repaint(fresh);
  EXPECT_EQ(Painted().pixels, Pixels(fresh).pixels);
}

TEST_F(DateBarTest, AMissingStripLeavesTheOtherImagesAndFrames) {
  const HBITMAP kept = App().SharedBitmaps.month31;
  // The handle is missing only during the paint and is put back before the checks, as other tests
  // share the set.
  App().SharedBitmaps.month31 = 0;
  PaintMonth(2000, 1);
  App().SharedBitmaps.month31 = kept;
  // Cells 0 and 34 take their tiles from the tail and the next month's image, while the five
  // frames all lie over cells of the missing strip.
  EXPECT_TRUE(ShowsTile(Painted(), 0, ExpectedTile(2000, 1, 0)));
  EXPECT_TRUE(ShowsTile(Painted(), 34, ExpectedTile(2000, 1, 34)));
  EXPECT_EQ(FramedCells(Painted()), (std::set<int>{3, 10, 17, 24, 31}));
}

TEST_F(DateBarTest, GoldenPictures) {
  PaintMonth(2000, 1);
  EXPECT_TRUE(MatchesGolden(Painted(), "date_bar_2000_01"));
  PaintMonth(1900, 2);
  EXPECT_TRUE(MatchesGolden(Painted(), "date_bar_1900_02"));
}

}  // namespace
}  // namespace kavo::test
