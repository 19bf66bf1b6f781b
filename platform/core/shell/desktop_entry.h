// The parts of a desktop entry (a .desktop file) that starting an
// application on a file needs. Only the platform layer includes this
// header.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DesktopEntry {
  std::string exec;  // the Exec key, unescaped
  bool terminal = false;
};

// The [Desktop Entry] group of a desktop file's text; nothing when it has
// no Exec key there.
std::optional<DesktopEntry> ParseDesktopEntry(std::string_view text);

// The argument vector of an Exec line for one file: quoted arguments are
// unquoted, %f, %F, %u and %U become the file (all of it one argument,
// also inside a longer argument), %% becomes %, other field codes go. A
// line without a file code gets the file as its last argument. An empty
// file leaves the file codes out.
std::vector<std::string> ExecArguments(std::string_view exec, const std::string& file);

}  // namespace platform
