// The real program, ended as soon as its window is completely painted:
// what a user waits for between starting KAVO and seeing the month.
#include "program_run.h"
#include "state/app_state.h"
#include "win16.h"

int main(int argc, char** argv) {
  platform::qt::ProgramRun run;
  run.commandLine = argc > 1 ? argv[1] : "";
  run.whenShown = [] {
    HWND mainWindow = kavo::App().MainWindow;
    platform::qt::PaintWindowNow(mainWindow);
    PostMessage(mainWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  };
  char* qtArguments[] = {argv[0], nullptr};
  return platform::qt::RunProgram(1, qtArguments, run);
}
