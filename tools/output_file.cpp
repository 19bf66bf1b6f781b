#include "tools/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "tools/cli_support.h"
#include "tools/terminal_text.h"

namespace kavo::cli {
namespace {

// Links followed from the output's name before it counts as a loop, as the
// kernel counts them.
constexpr int kMostLinks = 40;

void SayCannotWrite(const OutputTarget& target, const std::string& reason) {
  std::fprintf(stderr, "kavo-cli: %s: cannot write %s: %s\n", target.command.c_str(), VisibleText(target.path).c_str(),
               reason.c_str());
}

// The name that the links of the path's last part lead to, so that a link
// stays a link and its file is replaced. A link to a missing name leads to
// that name.
std::string LinkTarget(const std::string& path) {
  std::filesystem::path name = path;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    std::error_code notALink;
    std::filesystem::path next = std::filesystem::read_symlink(name, notALink);
    if (notALink) break;
    name = next.is_absolute() ? next : name.parent_path() / next;
  }
  return name.string();
}

std::string FolderOf(const std::string& file) {
  std::string folder = std::filesystem::path(file).parent_path().string();
  return folder.empty() ? "." : folder;
}

const char* KindThatTakesNoFile(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISSOCK(mode)) return "it is a socket";
  if (S_ISBLK(mode)) return "it is a block device";
  return nullptr;
}

void RefuseAnInput(const std::string& command, const std::string& path, const struct stat& output,
                   const std::vector<std::string>& inputs) {
  for (const std::string& input : inputs) {
    struct stat read {};
    if (stat(input.c_str(), &read) == 0 && read.st_dev == output.st_dev && read.st_ino == output.st_ino)
      throw UsageError(command + ": the output " + VisibleText(path) + " is the birthday file " + VisibleText(input));
  }
}

// The temporary file being written, for a signal that ends the run.
const char* volatile pendingTemporary = nullptr;

void RemoveTemporaryAndStop(int signalNumber) {
  if (const char* name = pendingTemporary) unlink(name);
  std::signal(signalNumber, SIG_DFL);
  std::raise(signalNumber);
}

// While a temporary file exists: the signals that end a run remove it
// first, and a write past the file size limit fails instead of killing.
class TemporaryFileSignals {
 public:
  TemporaryFileSignals() {
    struct sigaction remove {};
    remove.sa_handler = RemoveTemporaryAndStop;
    sigemptyset(&remove.sa_mask);
    for (size_t i = 0; i < std::size(kEnding); ++i) {
      sigaction(kEnding[i], nullptr, &saved_[i]);
      // A signal the caller ignores (nohup) stays ignored.
      if (saved_[i].sa_handler == SIG_DFL) sigaction(kEnding[i], &remove, nullptr);
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &savedSizeLimit_);
  }
  ~TemporaryFileSignals() {
    pendingTemporary = nullptr;
    for (size_t i = 0; i < std::size(kEnding); ++i) sigaction(kEnding[i], &saved_[i], nullptr);
    sigaction(SIGXFSZ, &savedSizeLimit_, nullptr);
  }
  TemporaryFileSignals(const TemporaryFileSignals&) = delete;
  TemporaryFileSignals& operator=(const TemporaryFileSignals&) = delete;

  // mkstemp with the ending signals held back until the name is known
  // to the handler.
  int Make(std::string& name) {
    sigset_t ending, before;
    sigemptyset(&ending);
    for (int signalNumber : kEnding) sigaddset(&ending, signalNumber);
    sigprocmask(SIG_BLOCK, &ending, &before);
    int file = mkstemp(name.data());
    if (file >= 0) pendingTemporary = name.c_str();
    int error = errno;
    sigprocmask(SIG_SETMASK, &before, nullptr);
    errno = error;
    return file;
  }

 private:
  static constexpr int kEnding[] = {SIGINT, SIGTERM, SIGHUP};
  struct sigaction saved_[std::size(kEnding)]{};
  struct sigaction savedSizeLimit_ {};
};

unsigned NewFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool ReplaceWhole(const OutputTarget& target, std::string_view bytes) {
  std::filesystem::path destination = target.destination;
  std::string temporary = (std::filesystem::path(FolderOf(target.destination)) /
                           ("." + destination.filename().string().substr(0, 200) + ".XXXXXX"))
                              .string();
  TemporaryFileSignals signals;
  int file = signals.Make(temporary);
  if (file < 0) {
    SayCannotWrite(target, std::strerror(errno));
    return false;
  }
  int error = 0;
  // EINVAL from fsync: the file system has no sync to offer, and the bytes
  // are written all the same.
  if (fchmod(file, target.mode) != 0 || !WriteAll(file, bytes) || (fsync(file) != 0 && errno != EINVAL)) error = errno;
  if (close(file) != 0 && !error) error = errno;
  if (!error && rename(temporary.c_str(), target.destination.c_str()) != 0) error = errno;
  if (!error) return true;
  unlink(temporary.c_str());
  SayCannotWrite(target, std::strerror(error));
  return false;
}

bool WriteStraight(const OutputTarget& target, std::string_view bytes) {
  bool standardOutput = target.destination.empty();
  int file = standardOutput ? STDOUT_FILENO : open(target.destination.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  int error = file < 0 || !WriteAll(file, bytes) ? errno : 0;
  // Standard output is closed, and the close checked, when the command ends.
  if (file >= 0 && !standardOutput && close(file) != 0 && !error) error = errno;
  if (error) SayCannotWrite(target, std::strerror(error));
  return !error;
}

}  // namespace

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    if (written == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

std::optional<OutputTarget> CheckOutput(const std::string& command, const std::string& path,
                                        const std::vector<std::string>& inputs) {
  OutputTarget target{command, path, path == "-" ? "" : path};
  struct stat named {};
  bool exists = path == "-" ? fstat(STDOUT_FILENO, &named) == 0 : stat(path.c_str(), &named) == 0;
  int error = errno;
  if (exists) RefuseAnInput(command, path, named, inputs);
  if (path == "-" || (exists && (S_ISCHR(named.st_mode) || S_ISFIFO(named.st_mode)))) return target;
  if (exists && KindThatTakesNoFile(named.st_mode)) {
    SayCannotWrite(target, KindThatTakesNoFile(named.st_mode));
    return std::nullopt;
  }
  if (!exists && error != ENOENT) {
    SayCannotWrite(target, std::strerror(error));
    return std::nullopt;
  }
  target.destination = LinkTarget(path);
  target.replacedWhole = true;
  target.mode = exists ? named.st_mode & 0777 : NewFileMode();
  struct stat folder {};
  int folderError = stat(FolderOf(target.destination).c_str(), &folder) != 0 ? errno
                    : S_ISDIR(folder.st_mode)                                ? 0
                                                                             : ENOTDIR;
  if (folderError) {
    SayCannotWrite(target, std::strerror(folderError));
    return std::nullopt;
  }
  return target;
}

bool WriteOutput(const OutputTarget& target, std::string_view bytes) {
  return target.replacedWhole ? ReplaceWhole(target, bytes) : WriteStraight(target, bytes);
}

}  // namespace kavo::cli
