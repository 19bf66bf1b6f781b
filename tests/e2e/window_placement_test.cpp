// Where the main window appears: centred on the screen with the window
// manager's frame, title bar included, on a large and on a small screen,
// and there it stays.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <thread>

#include "tests/e2e/main_window_driver.h"
#include "tests/e2e/program.h"
#include "tests/e2e/program_windows.h"
#include "tests/support/poll_until.h"
#include "tests/support/row_name.h"

namespace e2e {
namespace {

struct Screen {
  const char* name;
  int width, height;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.width << " x " << screen.height; }

class WindowPlacementTest : public ::testing::TestWithParam<Screen> {};

// The frame that openbox puts around the window lies in the middle of the
// screen; the window's own rectangle comes back.
ScreenRect ExpectFrameCentred(XSession& session, const std::string& window, const Screen& screen) {
  const ScreenRect client = ScreenGeometry(session, window);
  const std::vector<int> extents = FrameExtents(session, window);
  EXPECT_GT(extents[2], 0) << "openbox gives the window a title bar";
  const int frameX = client.x - extents[0], frameY = client.y - extents[2];
  const int frameWidth = client.width + extents[0] + extents[1];
  const int frameHeight = client.height + extents[2] + extents[3];
  EXPECT_LE(std::abs(frameY - (screen.height - frameHeight) / 2), 1)
      << "frame from " << frameY << " to " << frameY + frameHeight << " on a screen " << screen.height << " high";
  EXPECT_LE(std::abs(frameX - (screen.width - frameWidth) / 2), 1)
      << "frame from " << frameX << " to " << frameX + frameWidth << " on a screen " << screen.width << " wide";
  return client;
}

TEST_P(WindowPlacementTest, TheFrameIsCentredOnTheScreen) {
  const Screen& screen = GetParam();
  XSession session(screen.width, screen.height);
  MainWindowDriver kavo(session, StartProgram(session, {SampleFile()}));
  ASSERT_FALSE(kavo.Window().empty());
  ASSERT_EQ(kavo.WaitForCaption(Caption({2026, 12})), Caption({2026, 12}));
  const ScreenRect client = ExpectFrameCentred(session, kavo.Window(), screen);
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

// The window manager's frame is asked for before the missing file's box
// and read when the window shows: a box answered long after that still
// leaves the frame centred.
TEST_P(WindowPlacementTest, TheFrameIsCentredAfterAMissingFilesBox) {
  const Screen& screen = GetParam();
  XSession session(screen.width, screen.height);
  Program program = StartProgram(session, {}, "2026-12-20 10:00:00", ScratchDirectory("placement-missing"));
  ASSERT_FALSE(program.window.empty()) << "kavo showed no window";
  ASSERT_EQ(session.WaitForName(program.window, "KAVO.EXE"), "KAVO.EXE") << "the box comes before the window";
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  session.Key(program.window, "Return");
  std::string main;
  kavo::test::PollUntil([&] { return session.WindowName(main = session.WaitForWindow(program.pid)) == "カボラ"; }, 5000,
                        100);
  ASSERT_EQ(session.WindowName(main), "カボラ");
  ExpectFrameCentred(session, main, screen);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowPlacementTest,
                         ::testing::Values(Screen{"Large", 1280, 1024}, Screen{"VgaSized", 640, 480}),
                         kavo::test::RowName());

}  // namespace
}  // namespace e2e
