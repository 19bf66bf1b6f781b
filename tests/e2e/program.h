// Starting the built program in an X session on a chosen date, as a user
// would: with a birthday file on the command line.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/e2e/x_session.h"

namespace e2e {

struct Program {
  pid_t pid = 0;
  std::string window;  // the main window's X id, "" when none appeared
};

// The environment in which kavo runs on the local date given as
// "YYYY-MM-DD hh:mm:ss": a clock of faketime's, Japan's time zone and locale.
std::map<std::string, std::string> ProgramEnvironment(const std::string& localDate);

// Starts kavo with the arguments on the local date given as
// "YYYY-MM-DD hh:mm:ss" and waits for its first window.
Program StartProgram(XSession& session, const std::vector<std::string>& arguments,
                     const std::string& localDate = "2026-12-20 10:00:00", const std::string& workingDirectory = "");

// The child of a process that runs the program at `path`, such as kavo
// under strace; 0 when none did in the time. A child that runs something
// else, or has not yet run the program, is passed over: strace forks
// short-lived children of its own first, to try what ptrace can do.
pid_t ChildRunning(pid_t parent, const std::string& path, int timeoutMs = 20000);

// The sample birthday file of the repository.
std::string SampleFile();

// A fresh directory for one test's files.
std::string ScratchDirectory(const std::string& name);

// Writes a birthday file of the given lines, each ended by CR LF, as a
// Shift-JIS text editor does. The lines are written as given: ASCII text
// reads the same in Shift-JIS.
void WriteBirthdayFile(const std::string& path, const std::vector<std::string>& lines);

// The whole window as kavo-cli render draws the program off-screen on the
// file, on the given day ("YYYY-MM-DD") and month ("YYYY-MM", "" for the
// day's month).
Image Render(const std::string& file, const std::string& today, const std::string& month = "");

}  // namespace e2e
