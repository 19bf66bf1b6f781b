// The companion tool's commands. Each takes the arguments after its name,
// writes its result to standard output and returns the exit status; a bad
// argument throws cli::UsageError.
#pragma once

namespace kavo::cli {

int RunRhythmCommand(int argc, char** argv);
int RunCompatCommand(int argc, char** argv);
// In the drawing helper only.
int RunRenderCommand(int argc, char** argv);
int RunSheetCommand(int argc, char** argv);

// The lines of --help of the commands that run in the drawing helper.
inline constexpr char kRenderUsage[] =
    "render FILE [--month YYYY-MM] [--today YYYY-MM-DD] -o OUT.png|-  a picture of the program's window";
inline constexpr char kSheetUsage[] =
    "sheet FILE [MORE_FILES...] [--month YYYY-MM] [--today YYYY-MM-DD] [--paper a4|letter] -o SHEET.pdf|-  "
    "a month on paper for everybody";

}  // namespace kavo::cli
