// The main window's whole client area: 624 x 390 pixels inside the
// one-pixel border of the window frame, every pixel of it the workspace
// colour, the logo or a child window.
#include <gtest/gtest.h>

#include <sstream>

#include "program_picture.h"
#include "win16/system.h"

namespace kavo::test {
namespace {

// Ends at row 385, five pixels above the bottom of the client area, the same gap as at its left.
constexpr QRect kLogo(5, 358, 118, 27);  // client coordinates

// Drops the alpha byte, so that a pixel compares equal to a plain 0xRRGGBB value.
uint32_t Rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

// A COLORREF has red in its low byte, while the picture's pixels have it in bits 16 to 23; the
// parts are swapped to make the two comparable.
uint32_t SystemColour(int index) {
  COLORREF colour = GetSysColor(index);
  return uint32_t(GetRValue(colour)) << 16 | uint32_t(GetGValue(colour)) << 8 | GetBValue(colour);
}

bool UnderAChild(const ProgramPicture& shown, QPoint point) {
  for (const ShownWindow& child : shown.children)
    if (child.place.contains(point)) return true;
  return false;
}

TEST(ClientAreaTest, IsInsideAOnePixelFrameBelowTheMenuBar) {
  const ProgramPicture& shown = ShowProgramOnce();
  // The sizes below are in unscaled pixels and hold at this scale only.
  ASSERT_EQ(shown.scale, 1);
  // 624 client columns and a border column on either side.
  ASSERT_EQ(shown.picture.size(), QSize(626, shown.height));
  const int menuHeight = shown.client.y();
  EXPECT_GT(menuHeight, 0);
  EXPECT_EQ(shown.client, QRect(1, menuHeight, 624, 390));
  // The menu bar, the 390 client rows and one border row at the bottom; the client area begins
  // right below the menu.
  EXPECT_EQ(shown.height, menuHeight + 390 + 1);
  const uint32_t frame = SystemColour(COLOR_WINDOWFRAME);
  for (int y = 0; y < shown.height; ++y) {
    EXPECT_EQ(Rgb(shown.picture, 0, y), frame) << "left border, row " << y;
    EXPECT_EQ(Rgb(shown.picture, 625, y), frame) << "right border, row " << y;
  }
  for (int x = 0; x < 626; ++x) EXPECT_EQ(Rgb(shown.picture, x, shown.height - 1), frame) << "bottom, column " << x;
}

TEST(ClientAreaTest, EveryPixelIsTheWorkspaceTheLogoOrAChild) {
  const ProgramPicture& shown = ShowProgramOnce();
  ASSERT_EQ(shown.scale, 1);
  const uint32_t workspace = SystemColour(COLOR_APPWORKSPACE);
  // From client coordinates to those of the picture, which also holds the border and the menu bar.
  const QRect logo = kLogo.translated(shown.client.topLeft());
  std::ostringstream wrong;
  int count = 0;
  // QRect's bottom and right are the last row and column inside it, hence <=.
  for (int y = shown.client.top(); y <= shown.client.bottom(); ++y)
    for (int x = shown.client.left(); x <= shown.client.right(); ++x) {
      QPoint point(x, y);
      if (logo.contains(point) || UnderAChild(shown, point) || Rgb(shown.picture, x, y) == workspace) continue;
      // All wrong pixels are counted, but only the first five are written out, to keep a failure
      // readable.
      if (count++ < 5) wrong << " (" << x << ", " << y << ") is " << std::hex << Rgb(shown.picture, x, y) << std::dec;
    }
  EXPECT_EQ(count, 0) << "pixels not of the workspace colour:" << wrong.str();
}

}  // namespace
}  // namespace kavo::test
