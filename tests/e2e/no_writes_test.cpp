// The program writes no file: a whole session under strace — the open
// dialog cancelled, a file added, the editor, a drop, a reload, the exit —
// leaves a fresh home folder as it was, and no file or folder is made,
// opened for writing, renamed or removed anywhere.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/main_window_driver.h"
#include "tests/e2e/program_windows.h"
#include "tests/support/files_and_commands.h"
#include "tests/support/poll_until.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

const std::string kMonth = "２０２６年１２月 - ";

// The calls of the trace that changed the file system or opened a file
// for writing, and succeeded, from the trace's file of each process
// (strace -ff, so that no call is split); /dev/null is no file. Two writers
// are not the program's: faketime, which the test preloads to pin the date,
// keeps its clock in shared memory (glibc's sem_open makes its semaphore
// under a temporary name first, /dev/shm/sem.XXXXXX, and links it into
// place), and fontconfig refreshes the system's font cache whenever it finds
// it stale (fc-list does the same); a user's own cache would show up in the
// home folder. faketime is kept from moving stat's times, or fontconfig
// would find every cache stale.
std::vector<std::string> Writes(const std::string& directory, const std::string& prefix) {
  const std::set<std::string> changes = {"mkdir",    "mkdirat", "rename", "renameat", "renameat2", "unlink",
                                         "unlinkat", "rmdir",   "link",   "linkat",   "symlink",   "symlinkat",
                                         "truncate", "creat",   "mknod",  "mknodat"};
  const char* writeFlags[] = {"O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC"};
  std::vector<std::string> found;
  for (const auto& file : fs::directory_iterator(directory)) {
    if (!file.path().filename().string().starts_with(prefix)) continue;
    std::ifstream trace(file.path());
    for (std::string line; std::getline(trace, line);) {
      size_t start = line.find_first_not_of("0123456789 "), open = line.find('(');
      if (start == std::string::npos || open == std::string::npos || line.find("= -1 ") != std::string::npos) continue;
      bool notOurs = false;
      for (const char* place : {"\"/dev/null\"", "\"/dev/shm/faketime_", "\"/dev/shm/sem.", "\"/var/cache/fontconfig/"})
        notOurs = notOurs || line.find(place) != std::string::npos;
      if (notOurs) continue;
      const std::string call = line.substr(start, open - start);
      bool write = changes.count(call) > 0;
      if (call.starts_with("open"))
        for (const char* flag : writeFlags) write = write || line.find(flag) != std::string::npos;
      if (write) found.push_back(line);
    }
  }
  return found;
}

using kavo::test::ReadFile;

std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) names.push_back(entry.path().string());
  return names;
}

// Chooses an item of the File menu by its key once the menu is open: under
// strace the pop-up can take longer than a sequence's pause between keys.
void ChooseFileMenuItem(XSession& session, const Program& program, const std::string& key) {
  session.Key(program.window, "alt+f");
  const std::string popup = WaitForPopup(session, program.pid, {}, 10000);
  ASSERT_FALSE(popup.empty()) << "the File menu did not open";
  // The open pop-up has the keyboard; it is no window to activate.
  session.Run("xdotool key --clearmodifiers " + key);
}

void TypePath(XSession& session, const std::string& dialog, const std::string& path) {
  session.Run("xdotool windowactivate --sync " + dialog + " type --delay 5 '" + path + "'");
  session.Key(dialog, "Return");
}

