#include "core/shell/desktop_entry_lookup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string_view>
#include <tuple>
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

// The search for one id below one applications folder. A dash of the id
// stands for a sub-folder where there is one, so the same real folder can
// be reached by many paths (a link "a" to "." makes "a-a-a-…" name it again
// and again): each real folder is searched once for each rest of the id,
// which keeps the search linear in the dashes instead of exponential.
class EntrySearch {
 public:
  EntrySearch(std::string_view id, const std::string& locale) : id_(id), locale_(locale) {}

  // The entry for the id from offset on, below the folder.
  std::optional<DesktopEntry> Below(const std::string& folder, size_t offset) {
    struct stat status;
    if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
    if (!searched_.insert({status.st_dev, status.st_ino, offset}).second) return std::nullopt;
    std::string_view rest = id_.substr(offset);
    if (rest.size() <= NAME_MAX) {
      std::string path = folder + "/" + std::string(rest);
      if (std::optional<std::string> text = ReadSmallRegularFile(path, kDesktopEntryLimit)) {
        std::optional<DesktopEntry> entry = ParseDesktopEntry(*text, locale_);
        if (entry) entry->location = path;
        return entry;
      }
    }
    for (size_t dash = rest.find('-'); dash != std::string_view::npos && dash <= NAME_MAX;
         dash = rest.find('-', dash + 1)) {
      std::string_view sub = rest.substr(0, dash);
      // A folder of an id is a real name below applications/: never empty,
      // never "." or "..".
      if (sub.empty() || sub == "." || sub == "..") continue;
      if (std::optional<DesktopEntry> entry = Below(folder + "/" + std::string(sub), offset + dash + 1)) return entry;
    }
    return std::nullopt;
  }

 private:
  std::string_view id_;
  const std::string& locale_;
  std::set<std::tuple<dev_t, ino_t, size_t>> searched_;
};

}  // namespace

std::optional<DesktopEntry> FindDesktopEntry(const std::string& id, const std::string& locale) {
  for (const std::string& folder : DataFolders())
    if (std::optional<DesktopEntry> entry = EntrySearch(id, locale).Below(folder + "/applications", 0)) return entry;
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
