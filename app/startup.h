// The start-up of the program, in the steps that WinMain runs: everything
// up to the first paint (the window classes, today's date, the command-line
// path, the open-file record, the menu bar with its legend, the main window
// and its placement, the bitmaps drawn on every repaint), the message loop,
// and the clean-up after it.
#pragma once

#include "win16.h"

namespace kavo {

struct LegendImage {
  HBITMAP bitmap;
  WORD width;
};

struct StartedProgram {
  HWND mainWindow;  // 0 when the program must end at once
  HACCEL accelerators;
  LegendImage legend[3];
};

StartedProgram StartProgram(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);
// Until the quit message; returns its exit code.
int RunMessageLoop(const StartedProgram& program);
// Deletes the shared bitmaps and the legend images.
void EndProgram(const StartedProgram& program);

}  // namespace kavo
