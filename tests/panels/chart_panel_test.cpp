// The chart panel, read from the pixels it paints: background, today's
// cell, the frame by sex, the triple critical markers and where the curves
// begin and end.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calc/calendar.h"
#include "core/gdi/gdi_objects.h"
#include "tests/panels/panel_fixture.h"
#include "tests/support/golden.h"
#include "tests/support/row_name.h"

namespace kavo::test {
namespace {

using platform::Surface;

// The curves' black shadow is left out, so HasInk counts a curve only by its coloured line.
constexpr uint32_t kInks[] = {kPhysicalInk, kEmotionalInk, kIntellectualInk};

// The shown month of every test but the 1582 ones, and its cell 0.
constexpr uint16_t kYear = 2024, kMonth = 3;
// Day number of cell 0, from which the tests count birth days. Cell 0 lies two days before the
// first, so 10 March is on cell 2 + 9 = 11.
int32_t WindowStart() { return MonthWindowStart(kYear, kMonth); }
// The cell may lie past the window: 35 gives a birth one day after the last shown cell, 34.
int32_t BornOnCell(int cell) { return WindowStart() + cell; }
// Cell c then shows day elapsed + c of the person's life, so day N falls on cell N - elapsed. With
// 644 - 33 = 611, day 644 is on cell 33.
int32_t BornWithElapsed(int32_t elapsed) { return WindowStart() - elapsed; }

// The handle must belong to a live Surface, because the lookup's result is dereferenced at once.
const Surface& Image(HBITMAP bitmap) { return *platform::FindGdi<Surface>(bitmap); }

// A marked cell has the marker's red top and bottom rows across all of it.
bool Marked(const Surface& chart, int cell) {
  // Cell c covers columns 14c to 14c + 13. A single pixel of another colour in either row rejects
  // the cell, so a frame line drawn over the marker would make it count as unmarked.
  for (int x = 14 * cell; x < 14 * cell + 14; ++x)
    if (chart.At(x, 0) != kRed || chart.At(x, 95) != kRed) return false;
  return true;
}

std::set<int> MarkedCells(const Surface& chart) {
  std::set<int> cells;
  // 35 cells of 14 columns make up the chart's 490 columns.
  for (int cell = 0; cell < 35; ++cell)
    if (Marked(chart, cell)) cells.insert(cell);
  return cells;
}

// First and last column holding the pixel; (-1, -1) when none does.
std::pair<int, int> ColumnSpan(const Surface& chart, uint32_t pixel) {
  std::pair<int, int> span{-1, -1};
  for (int x = 0; x < chart.width; ++x)
    for (int y = 0; y < chart.height; ++y)
      if (chart.At(x, y) == pixel) {
        // Columns are scanned from left to right, so the first match fixes the start and each
        // later one moves the end.
        if (span.first < 0) span.first = x;
        span.second = x;
      }
  return span;
}

// First and last column where the chart differs from the picture under its
// curves; (-1, -1) when it does not.
std::pair<int, int> DrawnSpan(const Surface& chart, const Surface& under) {
  // Both pictures are read at the same coordinates, so `under` must be at least as large as the
  // chart.
  std::pair<int, int> span{-1, -1};
  for (int x = 0; x < chart.width; ++x)
    for (int y = 0; y < chart.height; ++y)
      if (chart.At(x, y) != under.At(x, y)) {
        if (span.first < 0) span.first = x;
        span.second = x;
      }
  return span;
}

bool HasInk(const Surface& chart) {
  for (uint32_t ink : kInks)
    if (ColumnSpan(chart, ink).first >= 0) return true;
  return false;
}

// The frame's colour where no marker or curve can reach it.
uint32_t FrameAt(const Surface& chart) { return chart.At(0, 20); }

class ChartTest : public PanelTest {
 protected:
  // The month is set before the chart is made, so every test starts from a chart created with
  // March 2024 showing.
  void SetUp() override {
    PanelTest::SetUp();
    ShowMonth(kYear, kMonth);
    chart = MakeChart();
  }
  const Surface& Painted() { return Pixels(chart); }
  HWND chart = 0;
};

TEST_F(ChartTest, BeforeAnyPersonShowsTheEmptyChartAndTodaysCellOnly) {
  SetToday(kYear, kMonth, 10);
  Repaint(chart);
  const Surface& background = Image(App().SharedBitmaps.chart);
  const Surface& today = Image(App().SharedBitmaps.today);
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 490; ++x) {
      // 10 March is on cell 11, columns 154 to 167.
      const bool todaysCell = x / 14 == 11;
      // The picture for today is one cell wide, hence x % 14, while the background is read at the
      // chart's own column. ASSERT ends the test at the first wrong pixel instead of reporting up
      // to 47040 of them.
      ASSERT_EQ(Painted().At(x, y), todaysCell ? today.At(x % 14, y) : background.At(x, y)) << x << ", " << y;
    }
}

TEST_F(ChartTest, PersonWithSexAndDayZeroDrawsNothingOfItsOwn) {
  SetPerson(chart, 0, 0);
  EXPECT_FALSE(HasInk(Painted()));
  EXPECT_TRUE(MarkedCells(Painted()).empty());
  EXPECT_EQ(FrameAt(Painted()), kWhite);
}

struct FrameCase {
  const char* name;
  uint16_t sex;
  int birthCell;   // -1: no birth day
  uint32_t frame;  // white: no frame over the white of the empty chart
};

// GoogleTest calls this when it prints a parameter; without it a failure would show the struct's
// raw bytes. The other case types have one for the same reason.
void PrintTo(const FrameCase& row, std::ostream* out) { *out << row.name; }

class ChartFrame : public ChartTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(ChartFrame, ColourFollowsTheSexAlone) {
  const FrameCase& c = GetParam();
  // A negative cell becomes day 0, which the chart treats as having no birth day.
  SetPerson(chart, c.sex, c.birthCell < 0 ? 0 : BornOnCell(c.birthCell));
  // Two points on each side edge and one each on the top and bottom. A birth on cell 5 puts its
  // marker on columns 70 to 83, clear of all six.
  for (auto [x, y] : {std::pair{0, 20}, {489, 20}, {0, 60}, {489, 60}, {301, 0}, {301, 95}})
    EXPECT_EQ(Painted().At(x, y), c.frame) << x << ", " << y;
  EXPECT_EQ(Painted().At(301, 1), kWhite) << "the frame is one pixel wide";
}

// Only codes 1 and 2 give a coloured frame; code 3 must look the same as 0.
INSTANTIATE_TEST_SUITE_P(
    Sexes, ChartFrame,
    ::testing::Values(FrameCase{"MaleNoBirth", 1, -1, kCyan}, FrameCase{"FemaleNoBirth", 2, -1, kMagenta},
                      FrameCase{"NotGivenNoBirth", 0, -1, kWhite}, FrameCase{"MaleBornInside", 1, 5, kCyan},
                      FrameCase{"FemaleBornInside", 2, 5, kMagenta}, FrameCase{"NotGivenBornInside", 0, 5, kWhite},
                      FrameCase{"OtherCodeBornInside", 3, 5, kWhite}),
    kavo::test::RowName());

struct BirthCellCase {
  const char* name;
  int cell;
};

void PrintTo(const BirthCellCase& row, std::ostream* out) { *out << row.name; }

class ChartBornInside : public ChartTest, public ::testing::WithParamInterface<BirthCellCase> {};

TEST_P(ChartBornInside, MarksTheBirthCellAndStartsTheCurvesOnIt) {
  const int cell = GetParam().cell;
  SetPerson(chart, 1, BornOnCell(cell));
  EXPECT_EQ(MarkedCells(Painted()), std::set<int>{cell});
  // The picture under the curves: the empty chart, the frame, the marker.
  Surface under = Image(App().SharedBitmaps.chart);
  // The expected picture is built with the marker last: on cells 0 and 34 it has to cover the
  // frame's side column as well as its top and bottom rows.
  for (int y = 0; y < 96; ++y) under.At(0, y) = under.At(489, y) = kCyan;
  for (int x = 0; x < 490; ++x) under.At(x, 0) = under.At(x, 95) = kCyan;
  const Surface& marker = Image(App().SharedBitmaps.triple);
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 14; ++x) under.At(14 * cell + x, y) = marker.At(x, y);
  // Point 0 lies on the birth cell's first column; the last point, at 489,
  // is an end point and so left out.
  EXPECT_EQ(DrawnSpan(Painted(), under), std::pair(14 * cell, 488));
  for (uint32_t ink : kInks) EXPECT_GE(ColumnSpan(Painted(), ink).first, 14 * cell) << std::hex << ink;
}

