/*
 * Runs a command line through the shell, reads its output to the end, then takes its exit code;
 * RunCli builds on RunShell.
 */
#include "tests/tools/cli_run.h"

#include <sys/wait.h>

#include <cstdio>

CliResult RunShell(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  CliResult result{-1, ""};
  if (!pipe) return result;
  char buffer[4096];
  size_t count;
  while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, count);
  int status = pclose(pipe);
  // A command ended by a signal gives -1.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

CliResult RunCli(const std::string& arguments) {
  return RunShell(std::string(KAVO_CLI_PATH) + " " + arguments + " 2>/dev/null");
}
