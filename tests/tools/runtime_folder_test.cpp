// The drawing commands start Qt off-screen. Where the session has no
// runtime folder that Qt accepts, Qt would make one of its own in the
// temporary folder and warn; the commands leave nothing there and say
// nothing, also when they are killed while they run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/poll_until.h"
#include "tests/support/row_name.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/cli_run.h"

namespace {

std::string Sample() { return std::string(std::getenv("KAVO_SOURCE_DIR")) + "/examples/KAVO.BIR"; }

struct RuntimeRow {
  std::string name;
  std::string command;
  std::string environment;  // env's arguments; OPEN is a folder of mode 0755
};

void PrintTo(const RuntimeRow& row, std::ostream* out) { *out << row.name; }

class RuntimeFolderTest : public ::testing::TestWithParam<RuntimeRow> {};

TEST_P(RuntimeFolderTest, NothingIsLeftInTheTemporaryFolderAndNothingSaid) {
  const RuntimeRow& row = GetParam();
  kavo::test::TempFolder temp, elsewhere;
  const std::string temporary = temp.Path("tmp"), open = elsewhere.Path("open");
  std::filesystem::create_directory(temporary);
  std::filesystem::create_directory(open);
  chmod(open.c_str(), 0755);
  std::string environment = row.environment;
  if (size_t at = environment.find("OPEN"); at != std::string::npos) environment.replace(at, 4, open);
  // The run's folder is the test's, where a relative name would land.
  CliResult run = RunShell("cd " + temp.path() + " && env " + environment + " TMPDIR=" + temporary + " " +
                           KAVO_CLI_PATH + " " + row.command + " " + Sample() + " --month 2025-03 -o out 2>&1");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(std::filesystem::is_empty(temporary));
  EXPECT_TRUE(std::filesystem::is_empty(open)) << "the session's folder is not Qt's to use";
  EXPECT_EQ(RunShell("ls -A " + temp.path()).out, "out\ntmp\n");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sessions, RuntimeFolderTest, ::testing::Values(
    RuntimeRow{"RenderWithoutOne", "render", "-u XDG_RUNTIME_DIR"},
    RuntimeRow{"RenderWithAnEmptyName", "render", "XDG_RUNTIME_DIR="},
    RuntimeRow{"RenderWithARelativeName", "render", "XDG_RUNTIME_DIR=run"},
    RuntimeRow{"RenderWithAFolderOthersCanRead", "render", "XDG_RUNTIME_DIR=OPEN"},
    RuntimeRow{"SheetWithAnEmptyName", "sheet", "XDG_RUNTIME_DIR="},
    RuntimeRow{"SheetWithARelativeName", "sheet", "XDG_RUNTIME_DIR=run"},
    RuntimeRow{"SheetWithAFolderOthersCanRead", "sheet", "XDG_RUNTIME_DIR=OPEN"}),
    kavo::test::RowName());
// clang-format on

std::string WaitChannel(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/wchan");
  return {std::istreambuf_iterator<char>(file), {}};
}

// Killed while it waits for a reader of its FIFO, when its drawing is done
// and Qt long started, a command leaves no runtime folder behind.
struct KilledCommand {
  const char* name;  // the command
};

void PrintTo(const KilledCommand& row, std::ostream* out) { *out << row.name; }

class KilledRunTest : public ::testing::TestWithParam<KilledCommand> {};

TEST_P(KilledRunTest, LeavesNoRuntimeFolder) {
  kavo::test::TempFolder temp;
  const std::string temporary = temp.Path("tmp"), fifo = temp.Path("out.fifo"), sample = Sample();
  std::filesystem::create_directory(temporary);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::vector<std::string> arguments{KAVO_CLI_PATH, GetParam().name, sample, "-o", fifo};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    setenv("TMPDIR", temporary.c_str(), 1);
    unsetenv("XDG_RUNTIME_DIR");
    int null = open("/dev/null", O_WRONLY);
    dup2(null, STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  ASSERT_GT(pid, 0);
  bool waiting = kavo::test::PollUntil([&] { return WaitChannel(pid) == "wait_for_partner"; }, 30000);
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(waiting) << "the command never opened its FIFO";
  EXPECT_TRUE(std::filesystem::is_empty(temporary)) << std::filesystem::directory_iterator(temporary)->path();
}

INSTANTIATE_TEST_SUITE_P(Commands, KilledRunTest, ::testing::Values(KilledCommand{"render"}, KilledCommand{"sheet"}),
                         kavo::test::RowName());

}  // namespace
