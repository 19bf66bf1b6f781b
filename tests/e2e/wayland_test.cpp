// kavo in a Wayland session of its own, on Qt's Wayland platform: the
// window shows the month as kavo-cli render draws it, and a key press
// reaches it through the compositor.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "tests/e2e/main_window_view.h"
#include "tests/e2e/program.h"
#include "tests/e2e/wayland_session.h"

namespace e2e {
namespace {

constexpr char kDay[] = "2025-06-15";
constexpr char kMorning[] = "2025-06-15 10:00:00";

// Qt's own title bar on Wayland: 30 pixels above the window and 3 to either
// side, its buttons 18 pixels wide at the right, maximise the second from
// the right, 40 pixels from the edge to its middle.
constexpr int kTitleBarHeight = 30;
constexpr int kSideMargin = 3;
constexpr int kMaximiseFromRight = 40;
constexpr int kButtonsWidth = 80;

pid_t StartKavo(WaylandSession& session) {
  return session.Launch({KAVO_PROGRAM, SampleFile()}, ProgramEnvironment(kMorning));
}

// weston's window in the X session, activated by openbox so that it takes
// the key presses; empty, with the failure added, when it is not.
std::string ActiveScreen(XSession& x) {
  std::string screen = x.WaitForWindowOfClass("Weston Compositor");
  if (screen.empty()) {
    ADD_FAILURE() << "weston's window did not appear in the X session";
    return "";
  }
  // Key activates the window and waits for it without end; a window that
  // openbox does not activate fails here instead.
  x.RequestActivation(screen);
  if (!x.WaitUntilActive(screen)) {
    ADD_FAILURE() << "openbox did not activate weston's window";
    return "";
  }
  return screen;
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
  std::string screen = ActiveScreen(x);
  ASSERT_FALSE(screen.empty());
  x.Key(screen, "Right");
  Image window = WaitForWindow(session, july);
  ASSERT_FALSE(window.pixels.empty()) << "the window is gone";
  EXPECT_TRUE(SamePanels(window, july)) << "the panels after the key";
}

// weston maximises any window on the title bar's maximise button, the
// fixed-size one too. The window comes back where and as it was, offers
// the same buttons, and takes the next key.
TEST(WaylandTest, TheMaximiseButtonLeavesTheFixedSizeWindowAsItWas) {
  XSession x;
  WaylandSession session(x);
  ASSERT_TRUE(session.Ready()) << "weston did not start";
  Image june = Render(SampleFile(), kDay), july = Render(SampleFile(), kDay, "2025-07");
  ASSERT_FALSE(june.pixels.empty() || july.pixels.empty()) << "kavo-cli render drew nothing";
  std::string screen = ActiveScreen(x);
  ASSERT_FALSE(screen.empty());
  // weston draws its pointer into the pictures: it waits in a corner.
  const std::string park = "xdotool mousemove --window " + screen + " 1 699";
  x.Run(park);
  StartKavo(session);
  std::optional<Point> place;
  const auto ButtonsIn = [&](const Image& picture) {
    return picture.Crop(place->x + june.width + kSideMargin - kButtonsWidth, place->y - kTitleBarHeight, kButtonsWidth,
                        kTitleBarHeight);
  };
  Image buttons, last;
  // The title bar is taken once two pictures agree: the window may still
  // be drawing itself as the active one.
  session.WaitForScreenshot([&](const Image& picture) {
    place = WindowPlaceOnScreen(picture, june);
    if (!place) return false;
    last = std::exchange(buttons, ButtonsIn(picture));
    return !buttons.pixels.empty() && buttons == last;
  });
  ASSERT_TRUE(place) << "no KAVO window on weston's screen";
  ASSERT_TRUE(buttons == last) << "the title bar did not settle";

  x.ClickAt(screen, place->x + june.width + kSideMargin - kMaximiseFromRight, place->y - kTitleBarHeight / 2);
  x.Run(park);
  x.Key(screen, "Right");
  Image after, window;
  session.WaitForScreenshot([&](const Image& picture) {
    window = picture.Crop(place->x, place->y, june.width, june.height);
    after = ButtonsIn(picture);
    return SamePanels(window, july) && after == buttons;
  });
  EXPECT_TRUE(SamePanels(window, july)) << "the next month where the window was";
  EXPECT_TRUE(after == buttons) << "the title bar's buttons as before";
}

}  // namespace
}  // namespace e2e
