#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/shell/desktop_answer.h"
#include "tests/support/poll_until.h"
#include "win16.h"

namespace {

namespace fs = std::filesystem;

// Records the name it was started under and its arguments, NUL-separated,
// into the file $KAVO_TEST_RECORD (written aside first, so that the file
// appears whole).
constexpr const char kRecorder[] =
    "#!/bin/sh\n"
    "printf '%s\\0' \"${0##*/}\" \"$@\" > \"$KAVO_TEST_RECORD.part\"\n"
    "/bin/mv \"$KAVO_TEST_RECORD.part\" \"$KAVO_TEST_RECORD\"\n";

class WinExecTest : public ::testing::Test {
 protected:
  void SetUp() override {
    directory = fs::temp_directory_path() / ("kavo-exec-" + std::to_string(getpid()));
    fs::create_directories(directory / "bin");
    fs::create_directories(directory / "data" / "applications");
    record = (directory / "record").string();
    for (const char* name : {"KAVO_EDITOR", "PATH", "XDG_DATA_HOME", "XDG_DATA_DIRS", "KAVO_TEST_RECORD"}) {
      const char* value = std::getenv(name);
      saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }
    unsetenv("KAVO_EDITOR");
    setenv("PATH", (directory / "bin").c_str(), 1);
    setenv("XDG_DATA_HOME", (directory / "data").c_str(), 1);
    setenv("XDG_DATA_DIRS", (directory / "none").c_str(), 1);
    setenv("KAVO_TEST_RECORD", record.c_str(), 1);
  }
  void TearDown() override {
    for (const auto& [name, value] : saved) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    fs::remove_all(directory);
    platform::SetDesktopAnswerTime(platform::kDesktopAnswerMs);
  }

  std::string Program(const std::string& name, const std::string& text = kRecorder) {
    std::string path = (directory / "bin" / name).string();
    // The stream is a temporary that closes at the end of the statement, so the script is complete
    // before it is made executable and started.
    std::ofstream(path) << text;
    chmod(path.c_str(), 0755);
    return path;
  }
  void DefaultTextHandler(const std::string& desktopEntry) {
    // Answers only the exact query for the default text/plain handler; with other arguments it
    // prints nothing and fails.
    Program("xdg-mime", "#!/bin/sh\n[ \"$*\" = 'query default text/plain' ] && echo kavo-test.desktop\n");
    std::ofstream(directory / "data" / "applications" / "kavo-test.desktop") << desktopEntry;
  }
  UINT Exec(const std::string& path) { return WinExec(("notepad.exe " + path).c_str(), SW_SHOWNORMAL); }

  // What the started editor was called and given, once it has run.
  std::vector<std::string> Recorded() {
    // WinExec does not wait for the editor to finish, so the record may appear only later. If it
    // never does, the result is an empty list, which matches no expected row.
    kavo::test::PollUntil([&] { return fs::exists(record); }, 10000, 25);
    std::ifstream file(record);
    std::stringstream text;
    text << file.rdbuf();
    std::vector<std::string> words;
    std::string all = text.str();
    // Every word ends with a NUL, the last one too, so "gedit\0/a\0" gives two words and an empty
    // argument would be kept as an empty word.
    for (size_t begin = 0, end; (end = all.find('\0', begin)) != std::string::npos; begin = end + 1)
      words.push_back(all.substr(begin, end - begin));
    // Otherwise the next call would find this record at once and report the wrong start.
    fs::remove(record);
    return words;
  }

