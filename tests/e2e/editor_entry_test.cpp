// The desktop's text editor started from a desktop entry whose Exec line
// runs a shell on the file: a data file named like a command stays one
// word, and nothing of its name runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/e2e/main_window_driver.h"
#include "tests/support/poll_until.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

TEST(EditorEntryTest, AShellInTheExecLineGetsAHostileNameAsOneWord) {
  const fs::path directory = ScratchDirectory("editor-entry");
  fs::create_directories(directory / "bin");
  fs::create_directories(directory / "data/applications");
  const std::string name = "x;touch INJECTED;y $(touch INJECTED2) `touch INJECTED3` 'q'.BIR";
  const fs::path data = directory / name, out = directory / "editor-got";
  WriteBirthdayFile(data.string(), {"TITLE=Hostile", "Aoki 1960-03-15 M"});
  std::ofstream(directory / "bin/xdg-mime") << "#!/bin/sh\necho kavo-e2e-editor.desktop\n";
  fs::permissions(directory / "bin/xdg-mime", fs::perms::owner_all);
  // Exec quoting inside a desktop file's string escapes: \\" is a quote
  // in a quoted argument.
  std::ofstream(directory / "data/applications/kavo-e2e-editor.desktop")
      << "[Desktop Entry]\nType=Application\nName=Editor\n"
      << R"(Exec=sh -c "printf %%s %f > \\"\\$0.part\\" && mv \\"\\$0.part\\" \\"\\$0\\"" )" << out.string() << "\n";

  // Only the program sees the desktop of the test: the X session keeps its
  // own data folders.
  XSession session;
  Program program;
  program.pid = session.Launch({KAVO_PROGRAM, name},
                               {{"PATH", (directory / "bin").string() + ":" + std::getenv("PATH")},
                                {"XDG_DATA_HOME", (directory / "data").string()},
                                {"XDG_DATA_DIRS", (directory / "none").string()},
                                {"LD_PRELOAD", "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"},
                                {"NO_FAKE_STAT", "1"},
                                {"FAKETIME", "@2026-12-20 10:00:00"},
                                {"TZ", "Asia/Tokyo"},
                                {"LANG", "ja_JP.UTF-8"}},
                               directory.string());
  program.window = session.WaitForWindow(program.pid);
  MainWindowDriver kavo(session, program);
  ASSERT_FALSE(kavo.Window().empty()) << "kavo showed no window";
  ASSERT_EQ(kavo.WaitForCaption(Caption({2026, 12}, "Hostile")), Caption({2026, 12}, "Hostile"));
  kavo.Key("alt+f e");
  ASSERT_TRUE(kavo::test::PollUntil([&] { return fs::exists(out); }, 10000, 50)) << "the editor did not start";
  std::stringstream got;
  got << std::ifstream(out).rdbuf();
  EXPECT_EQ(got.str(), data.string());
  for (const char* ran : {"INJECTED", "INJECTED2", "INJECTED3"}) {
    EXPECT_FALSE(fs::exists(directory / ran)) << ran;
    EXPECT_FALSE(fs::exists(directory.parent_path() / ran)) << ran;
  }
}

}  // namespace
}  // namespace e2e
