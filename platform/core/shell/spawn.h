// Starting programs with fork and exec, never through a shell: one that
// runs on detached, or one whose first line of output is its answer.
// Signals are reset for the started program and no child is left a
// zombie. Only the platform layer includes this header.
#pragma once

#include <cstddef>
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

// The most that is read of a program's answer without a newline.
constexpr size_t kAnswerLimit = 4096;

// The first line that a program with fixed arguments writes, without its
// newline, or all it wrote when it ends or closes its output before one.
// Nothing when it could not be run, when it has not answered within the
// time, or when more than kAnswerLimit bytes come without a newline. Once
// there is an answer or none, the program and the processes it started are
// killed: one that goes on writing, or a helper left holding its output,
// neither holds the answer back nor outlives the question.
std::optional<std::string> FirstLineOf(Command command, int timeoutMs);

}  // namespace platform
