// kavo-cli-draw: the commands of kavo-cli that draw, with Qt. kavo-cli
// starts it with the command line it was given.
#include "tools/command_line.h"
#include "tools/commands.h"

namespace {

const kavo::cli::Command kCommands[] = {
    {"render", kavo::cli::RunRenderCommand, kavo::cli::kRenderUsage},
    {"sheet", kavo::cli::RunSheetCommand, kavo::cli::kSheetUsage},
};

}  // namespace

int main(int argc, char** argv) { return kavo::cli::RunCommandLine(kCommands, argc, argv); }
