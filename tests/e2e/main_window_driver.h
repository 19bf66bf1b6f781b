// Drives the running program's main window for end-to-end tests: its
// caption, captures polled until they show what a test waits for, and
// clicks at places of the window; plus the captions the program builds
// for a month, and environment variables for the program to start with.
#pragma once

#include <functional>
#include <string>

#include "tests/e2e/program.h"
#include "tests/e2e/window_reader.h"

namespace e2e {

// The title line of the sample birthday file.
inline const std::string kSampleTitle = "わが家と友だち";

struct Month {
  int year = 0;
  int month = 0;
  bool operator==(const Month&) const = default;
};

// The caption for a month and a data title: １９９６年３月 - title.
std::string Caption(Month month, const std::string& title = kSampleTitle);

// Sets an environment variable for the programs that a test starts.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value);
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
};

class MainWindowDriver {
 public:
  MainWindowDriver(XSession& session, Program program);

  const std::string& Window() const { return program_.window; }
  pid_t Pid() const { return program_.pid; }

  MainWindowPicture Capture();
  // Polls captures until `ready` holds or the time is up; returns the last.
  MainWindowPicture WaitFor(const std::function<bool(const MainWindowPicture&)>& ready, int timeoutMs = 3000);
  // Gives the keyboard focus to a name list the way a user does, by
  // clicking its selected entry, and waits until the list shows it.
  bool FocusList(int list);

  void Key(const std::string& keys);
  // Clicks at window coordinates.
  void ClickAt(int x, int y);
  std::string WaitForCaption(const std::string& expected, int timeoutMs = 3000);
  std::string Caption();

 private:
  XSession& session_;
  Program program_;
};

}  // namespace e2e
