#include "tests/e2e/x_session.h"

#include "tests/e2e/process.h"
#include "tests/support/poll_until.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include "tests/support/files_and_commands.h"

namespace e2e {
namespace {

std::string Trim(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// Reads a binary PPM (P6, maxval 255), as ImageMagick writes it.
Image ParsePpm(const std::string& data) {
  Image image;
  int maxval = 0;
  int consumed = 0;
  // The %n is not counted in sscanf's result, so 3 means all the numbers were read; consumed then
  // holds the header's length.
  if (std::sscanf(data.c_str(), "P6 %d %d %d%n", &image.width, &image.height, &maxval, &consumed) != 3 || maxval != 255)
    return {};
  // A single whitespace byte separates the header from the pixels. For "P6 2 1 255" consumed is
  // 10, the pixels start at 11 and the data must hold 17 bytes.
  size_t offset = static_cast<size_t>(consumed) + 1;
  size_t count = static_cast<size_t>(image.width) * image.height;
  if (data.size() < offset + 3 * count) return {};
  image.pixels.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data() + offset + 3 * i);
    image.pixels[i] = (p[0] << 16) | (p[1] << 8) | p[2];
  }
  return image;
}

}  // namespace

Image Image::Crop(int x, int y, int cropWidth, int cropHeight) const {
  if (x < 0 || y < 0) return {};
  Image part;
  // A crop 10 wide at x 95 of a picture 100 wide comes out 5 wide; one that starts beyond the edge
  // gets width 0 instead of a negative one.
  part.width = std::max(0, std::min(cropWidth, width - x));
  part.height = std::max(0, std::min(cropHeight, height - y));
  for (int row = 0; row < part.height; ++row)
    for (int column = 0; column < part.width; ++column) part.pixels.push_back(At(x + column, y + row));
  return part;
}

Image ReadImageFile(const std::string& path) {
  return ParsePpm(kavo::test::RunCommand("convert '" + path + "' -depth 8 ppm:- 2>/dev/null").out);
}

bool WriteImageFile(const Image& image, const std::string& path) {
  FILE* pipe = popen(("convert ppm:- '" + path + "' 2>/dev/null").c_str(), "w");
  if (!pipe) return false;
  std::fprintf(pipe, "P6 %d %d 255\n", image.width, image.height);
  for (uint32_t pixel : image.pixels) {
    const unsigned char rgb[] = {static_cast<unsigned char>(pixel >> 16), static_cast<unsigned char>(pixel >> 8),
                                 static_cast<unsigned char>(pixel)};
    std::fwrite(rgb, 1, sizeof rgb, pipe);
  }
  return pclose(pipe) == 0;
}

XSession::XSession(int width, int height) {
  StartServer(width, height);
  // What openbox says is kept, for when it ends before its time.
  windowManagerLog_ = HermeticRoot() + "/openbox" + display_ + ".log";
  const int log = open(windowManagerLog_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  windowManager_ = Spawn({"openbox", "--sm-disable"}, {{"DISPLAY", display_}}, "", log, log);
  if (log >= 0) close(log);
  // openbox names itself on the root window early in its start-up and
  // publishes its client list only once it manages windows; a window mapped
  // in between may stay unmanaged and unmapped.
  if (!kavo::test::PollUntil(
          [&] { return Query("xprop -root _NET_CLIENT_LIST_STACKING").find("window id") != std::string::npos; }, 20000,
          50))
    std::fprintf(stderr, "openbox did not start managing windows on %s%s\n", display_.c_str(),
                 WindowManagerGone().c_str());
}

std::string XSession::WindowManagerGone() {
  int status = 0;
  if (windowManagerStatus_ < 0 && waitpid(windowManager_, &status, WNOHANG) == windowManager_)
    windowManagerStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return windowManagerStatus_ < 0 ? ""
                                  : "; openbox has ended with status " + std::to_string(windowManagerStatus_) +
                                        ", having said: " + kavo::test::ReadFile(windowManagerLog_);
}

void XSession::StartServer(int width, int height) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  // An X server resets when its last client leaves, and a client that
  // connects meanwhile fails: the test's own xprop, asking whether openbox
  // is ready, was at times that last client, and openbox then could not
  // open the display. Only the abstract socket is listened on, which goes
  // with the server and leaves no file for another server to trip over.
  server_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-noreset", "-nolisten", "tcp",
                   "-nolisten", "unix"},
                  {}, "", -1);
  close(fds[1]);
  char number[16] = {};
  ssize_t count = read(fds[0], number, sizeof number - 1);
  close(fds[0]);
  if (count <= 0) throw std::runtime_error("Xvfb did not start");
  display_ = ":" + Trim(number);
}

