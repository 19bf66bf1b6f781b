// kavo-cli entries [--raw | --json] FILE [MORE_FILES...]: what the program
// makes of birthday files. The first file is read as the open command
// reads it and every further one as the add command does, into one master
// list; the command prints the data title, the encoding each file was read
// in, every entry of the list, every character that became 〓, and every
// line that was not taken, with the reason.
#pragma once

namespace kavo::cli {

// 0; 1 when a file could not be read; UsageError for bad arguments.
int RunEntriesCommand(int argc, char** argv);

}  // namespace kavo::cli