  fs::path directory;
  std::string record;
  std::map<std::string, std::optional<std::string>> saved;
};

TEST_F(WinExecTest, TheWholePathReachesTheEditorAsOneArgumentAndNothingElseRuns) {
  setenv("KAVO_EDITOR", Program("my-editor").c_str(), 1);
  std::string dir = directory.string();
  std::string cwd = fs::current_path().string();
  const struct {
    const char* name;
    std::string commandPath;  // Shift-JIS, as the program gives it
    std::string argument;     // native, as the editor gets it
  } rows[] = {
      {"spaces, quotes and shell syntax",
       dir + "/my \"data\" 'file' $(touch " + dir + "/ran1) ; touch " + dir + "/ran2 `touch " + dir + "/ran3` &.BIR",
       dir + "/my \"data\" 'file' $(touch " + dir + "/ran1) ; touch " + dir + "/ran2 `touch " + dir + "/ran3` &.BIR"},
      {"a relative path becomes absolute and never reads as an option", "-n KAVO.BIR", cwd + "/-n KAVO.BIR"},
      {"an adopted path opens its native name", platform::AdoptNativePath(dir + "/Ü😀.bir"), dir + "/Ü😀.bir"},
  };
  for (const auto& row : rows) {
    EXPECT_GE(Exec(row.commandPath), 32u) << row.name;
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"my-editor", row.argument})) << row.name;
  }
  for (const char* ran : {"ran1", "ran2", "ran3"}) EXPECT_FALSE(fs::exists(directory / ran)) << ran;
  // The editor is nobody's child here: the go-between was reaped.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  // ECHILD means there is no child of any kind: a running one would have given 0 and an ended one
  // its process id.
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(WinExecTest, TheDesktopsTextHandlerComesBeforeTheKnownEditors) {
  // All three programs are there in every row, so the result depends on the order of choice alone.
  // When the handler is passed over, gedit has to come before mousepad.
  Program("gedit");
  Program("mousepad");
  Program("handler");
  std::string file = (directory / "KAVO.BIR").string();
  const struct {
    const char* name;
    std::string desktopEntry;  // empty: no xdg-mime
    std::vector<std::string> recorded;
  } rows[] = {
      {"the handler's Exec line with the file for %U",
       "[Desktop Entry]\nName=Test\nExec=handler --new-window %U\n",
       {"handler", "--new-window", file}},
      {"a handler that needs a terminal is passed over",
       "[Desktop Entry]\nExec=handler %f\nTerminal=true\n",
       {"gedit", file}},
      {"a hidden handler is passed over", "[Desktop Entry]\nExec=handler %f\nHidden=true\n", {"gedit", file}},
      {"a handler whose TryExec is missing is passed over",
       "[Desktop Entry]\nExec=handler %f\nTryExec=no-such-program\n",
       {"gedit", file}},
      {"a handler whose TryExec is found", "[Desktop Entry]\nExec=handler %f\nTryExec=handler\n", {"handler", file}},
      {"without xdg-mime the first known editor on PATH", "", {"gedit", file}},
  };
  for (const auto& row : rows) {
    // Takes away the query program of the row before, so that the last row, which has no desktop
    // entry, really runs without one.
    fs::remove(directory / "bin" / "xdg-mime");
    if (!row.desktopEntry.empty()) DefaultTextHandler(row.desktopEntry);
    EXPECT_GE(Exec(file), 32u) << row.name;
    EXPECT_EQ(Recorded(), row.recorded) << row.name;
  }
}

// Whether the process still runs: not gone, and not a zombie waiting for
// whoever inherited it.
bool Runs(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string fields;
  std::getline(stat, fields);
  size_t end = fields.rfind(')');
  return end != std::string::npos && end + 2 < fields.size() && fields[end + 2] != 'Z';
}

// An xdg-mime that never answers is given up, killed with what it
// started, and the next candidate starts.
TEST_F(WinExecTest, ADesktopThatDoesNotAnswerIsPassedOver) {
  // Time enough for the helper to start and write its pid, not the 2 s a
  // desktop gets.
  platform::SetDesktopAnswerTime(500);
  Program("gedit");
  const std::string started = (directory / "xdg-mime-pid").string();
  Program("xdg-mime", "#!/bin/sh\necho $$ > '" + started + "'\nexec /bin/sleep 600\n");
  std::string file = (directory / "KAVO.BIR").string();
  EXPECT_GE(Exec(file), 32u);
  EXPECT_EQ(Recorded(), (std::vector<std::string>{"gedit", file}));
  pid_t xdgMime = 0;
  std::ifstream(started) >> xdgMime;
  ASSERT_GT(xdgMime, 0);
  EXPECT_EQ(kill(xdgMime, 0), -1) << "xdg-mime still runs";
}