INSTANTIATE_TEST_SUITE_P(Cells, ChartBornInside,
                         ::testing::Values(BirthCellCase{"TwoDaysBeforeTheFirst", 0}, BirthCellCase{"OnTheFirst", 2},
                                           BirthCellCase{"OnTheLastCell", 34}),
                         kavo::test::RowName());

struct AfterCase {
  const char* name;
  int cell;
};

void PrintTo(const AfterCase& row, std::ostream* out) { *out << row.name; }

class ChartBornAfter : public ChartTest, public ::testing::WithParamInterface<AfterCase> {};

TEST_P(ChartBornAfter, ShowsTheFrameAlone) {
  SetPerson(chart, 2, BornOnCell(GetParam().cell));
  EXPECT_FALSE(HasInk(Painted()));
  EXPECT_TRUE(MarkedCells(Painted()).empty());
  EXPECT_EQ(FrameAt(Painted()), kMagenta);
}

INSTANTIATE_TEST_SUITE_P(Cells, ChartBornAfter,
                         ::testing::Values(AfterCase{"OneCellPastTheWindow", 35}, AfterCase{"YearsLater", 4000}),
                         kavo::test::RowName());

// Expected cells follow from elapsed + cell. The rows rest on a single triple critical day at 644,
// a pair at 4059 and 4060, and a whole cycle of 21252 days.
struct MarkerCase {
  const char* name;
  int32_t elapsed;  // of cell 0
  std::set<int> marked;
};

