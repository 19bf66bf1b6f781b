#include "tools/command_line.h"

#include <cstring>

#include "tools/cli_support.h"
#include "tools/locale_output.h"
#include "tools/terminal_text.h"

namespace kavo::cli {

void PrintUsage(std::span<const Command> commands, FILE* out) {
  std::fprintf(out, "usage: kavo-cli COMMAND ...   (dates as YYYY-MM-DD)\n");
  // Each usage text must begin with the command's name, as only the program's name is put before
  // it.
  for (const Command& command : commands) std::fprintf(out, "  kavo-cli %s\n", command.usage);
  std::fprintf(out, "  kavo-cli COMMAND --help | --help | --version\n");
}

// COMMAND --help, wherever the option stands after the command's name.
bool AsksForHelp(int argc, char** argv) {
  // argv[0] is the program and argv[1] the command.
  for (int i = 2; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0) return true;
  return false;
}

namespace {

int Dispatch(std::span<const Command> commands, int argc, char** argv) {
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    PrintUsage(commands, stdout);
    return 0;
  }
  if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("kavo-cli %s\n", KAVO_VERSION);
    return 0;
  }
  for (const Command& command : commands) {
    if (argc < 2 || std::strcmp(argv[1], command.name) != 0) continue;
    if (AsksForHelp(argc, argv)) {
      std::printf("usage: kavo-cli %s\n", command.usage);
      return 0;
    }
    try {
      StartLocaleOutput(command.name, argc - 2, argv + 2);
      return command.run(argc - 2, argv + 2);
    } catch (const UsageError& error) {
      // The message may quote any argument.
      std::fprintf(stderr, "kavo-cli: %s\n", VisibleText(error.what()).c_str());
      return 2;
    }
  }
  if (argc < 2)
    std::fprintf(stderr, "kavo-cli: no command given; try kavo-cli --help\n");
  else
    std::fprintf(stderr, "kavo-cli: unknown command '%s'; try kavo-cli --help\n", VisibleText(argv[1]).c_str());
  return 2;
}

}  // namespace

// Every way out passes through FinishOutput, --help and --version too, so
// that no output that failed to be written ends with the status 0.
int RunCommandLine(std::span<const Command> commands, int argc, char** argv) {
  return FinishOutput(Dispatch(commands, argc, argv));
}

}  // namespace kavo::cli
