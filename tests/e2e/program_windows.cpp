/*
 * Asks the X tools xprop, xwininfo and xdotool about windows through XSession::Run and picks the
 * answers out of their printed text. Missing text turns into zeros, false or an empty list instead
 * of an error. Window ids are passed around as strings and compared as such, so their notation has
 * to agree. ClickCloseButton combines ScreenGeometry and FrameExtents to find its spot.
 */
#include "tests/e2e/program_windows.h"

#include "tests/support/poll_until.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace e2e {
namespace {

constexpr int kPollMs = 50;

// The number after `label` in xwininfo's report, 0 when it is missing.
int Field(const std::string& report, const std::string& label) {
  size_t at = report.find(label);
  // atoi skips the blanks after the label and stops at the line's end: "Width: 640" gives 640.
  return at == std::string::npos ? 0 : std::atoi(report.c_str() + at + label.size());
}

}  // namespace

// The window manager's frame around the window: left, right, top, bottom.
std::vector<int> FrameExtents(XSession& session, const std::string& window) {
  std::string report = session.Run("xprop -id " + window + " _NET_FRAME_EXTENTS");
  std::vector<int> extents(4, 0);
  // A window without the property has no "=" in its report, and the extents stay 0. From "= 1, 1,
  // 20, 5" come left 1, right 1, top 20 and bottom 5.
  size_t at = report.find('=');
  if (at != std::string::npos)
    std::sscanf(report.c_str() + at + 1, "%d , %d , %d , %d", &extents[0], &extents[1], &extents[2], &extents[3]);
  return extents;
}

bool IsPopup(XSession& session, const std::string& window) {
  return session.Run("xwininfo -id " + window).find("Override Redirect State: yes") != std::string::npos;
}

std::vector<std::string> ManagedWindows(XSession& session) {
  // "_NET_CLIENT_LIST(WINDOW): window id # 0x400006, 0x600006"; xdotool
  // names windows in decimal.
  std::string report = session.Run("xprop -root _NET_CLIENT_LIST");
  std::vector<std::string> windows;
  // strtoul takes the 0x prefix and stops at the comma, so 0x400006 becomes "4194310". Stepping on
  // by 2 passes the prefix just read.
  for (size_t at = report.find("0x"); at != std::string::npos; at = report.find("0x", at + 2))
    windows.push_back(std::to_string(std::strtoul(report.c_str() + at, nullptr, 16)));
  return windows;
}

size_t WindowCount(XSession& session, pid_t pid) {
  std::string ids = session.Run("xdotool search --pid " + std::to_string(pid));
  // xdotool prints one id to a line, so the line ends count the windows.
  return static_cast<size_t>(std::count(ids.begin(), ids.end(), '\n'));
}

std::string WaitForPopup(XSession& session, pid_t pid, const std::vector<std::string>& known, int timeoutMs) {
  std::string found;
  kavo::test::PollUntil(
      [&] {
        for (const std::string& window : session.VisibleWindows(pid))
          if (std::find(known.begin(), known.end(), window) == known.end() && IsPopup(session, window))
            return !(found = window).empty();
        return false;
      },
      timeoutMs, kPollMs);
  return found;
}

ScreenRect ScreenGeometry(XSession& session, const std::string& window) {
  // Lets the "" of a search that found nothing through as an all-zero rectangle, without running
  // xwininfo on no id.
  if (window.empty()) return {};
  std::string report = session.Run("xwininfo -id " + window);
  return {Field(report, "Absolute upper-left X:"), Field(report, "Absolute upper-left Y:"), Field(report, "Width:"),
          Field(report, "Height:")};
}

void ClickOnScreen(XSession& session, int x, int y) {
  session.Run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

void ClickCloseButton(XSession& session, const std::string& window) {
  // openbox's theme puts the close button last in the title bar, its
  // centre 12 pixels in from the frame's right edge.
  ScreenRect client = ScreenGeometry(session, window);
  std::vector<int> frame = FrameExtents(session, window);
  // The client area excludes the frame, so the right border is added and half the title bar's
  // height taken off. A client at 100,200 that is 640 wide, with right 1 and top 20, is clicked at
  // 729,190.
  ClickOnScreen(session, client.x + client.width + frame[1] - 12, client.y - frame[2] / 2);
}

void ParkPointer(XSession& session) { session.Run("xdotool mousemove 2 2"); }

// --clearmodifiers lifts modifier keys that are held down, so that they do not change the keys
// sent.
void PressKeys(XSession& session, const std::string& keys) { session.Run("xdotool key --clearmodifiers " + keys); }

}  // namespace e2e