// The desktop's answer is its first line, or all it wrote when it ends:
// an xdg-mime that goes on writing, or leaves a helper holding its output,
// is taken at its word at once, and one that floods without a newline is
// read no further than a few KB. Each is stopped with what it started.
TEST_F(WinExecTest, TheDesktopsAnswerIsItsFirstLineOrAllItWroteWhenItEnds) {
  // Every row answers at once or floods: a loaded machine must not turn an
  // answer into a wait given up.
  platform::SetDesktopAnswerTime(10000);
  Program("gedit");
  Program("handler");
  std::ofstream(directory / "data" / "applications" / "kavo-test.desktop") << "[Desktop Entry]\nExec=handler %f\n";
  const std::string pids = (directory / "pids").string(), written = (directory / "written").string();
  const std::string file = (directory / "KAVO.BIR").string();
  const struct {
    const char* name;
    std::string script;  // after a line that records its pid
    std::vector<std::string> recorded;
  } rows[] = {
      {"a line, then more without end", "echo kavo-test.desktop\nexec /usr/bin/yes\n", {"handler", file}},
      {"a line, and a helper left holding the output",
       "echo kavo-test.desktop\n/bin/sleep 600 &\necho $! >> '" + pids + "'\n",
       {"handler", file}},
      {"no newline before its end, and a helper left holding the output",
       "printf kavo-test.desktop\n/bin/sleep 600 &\necho $! >> '" + pids + "'\n",
       {"handler", file}},
      {"a flood without a newline",
       "block=$(printf '%1024s' '')\nwhile printf %s \"$block\"; do echo >> '" + written + "'; done\n",
       {"gedit", file}},
  };
  for (const auto& row : rows) {
    fs::remove(pids);
    Program("xdg-mime", "#!/bin/sh\necho $$ >> '" + pids + "'\n" + row.script);
    EXPECT_GE(Exec(file), 32u) << row.name;
    EXPECT_EQ(Recorded(), row.recorded) << row.name;
    std::ifstream started(pids);
    for (pid_t pid; started >> pid;)
      EXPECT_TRUE(kavo::test::PollUntil([&] { return !Runs(pid); }, 5000)) << row.name << ": " << pid << " runs on";
  }
  std::ifstream lines(written);
  long kilobytes = 0;
  for (std::string line; std::getline(lines, line);) ++kilobytes;
  // The 4 KB read were written, each counted once its write returned: the
  // fourth may be stopped before it counts.
  EXPECT_GE(kilobytes, 3) << "KB written before the flood was read";
  EXPECT_LT(kilobytes, 1024) << "KB written into the pipe before the flood was stopped";
}

TEST_F(WinExecTest, AnEditorThatCannotBeStartedGivesAFailure) {
  // The file exists and is executable, so looking it up succeeds; only the exec itself fails, and
  // that failure has to find its way back into WinExec's result.
  std::string badInterpreter = Program("broken", "#!/nonexistent/interpreter\n");
  const struct {
    const char* name;
    const char* editor;  // KAVO_EDITOR; nullptr: unset
  } rows[] = {
      {"no editor anywhere", nullptr},
      {"a chosen editor that does not exist", "/nonexistent/editor"},
      {"a chosen editor that is not on PATH", "no-such-editor"},
      {"an editor whose start fails in exec", badInterpreter.c_str()},
  };
  for (const auto& row : rows) {
    // The first row needs the variable truly unset, and no known editor is in the bin folder to
    // step in.
    if (row.editor)
      setenv("KAVO_EDITOR", row.editor, 1);
    else
      unsetenv("KAVO_EDITOR");
    EXPECT_LT(Exec("KAVO.BIR"), 32u) << row.name;
  }
  EXPECT_LT(WinExec("calc.exe KAVO.BIR", SW_SHOWNORMAL), 32u) << "another program";
}

}  // namespace
