// A Wayland session for end-to-end tests: weston with a runtime folder of
// its own, programs started in it on Qt's Wayland platform, and pictures of
// its whole screen by weston-screenshooter. weston runs headless, or as a
// window of an X session, whose key presses then reach its clients.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/main_window_view.h"
#include "tests/e2e/x_session.h"
#include "tests/support/poll_until.h"

namespace e2e {

class WaylandSession {
 public:
  // weston's headless backend with the pixman renderer.
  WaylandSession();
  // weston's X11 backend: its screen is one window of the X session.
  explicit WaylandSession(XSession& x);
  ~WaylandSession();
  WaylandSession(const WaylandSession&) = delete;
  WaylandSession& operator=(const WaylandSession&) = delete;

  // Whether the compositor came up and takes clients.
  bool Ready() const { return ready_; }

  // Starts a program with QT_QPA_PLATFORM=wayland in the session and extra
  // environment variables; returns its pid.
  pid_t Launch(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env = {});

  // The whole screen; an empty image when weston took no picture.
  Image Screenshot();
  // Takes screenshots until one satisfies done or the time is up; returns
  // the last one. The time is the wall clock's: a picture that weston is
  // slow to take counts in full, and only the last one may run past it.
  template <typename Done>
  Image WaitForScreenshot(Done done, int timeoutMs = 10000);

 private:
  void Start(const std::vector<std::string>& backend, const std::map<std::string, std::string>& env);
  std::string runtimeDirectory_;
  std::string socket_ = "wayland-kavo-test";
  bool ready_ = false;
  pid_t compositor_ = 0;
  std::vector<pid_t> programs_;
};

// Where the picture of a window, as kavo-cli render draws it, lies on the
// screen: the window of the same size whose logo is at the same place.
// Nothing, or an empty image, when no such window is shown.
std::optional<Point> WindowPlaceOnScreen(const Image& screen, const Image& rendered);
Image WindowOnScreen(const Image& screen, const Image& rendered);

template <typename Done>
Image WaylandSession::WaitForScreenshot(Done done, int timeoutMs) {
  Image image;
  kavo::test::PollUntil(
      [&] {
        image = Screenshot();
        return done(image);
      },
      timeoutMs, 200);
  return image;
}

}  // namespace e2e
