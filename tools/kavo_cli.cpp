// kavo-cli: the companion of the program for users who want numbers rather
// than pictures, and for scripts. It loads no Qt: the commands that draw
// run in the drawing helper.
#include "tools/command_line.h"
#include "tools/commands.h"
#include "tools/draw_helper.h"
#include "tools/entries_command.h"
#include "tools/ics_command.h"
#include "tools/remind_command.h"
#include "tools/today_command.h"

namespace {

using kavo::cli::Command;
using kavo::cli::RunInDrawHelper;

const Command kCommands[] = {
    {"rhythm", kavo::cli::RunRhythmCommand, "rhythm BIRTH [DATE] [--json]   phases and next triple critical day"},
    {"compat", kavo::cli::RunCompatCommand, "compat BIRTH1 BIRTH2 [--json]  compatibility of two people"},
    {"entries", kavo::cli::RunEntriesCommand,
     "entries [--raw | --json] FILE [MORE_FILES...]  what the program reads from birthday files"},
    {"ics", kavo::cli::RunIcsCommand, "ics FILE [--from YYYY-MM-DD] [--months N]  triple critical days as a calendar"},
    {"today", kavo::cli::RunTodayCommand,
     "today FILE [MORE_FILES...] [--date YYYY-MM-DD] [--days N] [--json]  everybody's day at a glance"},
    {"remind", kavo::cli::RunRemindCommand,
     "remind FILE [MORE_FILES...] [--date YYYY-MM-DD] [--days N] [--dry-run]  the day's triple critical days and "
     "birthdays as desktop notifications"},
#ifdef KAVO_DRAW_HELPER_FROM_BIN
    {"render", [](int argc, char** argv) { return RunInDrawHelper("render", argc, argv); }, kavo::cli::kRenderUsage},
    {"sheet", [](int argc, char** argv) { return RunInDrawHelper("sheet", argc, argv); }, kavo::cli::kSheetUsage},
#endif
};

}  // namespace

int main(int argc, char** argv) { return kavo::cli::RunCommandLine(kCommands, argc, argv); }
