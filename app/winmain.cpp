// The program's entry point: the start-up, the message loop until the quit
// message, and the clean-up after it.
#include "app/startup.h"
#include "win16/entry.h"

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand) {
  kavo::StartedProgram program = kavo::StartProgram(instance, previousInstance, commandLine, showCommand);
  if (!program.mainWindow) return 0;
  int exitCode = kavo::RunMessageLoop(program);
  kavo::EndProgram(program);
  return exitCode;
}
