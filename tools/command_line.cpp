#include "tools/command_line.h"

#include <cstring>

#include "tools/cli_support.h"

namespace kavo::cli {

void PrintUsage(std::span<const Command> commands, FILE* out) {
  std::fprintf(out, "usage: kavo-cli COMMAND ...   (dates as YYYY-MM-DD)\n");
  for (const Command& command : commands) std::fprintf(out, "  kavo-cli %s\n", command.usage);
}

int RunCommandLine(std::span<const Command> commands, int argc, char** argv) {
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    PrintUsage(commands, stdout);
    return 0;
  }
  for (const Command& command : commands) {
    if (argc < 2 || std::strcmp(argv[1], command.name) != 0) continue;
    try {
      return command.run(argc - 2, argv + 2);
    } catch (const UsageError& error) {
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

}  // namespace kavo::cli
