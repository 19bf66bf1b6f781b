// WinExec of the editor command: finding the desktop's text editor and
// starting it detached on one file, without a shell.
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/shell/desktop_entry.h"
#include "core/shell/desktop_entry_lookup.h"
#include "core/shell/spawn.h"
#include "win16/exec.h"
#include "win16/native_text.h"

namespace platform {
namespace {

constexpr UINT kStarted = 33;
constexpr UINT kNoProcess = 0;
constexpr UINT kNotFound = 2;
constexpr UINT kCannotRun = 11;
constexpr const char kEditorCommand[] = "notepad.exe ";
constexpr const char* kKnownEditors[] = {"gnome-text-editor", "gedit", "kate", "mousepad", "xed", "pluma", "leafpad"};

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::vector<std::string> SplitList(const std::string& list) {
  std::vector<std::string> items;
  std::stringstream stream(list);
  for (std::string item; std::getline(stream, item, ':');) items.push_back(item);
  return items;
}

bool IsExecutableFile(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(path.c_str(), X_OK) == 0;
}

// A name with a slash is a path already; any other is looked up on PATH.
std::optional<std::string> FindProgram(const std::string& name) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string::npos) return name;
  for (const std::string& directory : SplitList(Environment("PATH"))) {
    std::string candidate = (directory.empty() ? "." : directory) + "/" + name;
    if (IsExecutableFile(candidate)) return candidate;
  }
  return std::nullopt;
}

// The locale of messages, which picks a desktop entry's translated name.
std::string MessagesLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (std::string value = Environment(name); !value.empty()) return value;
  return "";
}

// An entry that says it is deleted, or whose TryExec program is missing,
// stands for no application.
bool Usable(const DesktopEntry& entry) {
  return !entry.terminal && !entry.hidden && (entry.tryExec.empty() || FindProgram(entry.tryExec));
}

// The application that the desktop opens plain text with, unless it needs
// a terminal or cannot be found. The window waits for the answer, so a
// desktop that does not answer within the time is passed over.
std::optional<Command> DefaultTextEditor(const std::string& file) {
  std::optional<std::string> xdgMime = FindProgram("xdg-mime");
  if (!xdgMime) return std::nullopt;
  std::optional<std::string> answer = OutputOf({*xdgMime, "query", "default", "text/plain"}, DesktopAnswerTimeMs());
  if (!answer) return std::nullopt;
  std::string id = answer->substr(0, answer->find('\n'));
  if (id.empty() || id.find('/') != std::string::npos) return std::nullopt;
  std::optional<DesktopEntry> entry = FindDesktopEntry(id, MessagesLocale());
  if (!entry || !Usable(*entry)) return std::nullopt;
  Command command = ExecArguments(*entry, file);
  std::optional<std::string> program = command.empty() ? std::nullopt : FindProgram(command[0]);
  if (!program) return std::nullopt;
  command[0] = *program;
  return command;
}

Command WithFile(const std::string& program, const std::string& file) {
  Command command{program};
  if (!file.empty()) command.push_back(file);
  return command;
}

std::optional<Command> EditorCommand(const std::string& file) {
  std::string chosen = Environment("KAVO_EDITOR");
  if (!chosen.empty()) {
    std::optional<std::string> program = FindProgram(chosen);
    if (!program) return std::nullopt;
    return WithFile(*program, file);
  }
  if (std::optional<Command> command = DefaultTextEditor(file)) return command;
  for (const char* editor : kKnownEditors)
    if (std::optional<std::string> program = FindProgram(editor)) return WithFile(*program, file);
  return std::nullopt;
}

std::string AbsolutePath(const std::string& path) {
  if (path.empty() || path.front() == '/') return path;
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.string();
}

}  // namespace
}  // namespace platform

using namespace platform;

UINT WinExec(LPCSTR commandLine, UINT) {
  constexpr size_t prefixLength = sizeof kEditorCommand - 1;
  if (!commandLine || strncasecmp(commandLine, kEditorCommand, prefixLength) != 0) return kNotFound;
  std::string file = AbsolutePath(NativePathOf(commandLine + prefixLength));
  std::optional<Command> command = EditorCommand(file);
  if (!command) return kNotFound;
  int error = SpawnDetached(*command);
  if (error == 0) return kStarted;
  if (error == ENOENT || error == ENOTDIR) return kNotFound;
  return error == EAGAIN || error == ENOMEM || error == EMFILE ? kNoProcess : kCannotRun;
}
