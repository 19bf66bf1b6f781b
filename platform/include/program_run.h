// Running the program under the Qt host: what main() does, and the
// off-screen run with which the companion tool takes a picture of a month.
// This header includes no Qt, so that the tool can use it.
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "win16/types.h"

namespace platform::qt {

class PrivateRuntimeDir;

// Qt without a display, for as long as the object lives: the offscreen
// platform, and a private runtime folder while Qt starts where the session
// has none, so that Qt makes no folder of its own in /tmp. For an
// off-screen use of Qt beside RunProgram (the month sheet's PDF).
class OffscreenQt {
 public:
  OffscreenQt();
  ~OffscreenQt();
  OffscreenQt(const OffscreenQt&) = delete;
  OffscreenQt& operator=(const OffscreenQt&) = delete;
  // To be called once Qt's application object exists: the runtime folder
  // has served and goes.
  void QtStarted();

 private:
  std::unique_ptr<PrivateRuntimeDir> runtimeDir_;
};

struct ProgramRun {
  std::string commandLine;  // the native command-line tail
  bool offscreen = false;   // no display; message boxes answer at once
  std::time_t now = 0;      // when not 0, the clock the program runs on
  // Runs from the message loop once the main window's first frame is on
  // the screen.
  std::function<void()> whenShown;
};

// Sets up Qt, the system font and the host, and runs WinMain; returns its
// exit code.
int RunProgram(int argc, char** argv, const ProgramRun& run);

// Paints the top-level window of hwnd on the screen now, children and all.
void PaintWindowNow(HWND hwnd);

// The top-level window of hwnd, menu bar and client area, as the bytes of
// a PNG file; empty when the window cannot be had.
std::string WindowPicturePng(HWND hwnd);

}  // namespace platform::qt