TEST(NoWritesTest, AWholeSessionWritesNothing) {
  const std::string directory = ScratchDirectory("no-writes");
  const fs::path home = fs::path(directory) / "home";
  fs::create_directories(home);
  // A desktop session has its runtime folder; without one, Qt makes
  // /tmp/runtime-$USER for itself.
  const fs::path runtime = fs::path(directory) / "runtime";
  fs::create_directories(runtime);
  fs::permissions(runtime, fs::perms::owner_all);
  const std::string data = directory + "/DATA.BIR", other = directory + "/OTHER.BIR", log = directory + "/trace";
  WriteBirthdayFile(data, {"TITLE=Before", "Aoki 1960-03-15 M", "Baba 1972-11-02 F"});
  WriteBirthdayFile(other, {"TITLE=Other", "Chiba 1985-07-30 M"});

  XSession session;
  session.Launch({"xmessage", "another program"});
  const std::string another = session.WaitForWindowOfClass("Xmessage");
  ASSERT_FALSE(another.empty()) << "xmessage did not start";
  const pid_t tracer = session.Launch({"strace", "-ff", "-qq", "-o", log, "-e", "trace=%file", KAVO_PROGRAM, data},
                                      {{"HOME", home.string()},
                                       {"XDG_CONFIG_HOME", (home / ".config").string()},
                                       {"XDG_CACHE_HOME", (home / ".cache").string()},
                                       {"XDG_DATA_HOME", (home / ".local/share").string()},
                                       {"XDG_STATE_HOME", (home / ".local/state").string()},
                                       {"XDG_RUNTIME_DIR", runtime.string()},
                                       {"KAVO_EDITOR", "/bin/true"},
                                       {"LD_PRELOAD", "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"},
                                       {"NO_FAKE_STAT", "1"},
                                       {"FAKETIME", "@2026-12-20 10:00:00"},
                                       {"TZ", "Asia/Tokyo"},
                                       {"LANG", "ja_JP.UTF-8"}});
  Program program{ChildRunning(tracer, KAVO_PROGRAM), ""};
  ASSERT_NE(program.pid, 0) << "strace did not start kavo";
  // strace slows the start several times over on a loaded machine.
  program.window = session.WaitForWindow(program.pid, 40000);
  ASSERT_FALSE(program.window.empty()) << "kavo showed no window";
  MainWindowDriver kavo(session, program);
  ASSERT_EQ(session.WaitForName(program.window, kMonth + "Before"), kMonth + "Before");

  ChooseFileMenuItem(session, program, "o");
  std::string dialog = session.WaitForWindowNamed(program.pid, "誕生日データの読込み");
  ASSERT_FALSE(dialog.empty()) << "the dialog did not open";
  session.Key(dialog, "Escape");
  ASSERT_TRUE(session.WaitUntilHidden(dialog)) << "the dialog stayed open";

  ChooseFileMenuItem(session, program, "a");
  dialog = session.WaitForWindowNamed(program.pid, "誕生日データの追加");
  ASSERT_FALSE(dialog.empty()) << "the dialog did not open";
  TypePath(session, dialog, other);
  ASSERT_EQ(session.WaitForName(program.window, kMonth + "Other…を追加"), kMonth + "Other…を追加");

  ChooseFileMenuItem(session, program, "e");
  // strace -ff gives each process its own trace: the editor's shows it ran.
  EXPECT_TRUE(kavo::test::PollUntil(
      [&] {
        for (const auto& file : fs::directory_iterator(directory))
          if (file.path().filename().string().starts_with("trace.") &&
              ReadFile(file.path()).find("execve(\"/bin/true\"") != std::string::npos)
            return true;
        return false;
      },
      5000))
      << "the editor did not start";

  std::string source = session.WaitForWindow(session.Launch({KAVO_DRAG_SOURCE, data}));
  ASSERT_FALSE(source.empty()) << "the drag source did not start";
  session.Drag(source, 60, 60, program.window, 300, 80);
  ASSERT_EQ(session.WaitForName(program.window, kMonth + "Before"), kMonth + "Before") << "no drop";

  session.Activate(another);
  // Qt tells the program it is inactive after a grace period; then no list
  // shows the focus.
  ASSERT_EQ(kavo.WaitFor([](const MainWindowPicture& now) { return now.FocusedList() == 0; }).FocusedList(), 0)
      << "the main window still shows the focus";
  fs::file_time_type before = fs::last_write_time(data);
  WriteBirthdayFile(data, {"TITLE=After", "Aoki 1960-03-15 M"});
  fs::last_write_time(data, before + std::chrono::seconds(5));
  session.RequestActivation(program.window);
  std::string question = session.WaitForWindowNamed(program.pid, "KAVO.EXE");
  ASSERT_FALSE(question.empty()) << "no question after the file changed";
  session.Key(question, "Return");
  ASSERT_EQ(session.WaitForName(program.window, kMonth + "After"), kMonth + "After");

  ChooseFileMenuItem(session, program, "x");
  ASSERT_EQ(session.WaitForExit(tracer, 30000), 0) << "kavo did not end from its File menu";
  EXPECT_EQ(Listing(home), std::vector<std::string>{});
  EXPECT_EQ(Writes(directory, "trace."), std::vector<std::string>{});
}

}  // namespace
}  // namespace e2e
