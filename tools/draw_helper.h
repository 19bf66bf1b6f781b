// The commands that draw (render, sheet) need Qt, which every other command
// of kavo-cli does without: they run in a helper program, kavo-cli-draw,
// that lies beside kavo-cli in the build tree and under libexec when
// installed. kavo-cli finds it from its own path and hands it the command
// line unchanged.
#pragma once

#include <string>

namespace kavo::cli {

// Where the helper is: beside the running program, or where the install
// puts it relative to the program's folder; empty when it is in neither.
std::string DrawHelperPath();

// Replaces this process with the helper running `command` on the
// arguments. Returns only when the helper cannot be started: 1, after a
// message.
int RunInDrawHelper(const char* command, int argc, char** argv);

}  // namespace kavo::cli
