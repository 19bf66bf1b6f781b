/*
 * Shows notifications by running notify-send once for each and waiting for it to end before the
 * next starts. SessionBusAddress finds the bus, and ShowNotifications puts that address into one
 * environment that every run shares. RunNotifySend reads the program's standard error through a
 * pipe, and Failure makes one line of it. An empty string means success on the way back up, so the
 * first text that is not empty ends the loop.
 */
#include "tools/desktop_notification.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace kavo::cli {
namespace {

constexpr char kNotifySend[] = "notify-send";

// The environment of this process with the bus address set, so that the
// started program connects to that bus and never launches one.
std::vector<std::string> EnvironmentWithBus(const std::string& busAddress) {
  // The equals sign belongs to the compared prefix, so a variable whose name merely starts the
  // same is kept. An inherited address is dropped, which leaves the given one as the only one.
  const std::string name = "DBUS_SESSION_BUS_ADDRESS=";
  std::vector<std::string> environment{name + busAddress};
  for (char** variable = environ; *variable; ++variable)
    if (std::strncmp(*variable, name.c_str(), name.size()) != 0) environment.emplace_back(*variable);
  return environment;
}

// The pointers lead into the strings themselves, so the vector must outlive them and stay
// unchanged while they are used. The null pointer at the end marks the end of the list for
// posix_spawnp.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::string ReadToEnd(int file) {
  std::string text;
  char chunk[512];
  // A count of 0 is the end of the file. A read interrupted by a signal is tried again; another
  // error ends the loop with the text read so far.
  for (ssize_t count; (count = read(file, chunk, sizeof chunk)) != 0;) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) break;
    text.append(chunk, static_cast<size_t>(count));
  }
  return text;
}

// Why notify-send did not show it, from what it wrote on standard error.
std::string Failure(const std::string& said, int status) {
  if (said.find("ServiceUnknown") != std::string::npos || said.find("NameHasNoOwner") != std::string::npos)
    return "no notification service on the session bus (org.freedesktop.Notifications)";
  // Without a line break, find gives npos and substr takes the whole text.
  std::string line = said.substr(0, said.find('\n'));
  if (line.empty()) return std::string(kNotifySend) + " ended with status " + std::to_string(status);
  return std::string(kNotifySend) + ": " + line;
}

// Runs notify-send with its standard error read back: empty once it ended
// well, else why not.
std::string RunNotifySend(std::vector<std::string> arguments, std::vector<std::string>& environment) {
  int errors[2];
  // O_CLOEXEC keeps both ends of the pipe out of the started program, except for the copy that the
  // dup2 action makes as its standard error.
  if (pipe2(errors, O_CLOEXEC) != 0) return std::string("cannot start notify-send: ") + std::strerror(errno);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
  std::vector<char*> argv = Pointers(arguments);
  std::vector<char*> envp = Pointers(environment);
  pid_t child = 0;
  int error = posix_spawnp(&child, kNotifySend, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // This process must give up its writing end before it reads, or ReadToEnd would wait forever for
  // an end of file.
  close(errors[1]);
  if (error != 0) {
    close(errors[0]);
    return std::string("cannot start notify-send (Debian's libnotify-bin): ") + std::strerror(error);
  }
  // The pipe is read to its end before the wait: a child blocked on a full pipe would never exit
  // if this process were already waiting for it.
  std::string said = ReadToEnd(errors[0]);
  close(errors[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
  // A child ended by a signal is reported as shells do it, so signal 9 gives 137.
  return Failure(said, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

// A path as a D-Bus address writes it: bytes other than letters, digits
// and "-_/.\\*" as %XX.
std::string AddressEscaped(const std::string& path) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  // The bytes are taken as unsigned, so that c >> 4 is an index from 0 to 15 for bytes above 127
  // too. A space, 0x20, becomes %20.
  for (unsigned char c : path) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || std::strchr("-_/.\\*", c))
      out += static_cast<char>(c);
    else
      out += std::string("%") + kHex[c >> 4] + kHex[c & 15];
  }
  return out;
}

}  // namespace

std::string MarkupEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

std::string SessionBusAddress() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // A variable that is set but empty counts as not set, here and for XDG_RUNTIME_DIR.
  if (address && *address) return address;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return "";
  std::string socket = std::string(runtime) + "/bus";
  struct stat info {};
  if (stat(socket.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) return "";
  return "unix:path=" + AddressEscaped(socket);
}

std::string ShowNotifications(const std::vector<Notification>& notifications, const NotificationSource& source,
                              const std::string& busAddress) {
  std::vector<std::string> environment = EnvironmentWithBus(busAddress);
  for (const Notification& notification : notifications) {
    // "--" keeps a summary or body that starts with a dash from reading as
    // an option.
    std::string failure =
        RunNotifySend({kNotifySend, std::string("--app-name=") + source.appName, std::string("--icon=") + source.icon,
                       std::string("--hint=string:desktop-entry:") + source.desktopEntry, "--", notification.summary,
                       notification.body},
                      environment);
    if (!failure.empty()) return failure;
  }
  return "";
}

}  // namespace kavo::cli
