// Runs the real program once per test process under the offscreen
// platform, on the sample birthday file and a fixed date, and keeps what
// it showed: the whole window as grabbed in device pixels, every window's
// place and accessible name, and the panels' own surfaces. The scale
// factor is the process's, from QT_SCALE_FACTOR.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

#include "core/surface.h"

namespace kavo::test {

struct ShownWindow {
  std::string className;
  QString text;               // the window text, in UTF-8
  QString accessibleName;     // of the widget that shows the window
  QRect place;                // logical pixels in the top-level window
  platform::Surface surface;  // windows of the program's own classes only
};

struct ProgramPicture {
  QImage picture;  // the top-level window, menu bar and client area
  double scale = 1;
  int width = 0, height = 0;  // the top-level window, logical pixels
  int clientHeight = 0;
  QRect client;     // the client area, logical pixels in the top-level window
  QString caption;  // as the desktop shows it
  QString accessibleName;
  std::vector<ShownWindow> children;  // in creation order
};

// The program's run in this process, made at the first call.
const ProgramPicture& ShowProgramOnce();

}  // namespace kavo::test
