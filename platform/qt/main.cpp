// The program's entry point: the arguments after the program's name,
// joined by single spaces, are the command-line tail, which WinMain gets
// unparsed.
#include <string>

#include "information_options.h"
#include "program_run.h"

int main(int argc, char** argv) {
  if (platform::qt::AnswerInformationOption(argc, argv)) return 0;
  platform::qt::ProgramRun run;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) run.commandLine += ' ';
    run.commandLine += argv[i];
  }
  return platform::qt::RunProgram(argc, argv, run);
}
