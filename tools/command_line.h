// The dispatch that kavo-cli and its drawing helper share: a table of
// commands, --help, and the exit status 2 with one line for an unknown
// command or a bad argument.
#pragma once

#include <cstdio>
#include <span>

namespace kavo::cli {

struct Command {
  const char* name;
  // Takes the arguments after the command's name; returns the exit status.
  int (*run)(int argc, char** argv);
  const char* usage;  // the command's line of --help
};

// argv[1] names the command.
int RunCommandLine(std::span<const Command> commands, int argc, char** argv);

void PrintUsage(std::span<const Command> commands, FILE* out);

}  // namespace kavo::cli