void PrintTo(const MarkerCase& row, std::ostream* out) { *out << row.name; }

class ChartMarkers : public ChartTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(ChartMarkers, MarkTheNextTripleCriticalDaysInTheWindow) {
  SetPerson(chart, 1, BornWithElapsed(GetParam().elapsed));
  EXPECT_EQ(MarkedCells(Painted()), GetParam().marked);
}

// These markers stop at cell 33: day 644 on cell 34 stays unmarked, and a pair on 33 and 34 loses
// its second day. A birth on cell 34, by contrast, is marked, as ChartBornInside checks.
// PairInTheMiddle starts at 25301, so cell 10 is day 25311 = 21252 + 4059, the pair one cycle
// later.
INSTANTIATE_TEST_SUITE_P(Elapsed, ChartMarkers,
                         ::testing::Values(MarkerCase{"DayAfterBirthNothingFor643Days", 1, {}},
                                           MarkerCase{"WholeCycleOnCellZero", 21252, {0}},
                                           MarkerCase{"SingleDayOnCell33", 644 - 33, {33}},
                                           MarkerCase{"SingleDayOnCell34Unmarked", 644 - 34, {}},
                                           MarkerCase{"PairSecondDayOnCellZero", 4060, {0}},
                                           MarkerCase{"PairFromCellZero", 4059, {0, 1}},
                                           MarkerCase{"PairInTheMiddle", 21252 + 4059 - 10, {10, 11}},
                                           MarkerCase{"PairOnCells33And34MarksOnly33", 4059 - 33, {33}},
                                           MarkerCase{"PairOnCells34And35Unmarked", 4059 - 34, {}}),
                         kavo::test::RowName());

TEST_F(ChartTest, BornBeforeTheCurvesRunOverTheWholeWidth) {
  SetPerson(chart, 1, BornWithElapsed(1));
  for (uint32_t ink : kInks) EXPECT_EQ(ColumnSpan(Painted(), ink), std::pair(0, 488)) << std::hex << ink;
  // With phase 1, point p + c + 1 lies on the last column of cell c: the
  // physical point 2 (y -18) at x 13, its shadow one row lower.
  EXPECT_EQ(Painted().At(13, 47 - 18), kPhysicalInk);
  EXPECT_EQ(Painted().At(13, 48 - 18), kBlack);
}

TEST_F(ChartTest, WholeCycleDrawsTheCurvesOfABirthOnCellZero) {
  SetPerson(chart, 1, BornOnCell(0));
  // A copy, so that the first picture survives the chart being painted for the second person.
  const Surface bornInside = Painted();
  SetPerson(chart, 1, BornWithElapsed(21252));
  // The points are the same; only the stacking order at crossings differs.
  const std::set<uint32_t> curvePixels = {kPhysicalInk, kEmotionalInk, kIntellectualInk, kBlack};
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 490; ++x)
      if (Painted().At(x, y) != bornInside.At(x, y)) {
        // Where the pictures differ, both pixels must belong to a curve or its shadow. A point
        // that had moved would set a curve pixel against background, frame or marker and fail
        // here.
        ASSERT_TRUE(curvePixels.count(Painted().At(x, y)) && curvePixels.count(bornInside.At(x, y))) << x << ", " << y;
      }
}

