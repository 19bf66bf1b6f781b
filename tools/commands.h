// The companion tool's commands. Each takes the arguments after its name,
// writes its result to standard output and returns the exit status; a bad
// argument throws cli::UsageError.
#pragma once

namespace kavo::cli {

int RunRhythmCommand(int argc, char** argv);
int RunCompatCommand(int argc, char** argv);
int RunRenderCommand(int argc, char** argv);

}  // namespace kavo::cli
