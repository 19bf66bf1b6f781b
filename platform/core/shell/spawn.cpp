// Starting programs with fork and exec, never through a shell.
#include "core/shell/spawn.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace platform {
namespace {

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

// What comes down the pipe until its writers close it; nothing when that
// takes longer than the time.
std::optional<std::string> ReadUntilEnd(int pipe, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string text;
  char chunk[512];
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd waiting{pipe, POLLIN, 0};
    int ready = left.count() > 0 ? poll(&waiting, 1, static_cast<int>(left.count())) : 0;
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    ssize_t count = read(pipe, chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return text;
    text.append(chunk, static_cast<size_t>(count));
  }
}

int desktopAnswerTimeMs = 2000;

}  // namespace

int DesktopAnswerTimeMs() { return desktopAnswerTimeMs; }

void SetDesktopAnswerTimeMs(int timeoutMs) { desktopAnswerTimeMs = timeoutMs; }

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

std::optional<std::string> OutputOf(Command command, int timeoutMs) {
  std::vector<char*> argv = ArgumentPointers(command);
  Pipe errors, output;
  if (errors.write < 0 || output.write < 0) return std::nullopt;
  pid_t child = fork();
  if (child == 0) {
    setpgid(0, 0);
    BecomeProgram(argv.data(), -1, output.write, errors.write);
  }
  output.CloseWrite();
  errors.CloseWrite();
  if (child < 0) return std::nullopt;
  std::optional<std::string> text = ReadUntilEnd(output.read, timeoutMs);
  if (!text) kill(-child, SIGKILL);
  Reap(child);
  if (ReadStartError(errors.read) != 0) return std::nullopt;
  return text;
}

}  // namespace platform
