/*
 * Runs shell commands for the tools' tests; RunCli drops standard error, keeping captured output
 * exact.
 */
#include "tests/tools/cli_run.h"
#include "tests/support/files_and_commands.h"

CliResult RunShell(const std::string& command) { return kavo::test::RunCommand(command); }

CliResult RunCli(const std::string& arguments) {
  return RunShell(std::string(KAVO_CLI_PATH) + " " + arguments + " 2>/dev/null");
}
