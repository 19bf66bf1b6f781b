// BeginPaint and EndPaint on a window's retained surface.
#include <gtest/gtest.h>

#include <vector>

#include "core/gdi/gdi_objects.h"
#include "core/host.h"
#include "core/windows/window_table.h"
#include "win16.h"

namespace {

// Keeps the handles in the order they were presented, so a test can see both that a window was
// presented and how often.
struct PresentingHost : platform::Host {
  std::vector<HWND> presented;
  void SurfacePresented(HWND hwnd) override { presented.push_back(hwnd); }
};

// Paints a black line along the client area's second row.
LRESULT PaintingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
  PAINTSTRUCT paint;
  BeginPaint(hwnd, &paint);
  MoveTo(paint.hdc, 0, 1);
  // The end point isn't drawn, so ending at rcPaint.right, here 4, covers columns 0 to 3 and
  // nothing beyond.
  LineTo(paint.hdc, paint.rcPaint.right, 1);
  EndPaint(hwnd, &paint);
  return 0;
}

// The window class is registered once for the suite, while each test gets its own host and window.
// The host is installed before the window is created and removed after it is destroyed. It must be
// removed, because it is a member and dies with the test.
class PaintTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    WNDCLASS painting{};
    painting.lpfnWndProc = PaintingProc;
    painting.lpszClassName = "GdiPaintTestClass";
    RegisterClass(&painting);
  }
  void SetUp() override {
    platform::SetHost(&host);
    hwnd = CreateWindow("GdiPaintTestClass", "", WS_VISIBLE, 0, 0, 4, 3, 0, 0, 1, nullptr);
  }
  void TearDown() override {
    DestroyWindow(hwnd);
    platform::SetHost(nullptr);
  }
  PresentingHost host;
  HWND hwnd = 0;
};

// UpdateWindow has WM_PAINT handled before it returns, so the results can be checked at once
// without a message loop. The pixels lie row by row, 4 to a row, so the black line is elements 4
// to 7.
TEST_F(PaintTest, DrawsOnTheSurfaceMarksTheWindowPaintedAndPresentsIt) {
  ASSERT_TRUE(platform::FindWindowRecord(hwnd)->needsPaint);
  UpdateWindow(hwnd);
  const platform::Window* window = platform::FindWindowRecord(hwnd);
  EXPECT_FALSE(window->needsPaint);
  EXPECT_FALSE(window->painting);
  EXPECT_EQ(host.presented, std::vector<HWND>{hwnd});
  const std::vector<uint32_t> expected = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0,        0,
                                          0,        0,        0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
  EXPECT_EQ(window->surface.pixels, expected);
}

TEST_F(PaintTest, TheContextCoversTheClientAreaAndEndsWithThePaint) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  ASSERT_NE(dc, 0);
  EXPECT_EQ(paint.hdc, dc);
  EXPECT_FALSE(paint.fErase);
  EXPECT_EQ(paint.rcPaint.right, 4);
  EXPECT_EQ(paint.rcPaint.bottom, 3);
  EXPECT_TRUE(platform::FindWindowRecord(hwnd)->painting);
  EXPECT_FALSE(DeleteDC(dc)) << "only EndPaint ends a paint context";
  // The refused selection leaves the bitmap unattached, so it outlives the paint context and is
  // deleted separately at the end.
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 1, 1);
  EXPECT_EQ(SelectObject(dc, bitmap), 0) << "a window context draws on its window only";
  EndPaint(hwnd, &paint);
  EXPECT_EQ(platform::FindGdi<platform::DeviceContext>(dc), nullptr);
  DeleteObject(bitmap);
}

// EndPaint gets the same unknown handle, and must not report a presentation for it.
TEST_F(PaintTest, UnknownWindowGivesNoContext) {
  PAINTSTRUCT paint;
  EXPECT_EQ(BeginPaint(0x7777, &paint), 0);
  EndPaint(0x7777, &paint);
  EXPECT_TRUE(host.presented.empty());
}

}  // namespace
