/*
 * Starts the program under test on a faked date, finds it beneath a wrapper, and prepares the
 * files and reference pictures the tests compare with. StartProgram goes through an XSession and
 * the faked clock, while Render runs the command-line tool off-screen and passes the day as an
 * option. Render's pictures go into directories from ScratchDirectory, which are removed at exit.
 */
#include "tests/e2e/program.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/poll_until.h"

namespace e2e {

std::map<std::string, std::string> ProgramEnvironment(const std::string& localDate) {
  // NO_FAKE_STAT: faketime would move the times that stat gives too, and
  // fontconfig, finding every font folder changed, would build its caches
  // anew at each start: the system's as root, one in HOME as a user.
  return {{"LD_PRELOAD", "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"},
          {"FAKETIME", "@" + localDate},
          {"NO_FAKE_STAT", "1"},
          {"TZ", "Asia/Tokyo"},
          {"LANG", "ja_JP.UTF-8"}};
}

Program StartProgram(XSession& session, const std::vector<std::string>& arguments, const std::string& localDate,
                     const std::string& workingDirectory) {
  std::vector<std::string> argv = {KAVO_PROGRAM};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  Program program;
  program.pid = session.Launch(argv, ProgramEnvironment(localDate), workingDirectory);
  // The search goes by pid, so it has to follow Launch. The pid is returned even if no window
  // came.
  program.window = session.WaitForWindow(program.pid);
  return program;
}

pid_t ChildRunning(pid_t parent, const std::string& path, int timeoutMs) {
  std::error_code ignored;
  // The exe links under /proc name the resolved file, so a path through symbolic links must be
  // resolved too before the two can match.
  const std::filesystem::path program = std::filesystem::weakly_canonical(path, ignored);
  const std::string children = "/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) + "/children";
  pid_t found = 0;
  kavo::test::PollUntil(
      [&] {
        // Opened anew in each round, since the children change while the wrapper starts up. The
        // kernel lists here the children of the parent's main thread.
        std::ifstream list(children);
        for (pid_t child = 0; list >> child;) {
          // A child may end between the listing and this look at it; the error code keeps that
          // from throwing and ending the poll.
          std::error_code unreadable;
          if (std::filesystem::read_symlink("/proc/" + std::to_string(child) + "/exe", unreadable) == program)
            return (found = child) != 0;
        }
        return false;
      },
      timeoutMs);
  return found;
}

std::string SampleFile() { return std::string(KAVO_SOURCE_DIR) + "/examples/KAVO.BIR"; }

// The scratch directories of this process, removed when it ends. The pid
// keeps test runs from different build trees apart.
struct ScratchDirectories {
  std::vector<std::filesystem::path> made;
  ScratchDirectories() = default;
  ScratchDirectories(const ScratchDirectories&) = delete;
  ScratchDirectories& operator=(const ScratchDirectories&) = delete;
  ~ScratchDirectories() {
    std::error_code ignored;
    for (const auto& directory : made) std::filesystem::remove_all(directory, ignored);
  }
};

std::string ScratchDirectory(const std::string& name) {
  static ScratchDirectories directories;
  std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("kavo-e2e-" + std::to_string(getpid()) + "-" + name);
  // Asking again for a name in the same process empties the directory made before, so tests that
  // need their files at the same time must use different names.
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory);
  directories.made.push_back(directory);
  return directory.string();
}

void WriteBirthdayFile(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) file << line << "\r\n";
}

Image Render(const std::string& file, const std::string& today, const std::string& month) {
  static int count = 0;
  // The running number gives each call its own directory, render-1, then render-2, so an earlier
  // picture is never overwritten.
  std::string picture = ScratchDirectory("render-" + std::to_string(++count)) + "/window.png";
  // The quotes keep spaces in the paths from splitting them; a path must not hold a single quote
  // itself.
  std::string command = std::string("QT_QPA_PLATFORM=offscreen '") + KAVO_CLI + "' render '" + file + "' --today " +
                        today + (month.empty() ? "" : " --month " + month) + " -o '" + picture + "' >/dev/null 2>&1";
  // A failed run gives a default Image instead of stopping the test, so callers have to check for
  // it.
  if (std::system(command.c_str()) != 0) return {};
  return ReadImageFile(picture);
}

}  // namespace e2e
