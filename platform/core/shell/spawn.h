// Starting programs with fork and exec, never through a shell: one that
// runs on detached, or one whose output is read to its end. Signals are
// reset for the started program and no child is left a zombie. Only the
// platform layer includes this header.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The program's path, then its arguments.
using Command = std::vector<std::string>;

// Starts the program in a session of its own through a second fork, whose
// parent ends at once and is reaped here: the program belongs to init and
// never becomes our zombie. 0 once the program runs, else the errno of
// what failed.
int SpawnDetached(Command command);

// What a program with fixed arguments writes, read to its end; nothing
// when it could not be run, or when it has not ended within the time:
// then it and the processes it started are killed.
std::optional<std::string> OutputOf(Command command, int timeoutMs);

// How long the window waits for a desktop helper to answer (xdg-mime naming
// the default editor): 2 seconds, which a test of a helper that hangs may
// shorten.
int DesktopAnswerTimeMs();
void SetDesktopAnswerTimeMs(int timeoutMs);

}  // namespace platform
