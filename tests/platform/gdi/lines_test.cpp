// The line rule, line styles, rectangles, fills and the window origin, read
// from the pixels of a memory bitmap.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/canvas.h"
#include "tests/support/pixel_grid.h"
#include "tests/support/row_name.h"

namespace {

using kavo::test::Canvas;
using kavo::test::PixelsMatch;

constexpr uint32_t kBlue = 0x0000FF, kGreen = 0x00FF00;
// The characters of the expected grids. The dot is the white of an untouched canvas and # the
// black of the pen.
const kavo::test::Legend kLegend = {{'.', 0xFFFFFF}, {'#', 0x000000}, {'b', kBlue}, {'g', kGreen}};

// Covers the whole canvas, since FillRect leaves out the right and bottom edges. The casts are
// needed because the fields of RECT are 16 bits wide and braces allow no narrowing.
void Fill(const Canvas& canvas, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  const auto& pixels = canvas.pixels();
  RECT all{0, 0, static_cast<int16_t>(pixels.width), static_cast<int16_t>(pixels.height)};
  FillRect(canvas.dc(), &all, brush);
  DeleteObject(brush);
}

// Selects a new pen for the canvas's lifetime.
class PenScope {
 public:
  // Keeps the object that was selected before, so that the destructor can put it back.
  PenScope(HDC dc, int style) : dc_(dc), pen_(CreatePen(style, 0, RGB(0, 0, 0))) { previous_ = SelectObject(dc, pen_); }
  // A copy would restore the old pen and delete this one a second time.
  PenScope(const PenScope&) = delete;
  PenScope& operator=(const PenScope&) = delete;
  // The old pen goes back first, because a pen still selected into a context cannot be deleted.
  // The context must still exist here, so the tests declare the Canvas before the PenScope.
  ~PenScope() {
    SelectObject(dc_, previous_);
    DeleteObject(pen_);
  }

 private:
  HDC dc_;
  HPEN pen_;
  HGDIOBJ previous_;
};

struct LineCase {
  const char* name;
  int x0, y0, x1, y1;
  // The expected rows also set the size of the canvas: the length of the first row and the number
  // of rows.
  std::vector<std::string> grid;
};

void PrintTo(const LineCase& row, std::ostream* out) { *out << row.name; }

class LineRule : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineRule, CoversItsPixelsWithoutTheEndPoint) {
  const LineCase& line = GetParam();
  Canvas canvas(static_cast<int>(line.grid[0].size()), static_cast<int>(line.grid.size()));
  MoveTo(canvas.dc(), line.x0, line.y0);
  LineTo(canvas.dc(), line.x1, line.y1);
  EXPECT_TRUE(PixelsMatch(canvas.pixels(), 0, 0, line.grid, kLegend));
}

// For the line to (5, 2) the rows are 0, 0.4, 0.8, 1.2 and 1.6, rounded to 0, 0, 1, 1 and 2, and
// the end point stays blank. A line to (4, 1) is at 0.5 for x = 2 and takes row 0, the upper one,
// in both directions.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineRule,
    ::testing::Values(LineCase{"HorizontalRight", 0, 1, 4, 1, {"......", "####..", "......"}},
                      LineCase{"HorizontalLeft", 4, 1, 0, 1, {"......", ".####.", "......"}},
                      LineCase{"VerticalDown", 2, 0, 2, 3, {"..#..", "..#..", "..#..", "....."}},
                      LineCase{"VerticalUp", 2, 3, 2, 0, {".....", "..#..", "..#..", "..#.."}},
                      LineCase{"Diagonal", 0, 0, 3, 3, {"#...", ".#..", "..#.", "...."}},
                      LineCase{"ShallowNearestPixel", 0, 0, 5, 2, {"##....", "..##..", "....#."}},
                      LineCase{"ShallowHalfGoesUp", 0, 0, 4, 1, {"###..", "...#."}},
                      LineCase{"ShallowHalfGoesUpReversed", 4, 1, 0, 0, {".##..", "...##"}},
                      LineCase{"SteepNearestPixel", 0, 0, 2, 5, {"#..", "#..", ".#.", ".#.", "..#", "..."}},
                      LineCase{"PointDrawsNothing", 1, 1, 1, 1, {"...", "...", "..."}}),
    kavo::test::RowName());

