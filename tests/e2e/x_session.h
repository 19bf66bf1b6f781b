// A real X session for end-to-end tests: Xvfb, the openbox window manager
// and programs started in it, driven with xdotool and read back with
// xdotool, xprop and ImageMagick's import.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/poll_until.h"

namespace e2e {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // The part at (x, y) of the given size, clipped to the picture.
  Image Crop(int x, int y, int cropWidth, int cropHeight) const;
  bool operator==(const Image&) const = default;
};

// Reads a picture file (PNG or any format ImageMagick knows); an empty
// image when it cannot be read.
Image ReadImageFile(const std::string& path);
// Writes the picture as a PNG file through ImageMagick; false on failure.
bool WriteImageFile(const Image& image, const std::string& path);

class XSession {
 public:
  // Starts Xvfb on a free display with the given screen size, and openbox.
  XSession(int width = 1024, int height = 768);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  const std::string& Display() const { return display_; }

  // Starts a program in the session with extra environment variables;
  // returns its pid.
  pid_t Launch(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env = {},
               const std::string& workingDirectory = "");
  // Starts a session bus of the test's own with its socket at the path;
  // returns its address, or "" when the socket did not appear.
  std::string StartBus(const std::string& socketPath);
  // Waits for a program to end; returns its exit status or -1 on timeout.
  int WaitForExit(pid_t pid, int timeoutMs);
  bool IsRunning(pid_t pid);

  // Runs a shell command with DISPLAY set and returns what it printed; a
  // failure is written to stderr with the command's status and error output.
  std::string Run(const std::string& command);
  // The same for a question whose failure is an answer, as when a search
  // finds no window or a window is gone: nothing is written.
  std::string Query(const std::string& command);
  // Polls until a visible window of the pid appears; returns its id or "".
  std::string WaitForWindow(pid_t pid, int timeoutMs = 20000);
  // The same for programs that do not tell their pid (xmessage): polls for
  // a visible window of the X class.
  std::string WaitForWindowOfClass(const std::string& windowClass, int timeoutMs = 20000);
  // Polls until the window's name equals expected; returns the last name.
  std::string WaitForName(const std::string& window, const std::string& expected, int timeoutMs = 5000);
  std::string WindowName(const std::string& window);
  // The program's visible windows.
  std::vector<std::string> VisibleWindows(pid_t pid);
  // Polls until a visible window of the pid has the name; returns its id,
  // or "" when none appeared in the time.
  std::string WaitForWindowNamed(pid_t pid, const std::string& name, int timeoutMs = 5000);
  // Polls until the window is unmapped or destroyed; false on timeout.
  bool WaitUntilHidden(const std::string& window, int timeoutMs = 5000);
  std::string ActiveWindow();
  // Polls until the window manager has made the window the active one.
  bool WaitUntilActive(const std::string& window, int timeoutMs = 5000);
  // The window that has the X input focus, where the keys go.
  std::string FocusWindow();
  // Asks for the window to be activated unless it has the input focus, and
  // polls until it has; false on timeout.
  bool WaitForFocus(const std::string& window, int timeoutMs = 5000);
  // Presses the keys once the window has the input focus; false (and a
  // line on stderr) when it did not take it in the time.
  bool Key(const std::string& window, const std::string& keys);
  void ClickAt(const std::string& window, int x, int y);
  // Has the window manager activate the window and waits until it is the
  // active one and has the input focus.
  void Activate(const std::string& window);
  // Asks the window manager to activate the window and returns at once: for
  // a window that may hand the focus on to a box of its own at once, which
  // Activate would wait for in vain.
  void RequestActivation(const std::string& window);
  Image Capture(const std::string& window);
  // Captures the window until the picture satisfies done; returns the last
  // capture, satisfying or not.
  template <typename Done>
  Image WaitForCapture(const std::string& window, Done done, int timeoutMs = 5000);
  // Polls until the window looks different from before.
  Image WaitForChange(const std::string& window, const Image& before, int timeoutMs = 5000);
  // Presses the left button at a point of one window, moves in steps to a
  // point of another and releases it there, as a user drags.
  void Drag(const std::string& from, int fromX, int fromY, const std::string& to, int toX, int toY);

 private:
  void StartServer(int width, int height);
  std::string WaitForSearch(const std::string& search, int timeoutMs);
  std::string Execute(const std::string& command, bool reportFailure);
  // What the programs of the session wrote to stderr, one "\nPROGRAM said:
  // TEXT" each; "" when none wrote anything.
  std::string WhatProgramsSaid();
  // "" while openbox runs, else a clause that says how it ended.
  std::string WindowManagerGone();
  std::string display_;
  pid_t server_ = 0;
  pid_t windowManager_ = 0;
  int windowManagerStatus_ = -1;
  std::string windowManagerLog_;
  std::vector<pid_t> programs_;
  std::vector<std::pair<std::string, std::string>> errorLogs_;  // program, file of its stderr
};

template <typename Done>
Image XSession::WaitForCapture(const std::string& window, Done done, int timeoutMs) {
  Image image;
  kavo::test::PollUntil([&] { return done(image = Capture(window)); }, timeoutMs, 50);
  return image;
}

}  // namespace e2e
