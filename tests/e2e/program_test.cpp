// Finding the program a wrapper started: the child that runs it, not an
// earlier child that runs something else.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/process.h"
#include "tests/e2e/program.h"
#include "tests/support/row_name.h"

namespace e2e {
namespace {

struct Wrapper {
  const char* name;
  std::vector<std::string> argv;  // starts `tail -f /dev/null` after another child
};

void PrintTo(const Wrapper& wrapper, std::ostream* out) { *out << wrapper.name; }

class ChildRunningTest : public ::testing::TestWithParam<Wrapper> {};

TEST_P(ChildRunningTest, IsTheChildThatRunsTheProgram) {
  const pid_t parent = Spawn(GetParam().argv, {}, "");
  const pid_t child = ChildRunning(parent, "/usr/bin/tail");
  std::error_code ignored;
  const std::string runs = std::filesystem::read_symlink("/proc/" + std::to_string(child) + "/exe", ignored);
  Stop(parent);
  ASSERT_NE(child, 0) << "no child ran tail";
  EXPECT_EQ(runs, "/usr/bin/tail") << "child " << child << " of " << parent;
}

// The shell's first child sleeps a second before the second runs tail; the
// final `true` keeps the shell from running tail in its own place.
INSTANTIATE_TEST_SUITE_P(
    Wrappers, ChildRunningTest,
    testing::Values(Wrapper{"ShellWithACommandBefore", {"sh", "-c", "sleep 1; tail -f /dev/null; true"}},
                    Wrapper{"StraceWithItsProbes",
                            {"strace", "-f", "-qq", "-o", "/dev/null", "tail", "-f", "/dev/null"}}),
    kavo::test::RowName());

}  // namespace
}  // namespace e2e