// Gives the black pixels as a set of points, so that two lines can be compared whatever order they
// were drawn in.
std::set<std::pair<int, int>> LinePixels(int x0, int y0, int x1, int y1) {
  Canvas canvas(9, 9);
  MoveTo(canvas.dc(), x0, y0);
  LineTo(canvas.dc(), x1, y1);
  std::set<std::pair<int, int>> covered;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x)
      if (canvas.pixels().At(x, y) == 0) covered.insert({x, y});
  return covered;
}

// Goes from the centre to all 81 points of the canvas. A line leaves out its own end, so that
// point is added to each set before they are compared. For (4, 4) to itself nothing is drawn and
// both sets hold just that point.
TEST(LineRule, LineAndReverseDifferOnlyInTheirEndPoints) {
  for (int x1 = 0; x1 < 9; ++x1) {
    for (int y1 = 0; y1 < 9; ++y1) {
      auto forward = LinePixels(4, 4, x1, y1);
      auto backward = LinePixels(x1, y1, 4, 4);
      forward.insert({x1, y1});
      backward.insert({4, 4});
      EXPECT_EQ(forward, backward) << "line (4, 4) - (" << x1 << ", " << y1 << ")";
    }
  }
}

// Lines from and to every point around a small canvas, end points on its
// edges among them, cover of it just what the same lines cover of a
// larger canvas that holds them whole, and nothing beyond a row's end.
TEST(LineRule, ALineOffTheCanvasCoversWhatItWouldCoverOnIt) {
  // The large canvas has a margin of 2 around the small one, 5 + 2 * 2 = 9 pixels a side. All
  // pairs of its 81 points make 6561 lines.
  constexpr int kSide = 5, kMargin = 2, kLarge = kSide + 2 * kMargin;
  for (int from = 0; from < kLarge * kLarge; ++from) {
    for (int to = 0; to < kLarge * kLarge; ++to) {
      // The index is split into column and row and moved by the margin, so the coordinates run
      // from -2 to 6: index 0 is (-2, -2) and index 80 is (6, 6).
      const int x0 = from % kLarge - kMargin, y0 = from / kLarge - kMargin;
      const int x1 = to % kLarge - kMargin, y1 = to / kLarge - kMargin;
      Canvas small(kSide, kSide), large(kLarge, kLarge);
      MoveTo(small.dc(), x0, y0);
      LineTo(small.dc(), x1, y1);
      // The same line moved by the margin, so that (0, 0) of the small canvas falls on (2, 2) of
      // the large one and the whole line fits.
      MoveTo(large.dc(), x0 + kMargin, y0 + kMargin);
      LineTo(large.dc(), x1 + kMargin, y1 + kMargin);
      bool same = true;
      for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) same &= small.pixels().At(x, y) == large.pixels().At(x + kMargin, y + kMargin);
      ASSERT_TRUE(same) << "line (" << x0 << ", " << y0 << ") - (" << x1 << ", " << y1 << ")";
    }
  }
}

TEST(LineStyles, DashAndDotPatternsRunOnAcrossSegmentsAndRestartAtMoveTo) {
  Canvas canvas(22, 5);
  {
    PenScope dash(canvas.dc(), PS_DASH);
    // The middle point lies on the straight line, so a pattern that began anew at x = 4 would show
    // as a longer first dash.
    const POINT bend[] = {{0, 0}, {4, 0}, {20, 0}};
    Polyline(canvas.dc(), bend, 3);
    MoveTo(canvas.dc(), 0, 1);
    LineTo(canvas.dc(), 4, 1);
    LineTo(canvas.dc(), 20, 1);
    MoveTo(canvas.dc(), 0, 2);
    LineTo(canvas.dc(), 4, 2);
    // Moves to where the position already is; the call alone restarts the pattern. The 4 pixels
    // drawn so far and a new dash of 6 join into a run of 10.
    MoveTo(canvas.dc(), 4, 2);
    LineTo(canvas.dc(), 20, 2);
  }
  {
    PenScope dot(canvas.dc(), PS_DOT);
    MoveTo(canvas.dc(), 0, 3);
    LineTo(canvas.dc(), 20, 3);
  }
  EXPECT_TRUE(PixelsMatch(canvas.pixels(), 0, 0,
                          {
                              "######...######...##..",
                              "######...######...##..",
                              "##########...######...",
                              "##..##..##..##..##....",
                              "......................",
                          },
                          kLegend));
}

