// Where the main window appears: centred on the screen with the window
// manager's frame, title bar included, on a large and on a small screen,
// and there it stays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>

#include "tests/e2e/main_window_driver.h"
#include "tests/e2e/program_windows.h"
#include "tests/support/row_name.h"

namespace e2e {
namespace {

struct Screen {
  const char* name;
  int width, height;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.width << " x " << screen.height; }

class WindowPlacementTest : public ::testing::TestWithParam<Screen> {};

TEST_P(WindowPlacementTest, TheFrameIsCentredOnTheScreen) {
  const Screen& screen = GetParam();
  XSession session(screen.width, screen.height);
  MainWindowDriver kavo(session, StartProgram(session, {SampleFile()}));
  ASSERT_FALSE(kavo.Window().empty());
  ASSERT_EQ(kavo.WaitForCaption(Caption({2026, 12})), Caption({2026, 12}));
  const ScreenRect client = ScreenGeometry(session, kavo.Window());
  const std::vector<int> extents = FrameExtents(session, kavo.Window());
  ASSERT_GT(extents[2], 0) << "openbox gives the window a title bar";
  const int frameX = client.x - extents[0], frameY = client.y - extents[2];
  const int frameWidth = client.width + extents[0] + extents[1];
  const int frameHeight = client.height + extents[2] + extents[3];
  EXPECT_LE(std::abs(frameY - (screen.height - frameHeight) / 2), 1)
      << "frame from " << frameY << " to " << frameY + frameHeight << " on a screen " << screen.height << " high";
  EXPECT_LE(std::abs(frameX - (screen.width - frameWidth) / 2), 1)
      << "frame from " << frameX << " to " << frameX + frameWidth << " on a screen " << screen.width << " wide";
  // A new check mark lays the menu bar out again; the window stays put.
  kavo.Key("alt+s Down Return");
  // The program takes its keys in order: once the next month shows, the
  // new mode has been laid out.
  kavo.Key("n");
  ASSERT_EQ(kavo.WaitForCaption(Caption({2027, 1})), Caption({2027, 1}));
  const ScreenRect after = ScreenGeometry(session, kavo.Window());
  EXPECT_EQ(after.x, client.x);
  EXPECT_EQ(after.y, client.y);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowPlacementTest,
                         ::testing::Values(Screen{"Large", 1280, 1024}, Screen{"VgaSized", 640, 480}),
                         kavo::test::RowName());

}  // namespace
}  // namespace e2e
