// kavo in a Wayland session of its own, on Qt's Wayland platform: the
// window shows the month as kavo-cli render draws it, and a key press
// reaches it through the compositor.
#include <gtest/gtest.h>

#include "tests/e2e/main_window_view.h"
#include "tests/e2e/program.h"
#include "tests/e2e/wayland_session.h"

namespace e2e {
namespace {

constexpr char kDay[] = "2025-06-15";
constexpr char kMorning[] = "2025-06-15 10:00:00";

pid_t StartKavo(WaylandSession& session) {
  return session.Launch({KAVO_PROGRAM, SampleFile()}, ProgramEnvironment(kMorning));
}

Image WaitForWindow(WaylandSession& session, const Image& expected) {
  Image window;
  session.WaitForScreenshot([&](const Image& screen) {
    window = WindowOnScreen(screen, expected);
    return !window.pixels.empty() && SamePanels(window, expected);
  });
  return window;
}

TEST(WaylandTest, HeadlessWestonShowsTheMonthAsRendered) {
  WaylandSession session;
  ASSERT_TRUE(session.Ready()) << "weston did not start";
  Image expected = Render(SampleFile(), kDay);
  ASSERT_FALSE(expected.pixels.empty()) << "kavo-cli render drew nothing";
  StartKavo(session);
  Image window = WaitForWindow(session, expected);
  ASSERT_FALSE(window.pixels.empty()) << "no KAVO window on weston's screen";
  EXPECT_TRUE(SamePanels(window, expected)) << "the panels as rendered";
}

// The headless backend has no input devices; weston on X takes the X
// session's key presses and hands them to the focused Wayland client.
TEST(WaylandTest, NextMonthKeyReachesTheWindow) {
  XSession x;
  WaylandSession session(x);
  ASSERT_TRUE(session.Ready()) << "weston did not start";
  Image june = Render(SampleFile(), kDay), july = Render(SampleFile(), kDay, "2025-07");
  ASSERT_FALSE(june.pixels.empty() || july.pixels.empty()) << "kavo-cli render drew nothing";
  StartKavo(session);
  Image before = WaitForWindow(session, june);
  ASSERT_FALSE(before.pixels.empty()) << "no KAVO window on weston's screen";
  ASSERT_TRUE(SamePanels(before, june)) << "before the key";
  std::string screen = x.WaitForWindowOfClass("Weston Compositor");
  ASSERT_FALSE(screen.empty()) << "weston's window did not appear in the X session";
  // Key activates the window and waits for it without end; a window that
  // openbox does not activate fails here instead.
  x.RequestActivation(screen);
  ASSERT_TRUE(x.WaitUntilActive(screen)) << "openbox did not activate weston's window";
  x.Key(screen, "Right");
  Image window = WaitForWindow(session, july);
  ASSERT_FALSE(window.pixels.empty()) << "the window is gone";
  EXPECT_TRUE(SamePanels(window, july)) << "the panels after the key";
}

}  // namespace
}  // namespace e2e
