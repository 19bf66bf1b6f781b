// A window of the program's own classes shows its surface exactly: pixel
// for pixel at scale 1, and every pixel as a whole square block of device
// pixels at a whole scale factor.
#include <QBackingStore>
#include <QImage>
#include <QPaintDevice>
#include <QWidget>

#include <sstream>
#include <string>
#include <vector>

#include "core/windows/window_table.h"
#include "qt/grab.h"
#include "qt_test_app.h"
#include "tests/support/row_name.h"

namespace kavo::test {
namespace {

class SurfaceTest : public QtHostTest {
 protected:
  // Where what the window manager gets shown, the backing store's own
  // image of the window `top`, first differs from what a grab draws
  // afresh; "" where nowhere.
  static std::string ScreenAgainstGrab(HWND top);
  struct Painted {
    HWND top, child;
  };
  // A top-level window with one child, both painted and shown on screen.
  Painted PaintedChild(int topWidth, int topHeight, RECT child);
};

// Fills a window's surface with a pattern in which neighbouring pixels
// differ, and has it painted and presented.
void Paint(HWND hwnd, uint32_t seed) {
  platform::Surface& surface = platform::FindWindowRecord(hwnd)->surface;
  for (int y = 0; y < surface.height; ++y)
    for (int x = 0; x < surface.width; ++x)
      surface.At(x, y) =
          (seed + static_cast<uint32_t>(x) * 0x0A1F07u + static_cast<uint32_t>(y) * 0x3300C5u) & 0xFFFFFFu;
  InvalidateRect(hwnd, nullptr, FALSE);
  UpdateWindow(hwnd);
}

SurfaceTest::Painted SurfaceTest::PaintedChild(int topWidth, int topHeight, RECT child) {
  HWND top = MakeTopLevel(topWidth, topHeight);
  HWND inner = CreateWindow(kRecordingClass, "", WS_CHILD | WS_VISIBLE, child.left, child.top, child.right - child.left,
                            child.bottom - child.top, top, 301, 1, nullptr);
  Paint(top, 0x102030);
  Paint(inner, 0x808000);
  DispatchWaiting();
  return {top, inner};
}

TEST_F(SurfaceTest, AGrabShowsEverySurfacePixelAsAWholeBlock) {
  HWND top = MakeTopLevel(120, 90);
  HWND child = CreateWindow(kRecordingClass, "", WS_CHILD | WS_VISIBLE, 10, 20, 50, 30, top, 301, 1, nullptr);
  Paint(top, 0x102030);
  Paint(child, 0x808000);
  QImage grabbed = platform::qt::GrabWindow(top);
  ASSERT_FALSE(grabbed.isNull());
  ASSERT_EQ(grabbed.width() % 120, 0);
  const int scale = grabbed.width() / 120;
#ifdef KAVO_TEST_SCALE_FACTOR
  ASSERT_EQ(scale, KAVO_TEST_SCALE_FACTOR);
#else
  ASSERT_EQ(scale, 1);
#endif
  ASSERT_EQ(grabbed.height(), 90 * scale);
  const platform::Surface& topPixels = platform::FindWindowRecord(top)->surface;
  const platform::Surface& childPixels = platform::FindWindowRecord(child)->surface;
  // The client area lies inside the border, which shows the frame colour.
  const int border = GetSystemMetrics(SM_CXBORDER);
  int mismatches = 0;
  for (int y = 0; y < grabbed.height() && mismatches < 5; ++y)
    for (int x = 0; x < grabbed.width() && mismatches < 5; ++x) {
      int lx = x / scale - border, ly = y / scale;
      bool inBorder = lx < 0 || lx >= topPixels.width || ly >= topPixels.height;
      bool inChild = lx >= 10 && lx < 60 && ly >= 20 && ly < 50;
      uint32_t expected = inBorder ? 0 : inChild ? childPixels.At(lx - 10, ly - 20) : topPixels.At(lx, ly);
      uint32_t shown = grabbed.pixel(x, y) & 0xFFFFFFu;
      if (shown != expected) {
        ++mismatches;
        ADD_FAILURE() << "device pixel (" << x << ", " << y << ") shows " << std::hex << shown << " instead of "
                      << expected;
      }
    }
}

// The first device pixel in which two pictures of the same size differ, or
// "" when none does.
std::string FirstDifference(const QImage& shown, const QImage& expected) {
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x)
      if ((shown.pixel(x, y) & 0xFFFFFFu) != (expected.pixel(x, y) & 0xFFFFFFu)) {
        std::ostringstream where;
        where << "(" << x << ", " << y << ") shows " << std::hex << (shown.pixel(x, y) & 0xFFFFFFu) << " instead of "
              << (expected.pixel(x, y) & 0xFFFFFFu);
        return where.str();
      }
  return "";
}

std::string SurfaceTest::ScreenAgainstGrab(HWND top) {
  QPaintDevice* store = WidgetOf(top)->window()->backingStore()->paintDevice();
  if (store->devType() != QInternal::Image) return "the backing store is no image";
  QImage screen = static_cast<QImage*>(store)->convertToFormat(QImage::Format_RGB32);
  QImage grabbed = platform::qt::GrabWindow(top);
  if (screen.size() != grabbed.size()) return "the backing store and the grab differ in size";
  return FirstDifference(screen, grabbed);
}

// Surfaces are written straight into the window's backing store, outside the
// child windows: what the screen shows is what a grab draws afresh, also
// after the parent alone has painted again around its child.
TEST_F(SurfaceTest, TheScreenShowsWhatAGrabDrawsAfterTheParentAloneRepaints) {
  const HWND top = PaintedChild(120, 90, {10, 20, 60, 50}).top;
  Paint(top, 0x405060);
  DispatchWaiting();
  EXPECT_EQ(ScreenAgainstGrab(top), "");
}

// The pixels a repaint changes in every other row of a surface 100 pixels
// wide: the rows are compared many pixels at a time from both ends, and a
// change at the edge of such a stretch, or in the few pixels after the
// last whole one, must be written all the same.
struct ChangedPixels {
  std::string name;
  std::vector<int> columns;
};

void PrintTo(const ChangedPixels& row, std::ostream* out) { *out << row.name; }

class ChangedPixelsTest : public SurfaceTest, public testing::WithParamInterface<ChangedPixels> {};

TEST_P(ChangedPixelsTest, TheScreenShowsEveryChangedPixel) {
  const auto [top, child] = PaintedChild(140, 60, {10, 10, 110, 30});
  platform::Surface& surface = platform::FindWindowRecord(child)->surface;
  ASSERT_EQ(surface.width, 100);
  for (int y = 1; y < surface.height; y += 2)
    for (int x : GetParam().columns) surface.At(x, y) ^= 0x010101u;
  InvalidateRect(child, nullptr, FALSE);
  UpdateWindow(child);
  DispatchWaiting();
  EXPECT_EQ(ScreenAgainstGrab(top), "");
}

std::vector<int> EveryColumn() {
  std::vector<int> columns(100);
  for (int x = 0; x < 100; ++x) columns[static_cast<size_t>(x)] = x;
  return columns;
}

const ChangedPixels kChangedPixels[] = {
    {"TheFirstPixel", {0}},
    {"TheLastPixel", {99}},
    {"TheEndOfTheFirstStretch", {15}},
    {"TheStartOfTheSecondStretch", {16}},
    {"OnePixelPastTheLastWholeStretch", {97}},
    {"TheStartOfTheLastStretchFromTheEnd", {84}},
    {"TwoFarApart", {3, 90}},
    {"EveryPixel", EveryColumn()},
};

INSTANTIATE_TEST_SUITE_P(Rows, ChangedPixelsTest, testing::ValuesIn(kChangedPixels), RowName());

}  // namespace
}  // namespace kavo::test
