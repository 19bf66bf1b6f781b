/*
 * Looks a desktop file id up in the XDG data folders, the user's own first, and returns the first
 * entry that parses. Within a folder the id is tried as a plain file name, then recursively with
 * its dashes as folder separators. The file reader refuses what is not a small regular file, and
 * the search then simply goes on.
 */
#include "core/shell/desktop_entry_lookup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <vector>

namespace platform {
namespace {

// Unset and empty variables look alike here, so DataFolders uses its defaults for both.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::vector<std::string> DataFolders() {
  std::string dataHome = Environment("XDG_DATA_HOME");
  if (dataHome.empty()) dataHome = Environment("HOME") + "/.local/share";
  std::string dataDirs = Environment("XDG_DATA_DIRS");
  if (dataDirs.empty()) dataDirs = "/usr/local/share:/usr/share";
  std::vector<std::string> folders{dataHome};
  std::stringstream list(dataDirs);
  for (std::string folder; std::getline(list, folder, ':');)
    if (!folder.empty()) folders.push_back(folder);
  return folders;
}

bool IsFolder(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The id's entry below one folder, a dash of the id standing for a
// sub-folder where there is one.
std::optional<DesktopEntry> EntryBelow(const std::string& folder, std::string_view id, const std::string& locale) {
  std::string path = folder + "/" + std::string(id);
  if (std::optional<std::string> text = ReadSmallRegularFile(path, kDesktopEntryLimit)) {
    std::optional<DesktopEntry> entry = ParseDesktopEntry(*text, locale);
    if (entry) entry->location = path;
    return entry;
  }
  // For "a-b-c.desktop" this tries "b-c.desktop" in a, which may in turn look in a/b, and then
  // "c.desktop" in a-b. The id gets shorter with each step down, so the recursion ends.
  for (size_t dash = id.find('-'); dash != std::string_view::npos; dash = id.find('-', dash + 1)) {
    std::string sub = folder + "/" + std::string(id.substr(0, dash));
    if (!IsFolder(sub)) continue;
    if (std::optional<DesktopEntry> entry = EntryBelow(sub, id.substr(dash + 1), locale)) return entry;
  }
  return std::nullopt;
}

}  // namespace

// An entry marked hidden is returned too, and so masks one of the same id in a later folder.
std::optional<DesktopEntry> FindDesktopEntry(const std::string& id, const std::string& locale) {
  for (const std::string& folder : DataFolders())
    if (std::optional<DesktopEntry> entry = EntryBelow(folder + "/applications", id, locale)) return entry;
  return std::nullopt;
}

std::optional<std::string> ReadSmallRegularFile(const std::string& path, size_t limit) {
  int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  struct stat status;
  std::optional<std::string> text;
  // Asking the open descriptor, not the path, makes sure that the file checked is the file read.
  if (fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
    text.emplace();
    char chunk[4096];
    for (ssize_t count; text && (count = read(file, chunk, sizeof chunk)) != 0;) {
      if (count < 0 && errno == EINTR) continue;
      // Counts the bytes really read, since a file can grow after fstat. Going over the limit or
      // failing to read drops the text, which also ends the loop.
      if (count < 0 || text->size() + static_cast<size_t>(count) > limit)
        text.reset();
      else
        text->append(chunk, static_cast<size_t>(count));
    }
  }
  close(file);
  return text;
}

}  // namespace platform
