#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/program.h"

namespace e2e {
namespace {

TEST(StartupTest, CaptionShowsTodaysMonthAndTheFilesTitle) {
  XSession session;
  Program program = StartProgram(session, {SampleFile()});
  ASSERT_FALSE(program.window.empty());
  EXPECT_EQ(session.WaitForName(program.window, "２０２６年１２月 - わが家と友だち"),
            "２０２６年１２月 - わが家と友だち");
}

TEST(StartupTest, MissingFileShowsTheErrorBoxFirstThenTheProgramName) {
  XSession session;
  std::string directory = ScratchDirectory("missing");
  Program program = StartProgram(session, {}, "2026-12-20 10:00:00", directory);
  ASSERT_FALSE(program.window.empty());
  EXPECT_EQ(session.WaitForName(program.window, "KAVO.EXE"), "KAVO.EXE") << "the box comes before the window";
  session.Key(program.window, "Return");
  std::string main = session.WaitForWindow(program.pid);
  for (int i = 0; i < 50 && session.WindowName(main) != "カボラ"; ++i) {
    Settle(100);
    main = session.WaitForWindow(program.pid);
  }
  EXPECT_EQ(session.WindowName(main), "カボラ");
}

}  // namespace
}  // namespace e2e
