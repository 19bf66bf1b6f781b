// The output of a command that writes a file (render's picture, sheet's
// PDF), and the one rule every such command follows. The output is looked
// at before any input is read: it may not be one of the inputs under any
// name, and it must be a regular file, a missing name, a character device,
// a FIFO or "-" (standard output). A file is replaced whole or not at all:
// the bytes go to a new file in the same folder, which is synced, closed
// and renamed over the output only when every step has succeeded; an
// interrupted or killed run leaves the old file as it was. A device, a FIFO
// and standard output are written straight, so that a pipe can take the
// output.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavo::cli {

struct OutputTarget {
  std::string command;  // "sheet", for the messages
  std::string path;     // as given
  // Where the bytes go: the name that the path's links lead to for a
  // file, the path for a device or a FIFO, empty for standard output.
  std::string destination;
  bool replacedWhole = false;  // a regular file or a missing name
  unsigned mode = 0;           // the permissions of the file replaced, if one is
};

// What `path` names, before any input is read. Throws UsageError when it is
// one of `inputs` (the same file, through a link or another name too). When
// it can take no file (a folder, a socket, a block device, a name in a
// folder that is not there) it says so in one line on standard error and
// gives nothing: the command exits 1.
std::optional<OutputTarget> CheckOutput(const std::string& command, const std::string& path,
                                        const std::vector<std::string>& inputs);

// Writes bytes to the target; false after a one-line message on standard
// error. A file that cannot be written whole stays as it was and no
// temporary file is left, also when SIGINT, SIGTERM or SIGHUP ends the run
// during the write.
bool WriteOutput(const OutputTarget& target, std::string_view bytes);

// Writes all of bytes to the descriptor, through short writes and
// interruptions; false with errno set when a write fails.
bool WriteAll(int file, std::string_view bytes);

}  // namespace kavo::cli
