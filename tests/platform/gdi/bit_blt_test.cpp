// BitBlt: the two raster operations, clipping on both sides, origins and
// transfers within one surface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/canvas.h"
#include "tests/support/pixel_grid.h"

namespace {

using kavo::test::Canvas;
using kavo::test::PixelsMatch;

const kavo::test::Legend kLegend = {{'.', 0xFFFFFF}, {'#', 0x000000}, {'r', 0xFF0000}, {'b', 0x0000FF}};

// Paints a canvas from grid rows over the legend.
void Paint(const Canvas& canvas, const std::vector<std::string>& rows) {
  // The pixels are written directly, without a GDI call, so the setup does not rely on the drawing
  // code. A character missing from the legend leaves its pixel as it was, and the rows must fit
  // the canvas.
  auto& pixels = const_cast<platform::Surface&>(canvas.pixels());
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x)
      for (const auto& [c, value] : kLegend)
        if (c == rows[y][x]) pixels.At(static_cast<int>(x), static_cast<int>(y)) = value;
}

TEST(BitBltRule, SourceCopyIsClippedToTheDestination) {
  Canvas source(3, 2), target(5, 4);
  Paint(source, {"r#b", "#rb"});
  // The upper source row falls above the target and the lower one lands on row 0 at columns 3 to
  // 5, where the last is cut off: "#rb" leaves "#r".
  EXPECT_TRUE(BitBlt(target.dc(), 3, -1, 3, 2, source.dc(), 0, 0, SRCCOPY));
  // Here column -1 is cut off, so "r#b" leaves "#b" and "#rb" leaves "rb".
  EXPECT_TRUE(BitBlt(target.dc(), -1, 2, 3, 2, source.dc(), 0, 0, SRCCOPY));
  EXPECT_TRUE(PixelsMatch(target.pixels(), 0, 0, {"...#r", ".....", "#b...", "rb..."}, kLegend));
}

TEST(BitBltRule, PixelsOutsideTheSourceLeaveTheDestinationAlone) {
  Canvas source(2, 2), target(4, 3);
  Paint(source, {"##", "##"});
  // Target column 0 would read source column -1 and column 3 would read column 2, both outside the
  // source, so these pixels stay white, as does the third row.
  BitBlt(target.dc(), 0, 0, 4, 3, source.dc(), -1, 0, SRCCOPY);
  EXPECT_TRUE(PixelsMatch(target.pixels(), 0, 0, {".##.", ".##.", "...."}, kLegend));
}

// The result is the inverted source combined with the destination by OR, within 24 bits: 0x0F0F0F
// inverts to 0xF0F0F0, which already contains 0x00F000.
TEST(BitBltRule, MergePaintIsNotSourceOrDestinationBitByBit) {
  struct Case {
    uint32_t source, destination, result;
  };
  const Case cases[] = {
      {0x000000, 0x800000, 0xFFFFFF},  // black source paints white
      {0xFFFFFF, 0x800000, 0x800000},  // white source keeps the destination
      {0x0F0F0F, 0x00F000, 0xF0F0F0},
      {0x123456, 0x000000, 0xEDCBA9},
  };
  for (const Case& c : cases) {
    Canvas source(1, 1), target(1, 1);
    const_cast<platform::Surface&>(source.pixels()).At(0, 0) = c.source;
    const_cast<platform::Surface&>(target.pixels()).At(0, 0) = c.destination;
    EXPECT_TRUE(BitBlt(target.dc(), 0, 0, 1, 1, source.dc(), 0, 0, MERGEPAINT));
    EXPECT_EQ(target.pixels().At(0, 0), c.result) << std::hex << c.source << " onto " << c.destination;
  }
}

TEST(BitBltRule, OtherRasterOperationsAreRefused) {
  Canvas source(1, 1), target(1, 1);
  Paint(source, {"#"});
  constexpr DWORD kSrcAnd = 0x008800C6;
  EXPECT_FALSE(BitBlt(target.dc(), 0, 0, 1, 1, source.dc(), 0, 0, kSrcAnd));
  // A refused call must not draw either; a black pixel here would mean that the source was copied.
  EXPECT_EQ(target.pixels().At(0, 0), 0xFFFFFFu);
}

TEST(BitBltRule, BothOriginsShiftTheirCoordinates) {
  Canvas source(3, 1), target(4, 2);
  Paint(source, {"rb#"});
  // The origin is subtracted from a coordinate: source x 2 reads column 1, the 'b', and target (0,
  // 0) with origin (-1, -1) lands on column 1 of row 1.
  SetWindowOrg(source.dc(), 1, 0);
  SetWindowOrg(target.dc(), -1, -1);
  BitBlt(target.dc(), 0, 0, 2, 1, source.dc(), 2, 0, SRCCOPY);
  EXPECT_TRUE(PixelsMatch(target.pixels(), 0, 0, {"....", ".b#."}, kLegend));
}

// A plain copy from left to right would read pixels it has just overwritten and give "rrrr."; the
// expected "rrb#." needs the source as it was before the call.
TEST(BitBltRule, OverlappingTransferWithinOneSurfaceMovesTheBlockWhole) {
  Canvas canvas(5, 1);
  Paint(canvas, {"rb#.."});
  BitBlt(canvas.dc(), 1, 0, 3, 1, canvas.dc(), 0, 0, SRCCOPY);
  EXPECT_TRUE(PixelsMatch(canvas.pixels(), 0, 0, {"rrb#."}, kLegend));
}

}  // namespace
