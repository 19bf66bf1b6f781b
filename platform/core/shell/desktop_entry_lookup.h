// Finding the desktop entry of a desktop file id in the XDG data folders,
// reading only what is safe to read. Only the platform layer includes this
// header.
#pragma once

#include <optional>
#include <string>

#include "core/shell/desktop_entry.h"

namespace platform {

// The largest desktop entry read; a bigger file is no entry.
constexpr size_t kDesktopEntryLimit = size_t{64} * 1024;

// The entry of the id in applications/ of $XDG_DATA_HOME, then of each
// folder of $XDG_DATA_DIRS: the first of them that holds it as a regular
// file of at most kDesktopEntryLimit bytes. An id with dashes is also
// found in sub-folders ("vendor-editor.desktop" as vendor/editor.desktop),
// never above applications/; links that lead back to a folder cost one
// search of it for each rest of the id, not one for each path.
// The locale picks the translated name.
std::optional<DesktopEntry> FindDesktopEntry(const std::string& id, const std::string& locale);

// The text of a regular file of at most limit bytes, opened without
// blocking (a FIFO or a device is refused before anything is read).
std::optional<std::string> ReadSmallRegularFile(const std::string& path, size_t limit);

}  // namespace platform