TEST(LineStyles, TransparentModeKeepsTheGapsAndOpaqueFillsThemWithTheBackground) {
  Canvas canvas(10, 2);
  // Blue tells an untouched gap apart from one filled with the green background colour.
  Fill(canvas, RGB(0, 0, 255));
  PenScope dash(canvas.dc(), PS_DASH);
  // Set before the transparent line is drawn, so its blue gaps also show that the background
  // colour is not used in that mode.
  SetBkColor(canvas.dc(), RGB(0, 255, 0));
  EXPECT_EQ(SetBkMode(canvas.dc(), TRANSPARENT), OPAQUE);  // OPAQUE is the default
  MoveTo(canvas.dc(), 0, 0);
  LineTo(canvas.dc(), 10, 0);
  SetBkMode(canvas.dc(), OPAQUE);
  MoveTo(canvas.dc(), 0, 1);
  LineTo(canvas.dc(), 10, 1);
  // The dash is 6 on and 3 off, so the gap lies at x = 6 to 8 and a new dash begins at 9.
  EXPECT_TRUE(PixelsMatch(canvas.pixels(), 0, 0, {"######bbb#", "######ggg#"}, kLegend));
}

TEST(LineStyles, NullPenDrawsNothingButMovesThePosition) {
  Canvas canvas(5, 3);
  {
    PenScope none(canvas.dc(), PS_NULL);
    // In opaque mode a gap would be filled, yet the null pen must not paint even the background.
    SetBkMode(canvas.dc(), OPAQUE);
    MoveTo(canvas.dc(), 0, 0);
    LineTo(canvas.dc(), 3, 0);
  }
  // The scope has ended and the former black pen is back. The line starts at (3, 0), where the
  // null pen left the position, and covers rows 0 and 1.
  LineTo(canvas.dc(), 3, 2);
  EXPECT_TRUE(PixelsMatch(canvas.pixels(), 0, 0, {"...#.", "...#.", "....."}, kLegend));
}

// The line starts at x = -3, so half of the first dash falls outside. The visible part has the
// remaining 3 pixels, a gap of 3 and the start of the next dash.
TEST(LineStyles, PatternCountsThePixelsClippedAway) {
  Canvas canvas(8, 1);
  PenScope dash(canvas.dc(), PS_DASH);
  MoveTo(canvas.dc(), -3, 0);
  LineTo(canvas.dc(), 10, 0);
  EXPECT_TRUE(PixelsMatch(canvas.pixels(), 0, 0, {"###...##"}, kLegend));
}

struct RectangleCase {
  const char* name;
  int brush;  // stock brush
  int left, top, right, bottom;
  std::vector<std::string> grid;
};

void PrintTo(const RectangleCase& row, std::ostream* out) { *out << row.name; }

class RectangleRule : public ::testing::TestWithParam<RectangleCase> {};

// The blue ground separates an inside left alone from one painted by the white brush. The right
// and bottom edges are not included: 1 to 6 covers the columns 1 to 5.
TEST_P(RectangleRule, OutlineCoversLeftToRightMinusOne) {
  const RectangleCase& shape = GetParam();
  Canvas canvas(static_cast<int>(shape.grid[0].size()), static_cast<int>(shape.grid.size()));
  Fill(canvas, RGB(0, 0, 255));
  SelectObject(canvas.dc(), GetStockObject(shape.brush));
  EXPECT_TRUE(Rectangle(canvas.dc(), shape.left, shape.top, shape.right, shape.bottom));
  EXPECT_TRUE(PixelsMatch(canvas.pixels(), 0, 0, shape.grid, kLegend));
}

