// The program and the session bus: in a session without one it starts none
// (libdbus would run dbus-launch, which writes ~/.dbus and leaves a bus
// behind), and a bus the session has in its runtime folder is still used.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/program.h"
#include "tests/e2e/program_windows.h"
#include "tests/e2e/x_session.h"
#include "tests/support/files_and_commands.h"
#include "tests/support/poll_until.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

using kavo::test::ReadFile;

// The pids of the processes whose environment holds the entry: the program
// and whatever it started keep its HOME, however they were reparented.
std::vector<pid_t> ProcessesWith(const std::string& entry) {
  std::vector<pid_t> found;
  std::error_code ignored;
  for (const auto& process : fs::directory_iterator("/proc", ignored)) {
    const std::string pid = process.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string environment = ReadFile(process.path() / "environ");
    if (environment.find('\0' + entry + '\0') != std::string::npos || environment.starts_with(entry + '\0'))
      found.push_back(std::stoi(pid));
  }
  return found;
}

// The lines of a trace that tell how a process ended.
std::string Ends(const std::string& trace) {
  std::stringstream lines(trace);
  std::string ends;
  for (std::string line; std::getline(lines, line);)
    if (line.find("+++") != std::string::npos) ends += line + "\n";
  return ends;
}

std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) names.push_back(entry.path().string());
  return names;
}

struct Folders {
  fs::path home, runtime;
};

Folders MakeFolders(const std::string& name) {
  const fs::path directory = ScratchDirectory(name);
  Folders folders{directory / "home", directory / "runtime"};
  fs::create_directories(folders.home);
  fs::create_directories(folders.runtime);
  fs::permissions(folders.runtime, fs::perms::owner_all);
  return folders;
}

// Starts kavo with no bus address in its environment, under the wrapper
// (strace and its options, or nothing); returns the pid of what started.
pid_t StartWithoutAddress(XSession& session, const Folders& folders, const std::vector<std::string>& wrapper) {
  std::vector<std::string> argv = {"env", "-u", "DBUS_SESSION_BUS_ADDRESS", "-u", "AT_SPI_BUS_ADDRESS"};
  argv.insert(argv.end(), wrapper.begin(), wrapper.end());
  argv.insert(argv.end(), {KAVO_PROGRAM, SampleFile()});
  return session.Launch(argv, {{"HOME", folders.home.string()},
                               {"XDG_RUNTIME_DIR", folders.runtime.string()},
                               {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"},
                               {"LANG", "ja_JP.UTF-8"}});
}

// strace -f slows the start several times over on a loaded machine.
constexpr int kTracedStartMs = 40000;

TEST(SessionBusTest, WithoutABusNoneIsStartedNothingWrittenNothingLeft) {
  const Folders folders = MakeFolders("no-bus");
  const std::string log = folders.home.parent_path().string() + "/trace";
  XSession session;
  // strace logs every program started.
  const pid_t kavo = ChildRunning(
      StartWithoutAddress(session, folders, {"strace", "-f", "-q", "-e", "trace=execve", "-o", log}), KAVO_PROGRAM);
  ASSERT_NE(kavo, 0) << "strace did not start kavo";
  const std::string window = session.WaitForWindow(kavo, kTracedStartMs);
  // strace -q still logs how each process ended ("+++ killed by …").
  ASSERT_FALSE(window.empty()) << "kavo showed no window; it " << (kill(kavo, 0) == 0 ? "still runs" : "has ended")
                               << ", in state " << ReadFile("/proc/" + std::to_string(kavo) + "/stat")
                               << "; the ends strace saw:\n"
                               << Ends(ReadFile(log));
  // The accessibility bridge asks for the bus as the lists are made, before
  // the window shows; the File menu's last item ends the program as a user
  // does. strace follows a bus the program started, and would outlive it.
  ASSERT_TRUE(session.Key(window, "alt+f")) << "kavo did not take the focus";
  ASSERT_FALSE(WaitForPopup(session, kavo).empty()) << "the File menu did not open";
  PressKeys(session, "x");
  ASSERT_TRUE(kavo::test::PollUntil([&] { return kill(kavo, 0) != 0; }, 10000))
      << "kavo did not end when its window was closed";

  std::stringstream trace(ReadFile(log));
  std::vector<std::string> launches;
  for (std::string line; std::getline(trace, line);)
    if (line.find("dbus-launch") != std::string::npos) launches.push_back(line);
  EXPECT_EQ(launches, std::vector<std::string>{}) << "the program ran dbus-launch to start a bus";
  EXPECT_EQ(Listing(folders.home), std::vector<std::string>{}) << "the home folder was written";
  std::vector<pid_t> left;
  kavo::test::PollUntil([&] { return (left = ProcessesWith("HOME=" + folders.home.string())).empty(); }, 3000);
  std::string names;
  for (pid_t pid : left) names += " " + std::to_string(pid) + " " + ReadFile("/proc/" + std::to_string(pid) + "/comm");
  EXPECT_TRUE(left.empty()) << "processes of the program's were left running:" << names;
  for (pid_t pid : left) kill(pid, SIGKILL);
}

TEST(SessionBusTest, TheBusOfTheRuntimeFolderIsStillUsed) {
  const Folders folders = MakeFolders("runtime-bus");
  XSession session;
  const std::string bus = session.StartBus((folders.runtime / "bus").string());
  ASSERT_FALSE(bus.empty()) << "the test's bus did not start";
  const pid_t kavo = StartWithoutAddress(session, folders, {});
  ASSERT_FALSE(session.WaitForWindow(kavo).empty()) << "kavo showed no window";
  const std::string pid = std::to_string(kavo);
  // The bus daemon tells the pid of every connection's peer.
  const auto connected = [&] {
    const std::string names = session.Run("dbus-send --bus=" + bus +
                                          " --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
                                          "org.freedesktop.DBus.ListNames");
    std::stringstream lines(names);
    for (std::string line; std::getline(lines, line);) {
      const size_t start = line.find("\":");
      if (start == std::string::npos) continue;
      const std::string name = line.substr(start + 1, line.rfind('"') - start - 1);
      const std::string peer = session.Run("dbus-send --bus=" + bus +
                                           " --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus "
                                           "org.freedesktop.DBus.GetConnectionUnixProcessID string:" +
                                           name);
      if (peer.find("uint32 " + pid + "\n") != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(kavo::test::PollUntil(connected, 10000)) << "kavo (pid " << pid << ") did not connect to " << bus;
}

}  // namespace
}  // namespace e2e
