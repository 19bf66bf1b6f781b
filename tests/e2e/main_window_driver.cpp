/*
 * Turns calls on the X session into steps on one main window. Key and ClickAt only send input, so
 * a test follows them with WaitFor or WaitForCaption before it judges the result. Both waits hand
 * back what was last seen even when the time runs out, which leaves the verdict to the caller.
 */
#include "tests/e2e/main_window_driver.h"

#include "tests/support/poll_until.h"

#include <cstdlib>

#include "tests/e2e/program_windows.h"

namespace e2e {
namespace {

constexpr int kPollMs = 50;

// Converts digit by digit without padding: 2026 gives ２０２６ and 1 gives １. The number must not be
// negative, since a minus sign has no place in the table.
std::string FullWidth(int number) {
  static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::string text;
  for (char digit : std::to_string(number)) text += kDigits[digit - '0'];
  return text;
}

}  // namespace

std::string Caption(Month month, const std::string& title) {
  return FullWidth(month.year) + "年" + FullWidth(month.month) + "月 - " + title;
}

// Only the pointer is kept, so the name must outlive this object; a string literal does.
ScopedEnvironment::ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
  setenv(name, value.c_str(), 1);
}

ScopedEnvironment::~ScopedEnvironment() { unsetenv(name_); }

MainWindowDriver::MainWindowDriver(XSession& session, Program program)
    : session_(session), program_(std::move(program)) {}

MainWindowPicture MainWindowDriver::Capture() { return MainWindowPicture(session_.Capture(program_.window)); }

MainWindowPicture MainWindowDriver::WaitFor(const std::function<bool(const MainWindowPicture&)>& ready, int timeoutMs) {
  MainWindowPicture picture = Capture();
  // Valid() is tested first, so `ready` is never handed an unusable picture.
  kavo::test::PollUntil([&] { return (picture = Capture()).Valid() && ready(picture); }, timeoutMs, kPollMs);
  return picture;
}

// Clicking the entry that is already selected moves the focus without changing the selection.
bool MainWindowDriver::FocusList(int list) {
  session_.Activate(program_.window);
  Spot entry = Capture().SelectedEntry(list);
  ClickAt(entry.x, entry.y);
  ParkPointer(session_);
  return WaitFor([list](const MainWindowPicture& picture) { return picture.FocusedList() == list; }).FocusedList() ==
         list;
}

void MainWindowDriver::Key(const std::string& keys) { session_.Key(program_.window, keys); }

void MainWindowDriver::ClickAt(int x, int y) {
  session_.Activate(program_.window);
  session_.Run("xdotool mousemove --window " + program_.window + " " + std::to_string(x) + " " + std::to_string(y) +
               " click 1");
}

std::string MainWindowDriver::WaitForCaption(const std::string& expected, int timeoutMs) {
  return session_.WaitForName(program_.window, expected, timeoutMs);
}

std::string MainWindowDriver::Caption() { return session_.WindowName(program_.window); }

}  // namespace e2e