// Swapped corners give the same shape as ordered ones. With only one row or column there is no
// inside, and with left equal to right not even the outline is drawn. The clipped rectangle covers
// -1 to 2, so its left and top edges fall off the canvas and the white inside reaches the corner.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, RectangleRule,
    ::testing::Values(RectangleCase{"NullBrushOutlineOnly",
                                    NULL_BRUSH,
                                    1,
                                    1,
                                    6,
                                    5,
                                    {"bbbbbbb", "b#####b", "b#bbb#b", "b#bbb#b", "b#####b", "bbbbbbb"}},
                      RectangleCase{"BrushFillsTheInside",
                                    WHITE_BRUSH,
                                    1,
                                    1,
                                    6,
                                    5,
                                    {"bbbbbbb", "b#####b", "b#...#b", "b#...#b", "b#####b", "bbbbbbb"}},
                      RectangleCase{"SwappedCorners",
                                    NULL_BRUSH,
                                    6,
                                    5,
                                    1,
                                    1,
                                    {"bbbbbbb", "b#####b", "b#bbb#b", "b#bbb#b", "b#####b", "bbbbbbb"}},
                      RectangleCase{"OneColumnWide", NULL_BRUSH, 1, 0, 2, 3, {"b#b", "b#b", "b#b", "bbb"}},
                      RectangleCase{"OneRowHigh", NULL_BRUSH, 0, 1, 3, 2, {"bbbb", "###b", "bbbb"}},
                      RectangleCase{"SinglePixel", NULL_BRUSH, 1, 1, 2, 2, {"bbb", "b#b", "bbb"}},
                      RectangleCase{"EmptyDrawsNothing", WHITE_BRUSH, 1, 1, 1, 3, {"bbb", "bbb", "bbb"}},
                      RectangleCase{"ClippedAtTheEdges", WHITE_BRUSH, -1, -1, 3, 3, {"..#", "..#", "###"}}),
    kavo::test::RowName());

// The outline's pixels stay blue: without a pen the brush does not spread into them. Of 5 by 4
// pixels only the inner 3 by 2 are filled.
TEST(RectangleRule, NullPenWithABrushFillsOnlyTheInside) {
  Canvas canvas(5, 4);
  Fill(canvas, RGB(0, 0, 255));
  SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
  SelectObject(canvas.dc(), GetStockObject(BLACK_BRUSH));
  Rectangle(canvas.dc(), 0, 0, 5, 4);
  EXPECT_TRUE(PixelsMatch(canvas.pixels(), 0, 0, {"bbbbb", "b###b", "b###b", "bbbbb"}, kLegend));
}

// The area covers the columns 1 to 3 and the rows 1 and 2. The null brush comes after the green
// one over the same area, so any paint of its own would show.
TEST(FillRectRule, FillsLeftToRightMinusOneWithTheBrush) {
  Canvas canvas(5, 4);
  HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
  RECT area{1, 1, 4, 3};
  EXPECT_EQ(FillRect(canvas.dc(), &area, green), 1);
  RECT outside{-5, -5, -1, -1};
  FillRect(canvas.dc(), &outside, green);
  FillRect(canvas.dc(), &area, GetStockObject(NULL_BRUSH));
  DeleteObject(green);
  EXPECT_TRUE(PixelsMatch(canvas.pixels(), 0, 0, {".....", ".ggg.", ".ggg.", "....."}, kLegend));
}

// A device point is the logical one minus the origin. With the origin (-2, -1) the rectangle's
// corner lands on (2, 1); with (3, 0) the line from (3, 4) to (7, 4) starts at (0, 4) and covers
// four pixels. The rectangle already drawn does not move.
TEST(WindowOrigin, ShiftsLogicalCoordinatesAndGivesThePreviousOrigin) {
  Canvas canvas(6, 5);
  SelectObject(canvas.dc(), GetStockObject(NULL_BRUSH));
  EXPECT_EQ(SetWindowOrg(canvas.dc(), -2, -1), 0u);
  Rectangle(canvas.dc(), 0, 0, 3, 3);
  // The former origin comes back packed, x in the low word and y in the high one. The casts to
  // WORD cut the negative values to 16 bits, so that the sign of x does not run into y.
  EXPECT_EQ(SetWindowOrg(canvas.dc(), 3, 0),
            static_cast<DWORD>(MAKELONG(static_cast<WORD>(-2), static_cast<WORD>(-1))));
  const POINT line[] = {{3, 4}, {7, 4}};
  Polyline(canvas.dc(), line, 2);
  EXPECT_TRUE(PixelsMatch(canvas.pixels(), 0, 0, {"......", "..###.", "..#.#.", "..###.", "####.."}, kLegend));
}

TEST(MapMode, OnlyTextModeIsKnown) {
  Canvas canvas(1, 1);
  EXPECT_EQ(GetMapMode(canvas.dc()), MM_TEXT);
  EXPECT_EQ(SetMapMode(canvas.dc(), MM_TEXT), MM_TEXT);
  // A refused mode gives 0 and leaves the current one in force, as the next line checks.
  EXPECT_EQ(SetMapMode(canvas.dc(), 2), 0);
  EXPECT_EQ(GetMapMode(canvas.dc()), MM_TEXT);
}

}  // namespace
