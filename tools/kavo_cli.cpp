// kavo-cli: the companion of the program for users who want numbers rather
// than pictures, and for scripts.
#include <cstdio>
#include <cstring>

#include "tools/cli_support.h"
#include "tools/commands.h"
#include "tools/entries_command.h"
#include "tools/ics_command.h"
#include "tools/locale_output.h"

namespace {

// One subcommand: the word that selects it, the function that runs it and the text the help prints
// after "kavo-cli". run gets only the arguments that follow the word, so its argv[0] is already a
// real argument.
struct Command {
  const char* name;
  int (*run)(int argc, char** argv);
  const char* usage;
};

// main runs the first entry whose name matches, and PrintUsage lists them in this order. Without
// KAVO_CLI_RENDER there is no render entry, and that word is then an unknown command.
const Command kCommands[] = {
    {"rhythm", kavo::cli::RunRhythmCommand, "rhythm BIRTH [DATE] [--json]   phases and next triple critical day"},
    {"compat", kavo::cli::RunCompatCommand, "compat BIRTH1 BIRTH2 [--json]  compatibility of two people"},
    {"entries", kavo::cli::RunEntriesCommand,
     "entries [--raw | --json] FILE [MORE_FILES...]  what the program reads from birthday files"},
    {"ics", kavo::cli::RunIcsCommand, "ics FILE [--from YYYY-MM-DD] [--months N]  triple critical days as a calendar"},
#ifdef KAVO_CLI_RENDER
    {"render", kavo::cli::RunRenderCommand,
     "render FILE [--month YYYY-MM] [--today YYYY-MM-DD] -o OUT.png  a picture of the program's window"},
#endif
};

void PrintUsage(FILE* out) {
  std::fprintf(out, "usage: kavo-cli COMMAND ...   (dates as YYYY-MM-DD)\n");
  for (const Command& command : kCommands) std::fprintf(out, "  kavo-cli %s\n", command.usage);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    PrintUsage(stdout);
    return 0;
  }
  for (const Command& command : kCommands) {
    if (argc < 2 || std::strcmp(argv[1], command.name) != 0) continue;
    try {
      // Must come before run, since only what is written after the switch gets converted. A
      // UsageError skips FinishOutput; the destructor of the conversion then still writes out the
      // text at exit.
      kavo::cli::StartLocaleOutput(command.name, argc - 2, argv + 2);
      return kavo::cli::FinishOutput(command.run(argc - 2, argv + 2));
    } catch (const kavo::cli::UsageError& error) {
      std::fprintf(stderr, "kavo-cli: %s\n", error.what());
      return 2;
    }
  }
  if (argc < 2)
    std::fprintf(stderr, "kavo-cli: no command given; try kavo-cli --help\n");
  else
    std::fprintf(stderr, "kavo-cli: unknown command '%s'; try kavo-cli --help\n", argv[1]);
  return 2;
}
