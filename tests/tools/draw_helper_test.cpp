#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/tools/cli_run.h"

namespace {

// Runs a shell command; its standard output and error together.
CliResult RunShellWithErrors(const std::string& command) { return RunShell(command + " 2>&1"); }

TEST(DrawHelperTest, KavoCliLinksNoQt) {
  // The dynamic loader lists every library the program would load, those
  // that its libraries need included, and stops.
  CliResult loaded = RunShellWithErrors(std::string("LD_TRACE_LOADED_OBJECTS=1 ") + KAVO_CLI_PATH);
  ASSERT_EQ(loaded.status, 0) << loaded.out;
  ASSERT_NE(loaded.out.find("libc.so"), std::string::npos) << loaded.out;
  EXPECT_EQ(loaded.out.find("Qt"), std::string::npos) << loaded.out;
}

TEST(DrawHelperTest, ACopyWithoutItsHelperSaysWhatIsMissing) {
  char pattern[] = "/tmp/kavo-helper-XXXXXX";
  std::filesystem::path folder = mkdtemp(pattern);
  std::filesystem::copy_file(KAVO_CLI_PATH, folder / "kavo-cli");
  std::string lone = (folder / "kavo-cli").string();
  CliResult render = RunShellWithErrors(lone + " render examples/KAVO.BIR -o " + (folder / "x.png").string());
  EXPECT_EQ(render.status, 1);
  EXPECT_NE(render.out.find("kavo-cli-draw"), std::string::npos) << render.out;
  EXPECT_FALSE(std::filesystem::exists(folder / "x.png"));
  EXPECT_EQ(RunShellWithErrors(lone + " rhythm 1990-01-01 1990-01-02").status, 0)
      << "the other commands need no helper";
  std::filesystem::remove_all(folder);
}

}  // namespace
