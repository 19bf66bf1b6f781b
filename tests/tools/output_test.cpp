// What kavo-cli does when its output cannot be written: every command
// says so in one line and exits 1.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include "tests/support/files_and_commands.h"

namespace {

struct CliRun {
  int status;
  std::string errors;
};

// Runs kavo-cli with standard output on /dev/full, which refuses every
// write, and captures standard error.
CliRun IntoFullDevice(const std::string& arguments) {
  std::string command = std::string(KAVO_CLI_PATH) + " " + arguments + " 2>&1 >/dev/full";
  const kavo::test::CommandOutput output = kavo::test::RunCommand(command);
  return {output.status, output.out};
}

TEST(OutputTest, AnOutputThatCannotBeWrittenGivesStatusOne) {
  const std::string file = "tests/fixtures/family_and_friends.bir";
  const std::string rows[] = {"rhythm 1990-01-01 2000-01-01",
                              "compat 1990-01-01 1991-02-03 --json",
                              "entries " + file,
                              "entries --raw " + file,
                              "ics " + file + " --from 2000-01-01 --months 1",
                              "--help",
                              "--version",
                              "rhythm --help",
                              "sheet --help"};
  for (const std::string& arguments : rows) {
    CliRun run = IntoFullDevice(arguments);
    EXPECT_EQ(run.status, 1) << arguments;
    EXPECT_EQ(run.errors, "kavo-cli: cannot write the output: No space left on device\n") << arguments;
  }
}

}  // namespace