XSession::~XSession() {
  // Clients go before the window manager and the server, so that programs do not lose their
  // display while still running.
  for (pid_t pid : programs_) Stop(pid);
  Stop(windowManager_);
  Stop(server_);
}

pid_t XSession::Launch(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                       const std::string& workingDirectory) {
  std::map<std::string, std::string> all = env;
  all["DISPLAY"] = display_;
  all["QT_QPA_PLATFORM"] = "xcb";
  // What the program says on stderr is kept, for when it fails.
  const std::string errors =
      HermeticRoot() + "/program" + display_ + "-" + std::to_string(programs_.size()) + ".stderr";
  const int log = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  pid_t pid = Spawn(argv, all, workingDirectory, -1, log);
  if (log >= 0) close(log);
  programs_.push_back(pid);
  errorLogs_.emplace_back(argv.empty() ? "" : argv[0], errors);
  return pid;
}

std::string XSession::WhatProgramsSaid() {
  std::string said;
  for (const auto& [program, path] : errorLogs_)
    if (std::string text = kavo::test::ReadFile(path); !text.empty()) said += "\n" + program + " said: " + text;
  return said;
}

std::string XSession::StartBus(const std::string& socketPath) {
  std::string address = "unix:path=" + socketPath;
  Launch({"dbus-daemon", "--session", "--nofork", "--address=" + address});
  struct stat socket {};
  if (!kavo::test::PollUntil([&] { return stat(socketPath.c_str(), &socket) == 0; }, 5000)) return "";
  return address;
}

int XSession::WaitForExit(pid_t pid, int timeoutMs) {
  int status = 0;
  if (!kavo::test::PollUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, timeoutMs)) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Also collects the status of a program that has ended, so WaitForExit can no longer get it
