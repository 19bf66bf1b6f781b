// The parts of a desktop entry (a .desktop file) that starting an
// application on a file needs, and the Exec line's quoting and field
// codes. Only the platform layer includes this header.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DesktopEntry {
  std::string exec;  // the Exec key, its string escapes undone
  std::string tryExec;
  std::string icon;
  std::string name;      // translated for the locale where the entry has it
  std::string location;  // the entry's file, for %k
  bool terminal = false;
  bool hidden = false;
};

// The [Desktop Entry] group of a desktop file's text; nothing when it has
// no Exec key there. The locale ("ja_JP.UTF-8") picks Name[ja_JP] before
// Name[ja] before Name.
std::optional<DesktopEntry> ParseDesktopEntry(std::string_view text, std::string_view locale = "");

// The argument vector of the entry's Exec line for one file. Arguments are
// separated by spaces; double quotes group them, and inside quotes a
// backslash escapes ", `, $ and \. The first of %f, %F, %u and %U becomes
// the file, the others nothing; %i becomes --icon and the Icon, %c the
// name, %k the location, %% a %, other codes nothing. A code alone as an
// argument gives its values as arguments of their own; inside a quoted
// argument it gives them quoted for a shell, so that `sh -c "edit %f"`
// sees the file as one word whatever it holds. A line without a file code
// gets the file as its last argument; an empty file leaves the file out.
std::vector<std::string> ExecArguments(const DesktopEntry& entry, const std::string& file);

}  // namespace platform