TEST_F(ChartTest, TodaysCellShowsUnderTheCurvesAndAMarkerCoversIt) {
  SetToday(kYear, kMonth, 10);  // cell 11
  SetPerson(chart, 1, BornWithElapsed(1));
  EXPECT_EQ(Painted().At(14 * 11 + 1, 10), kYellow);
  // 644 - 11 puts day 644 on cell 11, the same cell as today.
  SetPerson(chart, 1, BornWithElapsed(644 - 11));
  EXPECT_TRUE(Marked(Painted(), 11));
  // No yellow may be left anywhere, so the marker has to hide the whole of today's cell.
  EXPECT_EQ(ColumnSpan(Painted(), kYellow), std::pair(-1, -1));
}

TEST_F(ChartTest, TodaysCellOnlyInTheCurrentMonth) {
  SetToday(kYear, kMonth + 1, 10);
  SetPerson(chart, 0, 0);
  EXPECT_EQ(ColumnSpan(Painted(), kYellow), std::pair(-1, -1));
  // The same month a year later: comparing the month alone would wrongly show the cell.
  SetToday(kYear + 1, kMonth, 10);
  Repaint(chart);
  EXPECT_EQ(ColumnSpan(Painted(), kYellow), std::pair(-1, -1));
}

TEST_F(ChartTest, ThreeChartsKeepTheirOwnPeople) {
  HWND upper = chart, middle = MakeChart(), lower = MakeChart();
  SendMessage(upper, PM_SETPERSON, 1, BornOnCell(3));
  SendMessage(middle, PM_SETPERSON, 2, BornWithElapsed(644 - 20));
  SendMessage(lower, PM_SETPERSON, 0, 0);
  // Each chart is painted twice in a mixed order, so a person kept in state common to the charts
  // would turn up in the wrong one.
  for (HWND hwnd : {lower, upper, middle, upper, lower, middle}) Repaint(hwnd);
  EXPECT_EQ(MarkedCells(Pixels(upper)), std::set<int>{3});
  EXPECT_EQ(FrameAt(Pixels(upper)), kCyan);
  EXPECT_EQ(MarkedCells(Pixels(middle)), std::set<int>{20});
  EXPECT_EQ(FrameAt(Pixels(middle)), kMagenta);
  EXPECT_FALSE(HasInk(Pixels(lower)));
  EXPECT_EQ(FrameAt(Pixels(lower)), kWhite);
}

TEST_F(ChartTest, AMonthOf1582ShowsEverybodyAsBornAfterIt) {
  ShowMonth(1582, 6);
  SetToday(1582, 6, 3);
  // A plain day number, since BornOnCell counts from the March 2024 window.
  SetPerson(chart, 1, 5000);
  EXPECT_FALSE(HasInk(Painted()));
  EXPECT_TRUE(MarkedCells(Painted()).empty());
  EXPECT_EQ(FrameAt(Painted()), kCyan);
  // 3 June is on cell 2 + 2 = 4; the probe is one column inside it.
  EXPECT_EQ(Painted().At(14 * 4 + 1, 10), kYellow);
}

TEST_F(ChartTest, MissingImagesLeaveTheCurvesAndNeverFail) {
  SharedBitmapSet kept = App().SharedBitmaps;
  // The person and date chosen below call for all three pictures: the background, today on cell 11
  // and a pair of markers on cells 0 and 1.
  App().SharedBitmaps.chart = App().SharedBitmaps.today = App().SharedBitmaps.triple = 0;
  SetToday(kYear, kMonth, 10);
  SetPerson(chart, 1, BornWithElapsed(4059));
  // The handles are put back before the check, once the chart has been given its person without
  // them.
  App().SharedBitmaps = kept;
  EXPECT_TRUE(HasInk(Painted()));
}

TEST_F(ChartTest, GoldenPictures) {
  SetToday(kYear, kMonth, 13);
  // Puts the pair on cells 20 and 21, clear of today on cell 14, which stays set for the second
  // picture too.
  SetPerson(chart, 2, BornWithElapsed(21252 + 4059 - 20));
  EXPECT_TRUE(MatchesGolden(Painted(), "chart_pair_and_today"));
  SetPerson(chart, 1, BornOnCell(9));
  EXPECT_TRUE(MatchesGolden(Painted(), "chart_born_inside"));
}

}  // namespace
}  // namespace kavo::test