// afterwards. Call WaitForExit first where the status matters.
bool XSession::IsRunning(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

std::string XSession::Run(const std::string& command) { return Execute(command, true); }

std::string XSession::Query(const std::string& command) { return Execute(command, false); }

std::string XSession::Execute(const std::string& command, bool reportFailure) {
  const std::string errors = HermeticRoot() + "/stderr";
  std::string full = "DISPLAY=" + display_ + " " + command + " 2>'" + errors + "'";
  const kavo::test::CommandOutput run = kavo::test::RunCommand(full);
  if (reportFailure && run.status != 0)
    std::fprintf(stderr, "command failed with status %d (-1: did not run or ended by a signal): %s\n%s", run.status,
                 command.c_str(), kavo::test::ReadFile(errors).c_str());
  return run.out;
}

// The first window that a search of xdotool's finds, once it finds one.
std::string XSession::WaitForSearch(const std::string& search, int timeoutMs) {
  std::string ids;
  kavo::test::PollUntil([&] { return !(ids = Trim(Query("xdotool search --onlyvisible " + search))).empty(); },
                        timeoutMs, 100);
  return ids.substr(0, ids.find('\n'));
}

std::string XSession::WaitForWindow(pid_t pid, int timeoutMs) {
  std::string window = WaitForSearch("--pid " + std::to_string(pid), timeoutMs);
  if (window.empty())
    std::fprintf(stderr, "pid %d showed no window in %d ms; it %s%s%s\n", pid, timeoutMs,
                 kill(pid, 0) == 0 ? "still runs" : "has ended", WindowManagerGone().c_str(),
                 WhatProgramsSaid().c_str());
  return window;
}

std::string XSession::WaitForWindowOfClass(const std::string& windowClass, int timeoutMs) {
  return WaitForSearch("--class '" + windowClass + "'", timeoutMs);
}

std::string XSession::WaitForName(const std::string& window, const std::string& expected, int timeoutMs) {
  std::string name;
  kavo::test::PollUntil([&] { return (name = WindowName(window)) == expected; }, timeoutMs, 50);
  return name;
}

std::string XSession::WindowName(const std::string& window) { return Trim(Run("xdotool getwindowname " + window)); }

std::vector<std::string> XSession::VisibleWindows(pid_t pid) {
  std::vector<std::string> windows;
  std::string ids = Query("xdotool search --onlyvisible --pid " + std::to_string(pid));
  for (size_t start = 0, end; start < ids.size(); start = end + 1) {
    end = ids.find('\n', start);
    if (end == std::string::npos) end = ids.size();
    if (end > start) windows.push_back(ids.substr(start, end - start));
  }
  return windows;
}

std::string XSession::WaitForWindowNamed(pid_t pid, const std::string& name, int timeoutMs) {
  std::string found;
  kavo::test::PollUntil(
      [&] {
        for (const std::string& window : VisibleWindows(pid))
          if (WindowName(window) == name) return !(found = window).empty();
        return false;
      },
      timeoutMs, 50);
  return found;
}

bool XSession::WaitUntilHidden(const std::string& window, int timeoutMs) {
  return kavo::test::PollUntil([&] { return Run("xwininfo -id " + window).find("IsViewable") == std::string::npos; },
                               timeoutMs, 50);
}

std::string XSession::ActiveWindow() { return Trim(Run("xdotool getactivewindow")); }

bool XSession::WaitUntilActive(const std::string& window, int timeoutMs) {
  return kavo::test::PollUntil([&] { return ActiveWindow() == window; }, timeoutMs, 50);
}

std::string XSession::FocusWindow() { return Trim(Run("xdotool getwindowfocus -f")); }

bool XSession::WaitForFocus(const std::string& window, int timeoutMs) {
  if (FocusWindow() == window) return true;
  RequestActivation(window);
  return kavo::test::PollUntil([&] { return FocusWindow() == window; }, timeoutMs, 20);
}

bool XSession::Key(const std::string& window, const std::string& keys) {
  // The keys go where the X server sends them, to the window that has taken
  // the input focus; the window manager's active window may differ for a
  // moment. A pause between the keys of a sequence lets a pop-up menu open
  // before the next key is meant for it.
  const bool focused = WaitForFocus(window);
  if (!focused)
    std::fprintf(stderr, "window %s did not take the input focus (it is on %s, the active window %s%s); keys %s sent\n",
                 window.c_str(), FocusWindow().c_str(), ActiveWindow().c_str(), WindowManagerGone().c_str(),
                 keys.c_str());
  Run("xdotool key --clearmodifiers --delay 120 " + keys);
  return focused;
}

void XSession::ClickAt(const std::string& window, int x, int y) {
  Run("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

void XSession::Activate(const std::string& window) {
  const auto done = [&] { return FocusWindow() == window && ActiveWindow() == window; };
  if (done()) return;
  RequestActivation(window);
  if (!kavo::test::PollUntil(done, 5000, 20))
    std::fprintf(stderr, "window %s was not activated: the active window is %s, the focus %s%s\n", window.c_str(),
                 ActiveWindow().c_str(), FocusWindow().c_str(), WindowManagerGone().c_str());
}

void XSession::RequestActivation(const std::string& window) { Run("xdotool windowactivate " + window); }

Image XSession::Capture(const std::string& window) {
  // Without a window id import waits for a click on the screen.
  if (window.empty()) return {};
  // The depth of 8 gives the maxval of 255 that ParsePpm insists on.
  return ParsePpm(Run("import -window " + window + " -depth 8 ppm:-"));
}

Image XSession::WaitForChange(const std::string& window, const Image& before, int timeoutMs) {
  // An empty capture does not count as a change. On timeout the last capture comes back, which may
  // equal before, so the caller has to compare again.
  return WaitForCapture(
      window, [&](const Image& now) { return !now.pixels.empty() && !(now == before); }, timeoutMs);
}

void XSession::Drag(const std::string& from, int fromX, int fromY, const std::string& to, int toX, int toY) {
  auto at = [](const std::string& window, int x, int y) {
    return "--window " + window + " " + std::to_string(x) + " " + std::to_string(y);
  };
  Run("xdotool mousemove " + at(from, fromX, fromY) + " mousedown 1");
  // The drag starts once the pointer has left the source by a few pixels;
  // the target then needs a few positions to answer that it takes the drop.
  // The pointer moves at a hand's pace, not a wait for an answer: the
  // drag's messages go between the two programs, out of the test's sight.
  const auto pace = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
  for (int step = 1; step <= 4; ++step) {
    Run("xdotool mousemove " + at(from, fromX + 4 * step, fromY + 4 * step));
    pace(30);
  }
  for (int step = 0; step < 5; ++step) {
    Run("xdotool mousemove " + at(to, toX - 8 + 2 * step, toY));
    pace(50);
  }
  Run("xdotool mouseup 1");
}

}  // namespace e2e
