/*
 * Starts the real program with different command lines and surroundings and checks what it shows
 * first. Four tests run it in an X session of their own and judge by the window's name which file
 * was opened; the last gives it no display and judges by its error output and exit status.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/e2e/program.h"
#include "tests/support/files_and_commands.h"
#include "tests/support/poll_until.h"

namespace e2e {
namespace {

TEST(StartupTest, CaptionShowsTodaysMonthAndTheFilesTitle) {
  XSession session;
  Program program = StartProgram(session, {SampleFile()});
  ASSERT_FALSE(program.window.empty()) << "kavo showed no window";
  EXPECT_EQ(session.WaitForName(program.window, "２０２６年１２月 - わが家と友だち"),
            "２０２６年１２月 - わが家と友だち");
}

TEST(StartupTest, MissingFileShowsTheErrorBoxFirstThenTheProgramName) {
  XSession session;
  std::string directory = ScratchDirectory("missing");
  // No argument is given, and the test puts no data file in the folder the program runs in.
  Program program = StartProgram(session, {}, "2026-12-20 10:00:00", directory);
  ASSERT_FALSE(program.window.empty()) << "kavo showed no window";
  EXPECT_EQ(session.WaitForName(program.window, "KAVO.EXE"), "KAVO.EXE") << "the box comes before the window";
  session.Key(program.window, "Return");
  std::string main;
  // The box and the main window are separate X windows, so the id is looked up again on each try
  // and kept in main for the check below.
  kavo::test::PollUntil([&] { return session.WindowName(main = session.WaitForWindow(program.pid)) == "カボラ"; }, 5000,
                        100);
  EXPECT_EQ(session.WindowName(main), "カボラ");
}

// The command line keeps 254 bytes; a path of 300 opens its own file, not
// the one that its first 254 bytes name, and the editor gets all of it.
TEST(StartupTest, ALongPathOpensTheFileItNames) {
  namespace fs = std::filesystem;
  const std::string directory = ScratchDirectory("long-path");
  const std::string folder = directory + "/" + std::string(200, 'd') + "/";
  fs::create_directories(folder);
  // The name is filled up to exactly 300 bytes. With a 20-byte directory, folder has 222, so 74
  // letters and ".BIR" complete it. The folder must stay under 254 bytes for the cut to fall
  // inside the file name.
  const std::string whole = folder + std::string(300 - folder.size() - 4, 'b') + ".BIR";
  WriteBirthdayFile(whole, {"TITLE=Whole", "Aoki 1960-03-15 M"});
  // This decoy sits at the cut path, so a program that shortened its argument would open it and
  // show "Cut".
  WriteBirthdayFile(whole.substr(0, 254), {"TITLE=Cut", "Baba 1972-11-02 F"});
  const std::string editor = directory + "/editor", record = directory + "/argument";
  // The script writes under another name and then renames, so once the record exists it is
  // complete. printf adds no newline, which lets the path be compared exactly.
  std::ofstream(editor) << "#!/bin/sh\nprintf %s \"$1\" > '" << record << ".part'\nmv '" << record << ".part' '"
                        << record << "'\n";
  fs::permissions(editor, fs::perms::owner_all);
  setenv("KAVO_EDITOR", editor.c_str(), 1);
  XSession session;
  Program program = StartProgram(session, {whole});
  // The program has its copy of the environment by now. Clearing the variable before the first
  // ASSERT keeps it from later tests even if this one stops early.
  unsetenv("KAVO_EDITOR");
  ASSERT_FALSE(program.window.empty()) << "kavo showed no window";
  EXPECT_EQ(session.WaitForName(program.window, "２０２６年１２月 - Whole"), "２０２６年１２月 - Whole");
  session.Key(program.window, "alt+f e");
  EXPECT_TRUE(kavo::test::PollUntil([&] { return fs::exists(record); }, 5000)) << "the editor did not start";
  std::stringstream argument;
  argument << std::ifstream(record).rdbuf();
  EXPECT_EQ(argument.str(), whole);
}

// Qt's own options are no options here: the whole tail is the data file's
// path, and the window shows on the display of the environment.
TEST(StartupTest, QtOptionsOnTheCommandLineAreTheFilesPath) {
  const std::string directory = ScratchDirectory("qt-options");
  // The file's name is the three arguments below joined by single spaces.
  WriteBirthdayFile(directory + "/-platform offscreen -reverse", {"TITLE=Options", "Aoki 1960-03-15 M"});
  XSession session;
  // Had Qt taken -platform offscreen for itself, no window would appear in the X session.
  Program program = StartProgram(session, {"-platform", "offscreen", "-reverse"}, "2026-12-20 10:00:00", directory);
  ASSERT_FALSE(program.window.empty()) << "no window on the X display";
  EXPECT_EQ(session.WaitForName(program.window, "２０２６年１２月 - Options"), "２０２６年１２月 - Options");
}

TEST(StartupTest, WithoutADisplayOneLineSaysSoAndTheStatusIsOne) {
  // The order of the redirections matters: stderr goes to the captured output first, then stdout
  // is dropped, so run.out holds the error text alone.
  const std::string command = std::string("env -u WAYLAND_DISPLAY DISPLAY= QT_QPA_PLATFORM=xcb '") + KAVO_PROGRAM +
                              "' " + SampleFile() + " 2>&1 >/dev/null";
  const kavo::test::CommandOutput run = kavo::test::RunCommand(command);
  EXPECT_EQ(run.out, "kavo: no display could be opened\n");
  EXPECT_EQ(run.status, 1) << "-1: ended by a signal";
}

}  // namespace
}  // namespace e2e
