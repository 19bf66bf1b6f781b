#include "tests/e2e/x_session.h"

#include "tests/e2e/process.h"
#include "tests/support/poll_until.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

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
  if (std::sscanf(data.c_str(), "P6 %d %d %d%n", &image.width, &image.height, &maxval, &consumed) != 3 || maxval != 255)
    return {};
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
  part.width = std::max(0, std::min(cropWidth, width - x));
  part.height = std::max(0, std::min(cropHeight, height - y));
  for (int row = 0; row < part.height; ++row)
    for (int column = 0; column < part.width; ++column) part.pixels.push_back(At(x + column, y + row));
  return part;
}

Image ReadImageFile(const std::string& path) {
  FILE* pipe = popen(("convert '" + path + "' -depth 8 ppm:- 2>/dev/null").c_str(), "r");
  if (!pipe) return {};
  std::string data;
  char buffer[65536];
  size_t count;
  while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0) data.append(buffer, count);
  pclose(pipe);
  return ParsePpm(data);
}

void Settle(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

XSession::XSession(int width, int height) {
  StartServer(width, height);
  windowManager_ = Spawn({"openbox", "--sm-disable"}, {{"DISPLAY", display_}}, "");
  // openbox names itself on the root window early in its start-up and
  // publishes its client list only once it manages windows; a window mapped
  // in between may stay unmanaged and unmapped.
  for (int i = 0; i < 100; ++i) {
    if (Run("xprop -root _NET_CLIENT_LIST_STACKING").find("window id") != std::string::npos) return;
    Settle(50);
  }
}

void XSession::StartServer(int width, int height) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  server_ =
      Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp"}, {}, "", -1);
  close(fds[1]);
  char number[16] = {};
  ssize_t count = read(fds[0], number, sizeof number - 1);
  close(fds[0]);
  if (count <= 0) throw std::runtime_error("Xvfb did not start");
  display_ = ":" + Trim(number);
}

XSession::~XSession() {
  for (pid_t pid : programs_) Stop(pid);
  Stop(windowManager_);
  Stop(server_);
}

pid_t XSession::Launch(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                       const std::string& workingDirectory) {
  std::map<std::string, std::string> all = env;
  all["DISPLAY"] = display_;
  all["QT_QPA_PLATFORM"] = "xcb";
  pid_t pid = Spawn(argv, all, workingDirectory);
  programs_.push_back(pid);
  return pid;
}

std::string XSession::StartBus(const std::string& socketPath) {
  const std::string address = "unix:path=" + socketPath;
  Launch({"dbus-daemon", "--session", "--nofork", "--address=" + address});
  struct stat socket {};
  if (!kavo::test::PollUntil([&] { return stat(socketPath.c_str(), &socket) == 0; }, 5000)) return "";
  return address;
}

int XSession::WaitForExit(pid_t pid, int timeoutMs) {
  for (int waited = 0; waited < timeoutMs; waited += 20) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    Settle(20);
  }
  return -1;
}

bool XSession::IsRunning(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

std::string XSession::Run(const std::string& command) {
  std::string full = "DISPLAY=" + display_ + " " + command + " 2>/dev/null";
  FILE* pipe = popen(full.c_str(), "r");
  if (!pipe) return "";
  std::string out;
  char buffer[65536];
  size_t count;
  while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, count);
  pclose(pipe);
  return out;
}

std::string XSession::WaitForWindow(pid_t pid, int timeoutMs) {
  for (int waited = 0; waited < timeoutMs; waited += 100) {
    std::string ids = Trim(Run("xdotool search --onlyvisible --pid " + std::to_string(pid)));
    if (!ids.empty()) return ids.substr(0, ids.find('\n'));
    Settle(100);
  }
  return "";
}

std::string XSession::WaitForWindowOfClass(const std::string& windowClass, int timeoutMs) {
  for (int waited = 0; waited < timeoutMs; waited += 100) {
    std::string ids = Trim(Run("xdotool search --onlyvisible --class '" + windowClass + "'"));
    if (!ids.empty()) return ids.substr(0, ids.find('\n'));
    Settle(100);
  }
  return "";
}

std::string XSession::WaitForName(const std::string& window, const std::string& expected, int timeoutMs) {
  std::string name;
  for (int waited = 0; waited < timeoutMs; waited += 50) {
    name = WindowName(window);
    if (name == expected) break;
    Settle(50);
  }
  return name;
}

std::string XSession::WindowName(const std::string& window) { return Trim(Run("xdotool getwindowname " + window)); }

std::vector<std::string> XSession::VisibleWindows(pid_t pid) {
  std::vector<std::string> windows;
  std::string ids = Run("xdotool search --onlyvisible --pid " + std::to_string(pid));
  for (size_t start = 0, end; start < ids.size(); start = end + 1) {
    end = ids.find('\n', start);
    if (end == std::string::npos) end = ids.size();
    if (end > start) windows.push_back(ids.substr(start, end - start));
  }
  return windows;
}

std::string XSession::WaitForWindowNamed(pid_t pid, const std::string& name, int timeoutMs) {
  for (int waited = 0; waited <= timeoutMs; waited += 50) {
    for (const std::string& window : VisibleWindows(pid))
      if (WindowName(window) == name) return window;
    Settle(50);
  }
  return "";
}

bool XSession::WaitUntilHidden(const std::string& window, int timeoutMs) {
  for (int waited = 0; waited <= timeoutMs; waited += 50) {
    if (Run("xwininfo -id " + window).find("IsViewable") == std::string::npos) return true;
    Settle(50);
  }
  return false;
}

std::string XSession::ActiveWindow() { return Trim(Run("xdotool getactivewindow")); }

bool XSession::WaitUntilActive(const std::string& window, int timeoutMs) {
  for (int waited = 0; waited <= timeoutMs; waited += 50) {
    if (ActiveWindow() == window) return true;
    Settle(50);
  }
  return false;
}

void XSession::Key(const std::string& window, const std::string& keys) {
  // A pause between the keys of a sequence lets a pop-up menu open before
  // the next key is meant for it.
  Run("xdotool windowactivate --sync " + window + " key --clearmodifiers --delay 120 " + keys);
}

void XSession::ClickAt(const std::string& window, int x, int y) {
  Run("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

void XSession::Activate(const std::string& window) { Run("xdotool windowactivate --sync " + window); }

void XSession::RequestActivation(const std::string& window) { Run("xdotool windowactivate " + window); }

Image XSession::Capture(const std::string& window) {
  // Without a window id import waits for a click on the screen.
  if (window.empty()) return {};
  return ParsePpm(Run("import -window " + window + " -depth 8 ppm:-"));
}

Image XSession::WaitForChange(const std::string& window, const Image& before, int timeoutMs) {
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
  for (int step = 1; step <= 4; ++step) {
    Run("xdotool mousemove " + at(from, fromX + 4 * step, fromY + 4 * step));
    Settle(30);
  }
  for (int step = 0; step < 5; ++step) {
    Run("xdotool mousemove " + at(to, toX - 8 + 2 * step, toY));
    Settle(50);
  }
  Run("xdotool mouseup 1");
}

}  // namespace e2e
