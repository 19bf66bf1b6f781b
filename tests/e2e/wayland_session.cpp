#include "tests/e2e/wayland_session.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "tests/e2e/main_window_view.h"
#include "tests/e2e/process.h"
#include "tests/e2e/program.h"

namespace e2e {
namespace {

// The logo's place in the client area: it is painted by the main window
// itself, so finding it finds the window without looking at a panel.
constexpr Rect kLogo = {5, 358, 100, 20};

bool SameAt(const Image& screen, const Image& part, int x, int y) {
  for (int row = 0; row < part.height; ++row)
    for (int column = 0; column < part.width; ++column)
      if (screen.At(x + column, y + row) != part.At(column, row)) return false;
  return true;
}

// The X pointer starts in the middle of the X screen, inside weston's
// window. In some runs weston takes that entry and draws its cursor in the
// middle of its own screen, over the panels of the window that its shell
// places there. openbox centres weston's window, which is smaller than the
// screen, so the screen's last pixel is outside it.
void ParkPointer(XSession& x) {
  int width = 0, height = 0;
  std::sscanf(x.Run("xdotool getdisplaygeometry").c_str(), "%d %d", &width, &height);
  x.Run("xdotool mousemove " + std::to_string(width - 1) + " " + std::to_string(height - 1));
}

}  // namespace

WaylandSession::WaylandSession() { Start({"--backend=headless-backend.so", "--width=1024", "--height=768"}, {}); }

WaylandSession::WaylandSession(XSession& x) {
  ParkPointer(x);
  Start({"--backend=x11-backend.so", "--width=1000", "--height=700"}, {{"DISPLAY", x.Display()}});
}

void WaylandSession::Start(const std::vector<std::string>& backend, const std::map<std::string, std::string>& env) {
  static int sessions = 0;
  runtimeDirectory_ = ScratchDirectory("wayland-" + std::to_string(++sessions));
  chmod(runtimeDirectory_.c_str(), 0700);  // as a session's runtime folder is
  std::map<std::string, std::string> all = env;
  all["XDG_RUNTIME_DIR"] = runtimeDirectory_;
  // --debug lets weston-screenshooter take pictures; the screen never dims.
  std::vector<std::string> argv = {"weston", "--use-pixman", "--debug", "--idle-time=0", "--socket=" + socket_};
  argv.insert(argv.end(), backend.begin(), backend.end());
  compositor_ = Spawn(argv, all, runtimeDirectory_);
  ready_ = kavo::test::PollUntil([&] { return std::filesystem::exists(runtimeDirectory_ + "/" + socket_); }, 10000, 50);
}

WaylandSession::~WaylandSession() {
  for (pid_t pid : programs_) Stop(pid);
  Stop(compositor_);
}

pid_t WaylandSession::Launch(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env) {
  std::map<std::string, std::string> all = env;
  all["XDG_RUNTIME_DIR"] = runtimeDirectory_;
  all["WAYLAND_DISPLAY"] = socket_;
  all["QT_QPA_PLATFORM"] = "wayland";
  pid_t pid = Spawn(argv, all, "");
  programs_.push_back(pid);
  return pid;
}

Image WaylandSession::Screenshot() {
  // weston-screenshooter writes wayland-screenshot-<time>.png into its
  // working folder, which is a fresh one for every picture.
  static int count = 0;
  std::string folder = runtimeDirectory_ + "/shot-" + std::to_string(++count);
  std::filesystem::create_directory(folder);
  pid_t pid =
      Spawn({"weston-screenshooter"}, {{"XDG_RUNTIME_DIR", runtimeDirectory_}, {"WAYLAND_DISPLAY", socket_}}, folder);
  // A screenshooter that ended is reaped already and has nothing to stop.
  if (!kavo::test::PollUntil([&] { return waitpid(pid, nullptr, WNOHANG) == pid; }, 5000)) Stop(pid);
  Image image;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) image = ReadImageFile(entry.path().string());
  std::filesystem::remove_all(folder);
  return image;
}

std::optional<Point> WindowPlaceOnScreen(const Image& screen, const Image& rendered) {
  Point logo = WindowPoint(rendered, {kLogo.x, kLogo.y});
  Image needle = rendered.Crop(logo.x, logo.y, kLogo.width, kLogo.height);
  if (needle.pixels.empty()) return std::nullopt;
  for (int top = 0; top + rendered.height <= screen.height; ++top)
    for (int left = 0; left + rendered.width <= screen.width; ++left)
      if (SameAt(screen, needle, left + logo.x, top + logo.y)) return Point{left, top};
  return std::nullopt;
}

Image WindowOnScreen(const Image& screen, const Image& rendered) {
  std::optional<Point> place = WindowPlaceOnScreen(screen, rendered);
  if (!place) return {};
  return screen.Crop(place->x, place->y, rendered.width, rendered.height);
}

}  // namespace e2e
