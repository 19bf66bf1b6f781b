// WinExec of the editor command: finding the desktop's text editor and
// starting it detached on one file, without a shell.
#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/shell/desktop_entry.h"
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

using Command = std::vector<std::string>;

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

// The side of a forked process that becomes the program: only calls that
// are safe between fork and exec. On failure, errno goes down the pipe.
[[noreturn]] void BecomeProgram(char* const* argv, int input, int output, int errorPipe) {
  if (input >= 0) dup2(input, STDIN_FILENO);
  if (output >= 0) dup2(output, STDOUT_FILENO);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigaction(SIGPIPE, &byDefault, nullptr);
  sigaction(SIGCHLD, &byDefault, nullptr);
  execv(argv[0], argv);
  int error = errno;
  [[maybe_unused]] ssize_t written = write(errorPipe, &error, sizeof error);
  _exit(127);
}

// Owns both ends, so it cannot be copied: a copy would close them twice.
struct Pipe {
  int read = -1, write = -1;
  Pipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) == 0) read = ends[0], write = ends[1];
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  ~Pipe() {
    CloseWrite();
    if (read >= 0) close(read);
  }
  void CloseWrite() {
    if (write >= 0) close(write);
    write = -1;
  }
};

std::vector<char*> ArgumentPointers(Command& command) {
  std::vector<char*> pointers;
  for (std::string& argument : command) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  return pointers;
}

void Reap(pid_t child) {
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
}

// 0 once the program runs, else the errno of what failed.
int ReadStartError(int errorPipe) {
  int error = 0;
  ssize_t count;
  while ((count = read(errorPipe, &error, sizeof error)) < 0 && errno == EINTR) {
  }
  return count == static_cast<ssize_t>(sizeof error) ? error : 0;
}

// Starts the program in a session of its own through a second fork, whose
// parent ends at once and is reaped here: the program belongs to init and
// never becomes our zombie.
int SpawnDetached(Command command) {
  std::vector<char*> argv = ArgumentPointers(command);
  Pipe errors;
  int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (errors.write < 0 || nothing < 0) {
    if (nothing >= 0) close(nothing);
    return EMFILE;
  }
  pid_t child = fork();
  if (child == 0) {
    setsid();
    pid_t program = fork();
    if (program == 0) BecomeProgram(argv.data(), nothing, -1, errors.write);
    if (program < 0) {
      int error = errno;
      [[maybe_unused]] ssize_t written = write(errors.write, &error, sizeof error);
    }
    _exit(0);
  }
  int forkError = errno;
  close(nothing);
  errors.CloseWrite();
  if (child < 0) return forkError;
  Reap(child);
  return ReadStartError(errors.read);
}

// What a program with fixed arguments writes, read to its end.
std::optional<std::string> OutputOf(Command command) {
  std::vector<char*> argv = ArgumentPointers(command);
  Pipe errors, output;
  if (errors.write < 0 || output.write < 0) return std::nullopt;
  pid_t child = fork();
  if (child == 0) BecomeProgram(argv.data(), -1, output.write, errors.write);
  output.CloseWrite();
  errors.CloseWrite();
  if (child < 0) return std::nullopt;
  std::string text;
  char chunk[512];
  for (ssize_t count; (count = read(output.read, chunk, sizeof chunk)) != 0;) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) break;
    text.append(chunk, static_cast<size_t>(count));
  }
  Reap(child);
  if (ReadStartError(errors.read) != 0) return std::nullopt;
  return text;
}

std::optional<DesktopEntry> FindDesktopEntry(const std::string& id) {
  std::string dataHome = Environment("XDG_DATA_HOME");
  if (dataHome.empty()) dataHome = Environment("HOME") + "/.local/share";
  std::string dataDirs = Environment("XDG_DATA_DIRS");
  if (dataDirs.empty()) dataDirs = "/usr/local/share:/usr/share";
  std::vector<std::string> directories{dataHome};
  for (const std::string& directory : SplitList(dataDirs)) directories.push_back(directory);
  for (const std::string& directory : directories) {
    std::ifstream file(directory + "/applications/" + id);
    if (!file) continue;
    std::stringstream text;
    text << file.rdbuf();
    return ParseDesktopEntry(text.str());
  }
  return std::nullopt;
}

// The application that the desktop opens plain text with, unless it needs
// a terminal or cannot be found.
std::optional<Command> DefaultTextEditor(const std::string& file) {
  std::optional<std::string> xdgMime = FindProgram("xdg-mime");
  if (!xdgMime) return std::nullopt;
  std::optional<std::string> answer = OutputOf({*xdgMime, "query", "default", "text/plain"});
  if (!answer) return std::nullopt;
  std::string id = answer->substr(0, answer->find('\n'));
  if (id.empty() || id.find('/') != std::string::npos) return std::nullopt;
  std::optional<DesktopEntry> entry = FindDesktopEntry(id);
  if (!entry || entry->terminal) return std::nullopt;
  Command command = ExecArguments(entry->exec, file);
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
