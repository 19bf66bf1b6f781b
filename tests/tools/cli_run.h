// Runs the built kavo-cli and captures what it prints.
#pragma once

#include <string>

#include "tests/support/files_and_commands.h"

using CliResult = kavo::test::CommandOutput;

// Runs a shell command line and captures its standard output.
CliResult RunShell(const std::string& command);

// arguments are passed through the shell, so quote them as a shell would.
CliResult RunCli(const std::string& arguments);
