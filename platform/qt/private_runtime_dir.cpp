#include "qt/private_runtime_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace platform::qt {
namespace {

// What Qt asks of a runtime folder before it uses it.
bool QtAcceptsRuntimeDir(const char* path) {
  struct stat folder {};
  return path && path[0] == '/' && lstat(path, &folder) == 0 && S_ISDIR(folder.st_mode) && folder.st_uid == geteuid() &&
         (folder.st_mode & 07777) == 0700;
}

}  // namespace

PrivateRuntimeDir::PrivateRuntimeDir() {
  const char* session = std::getenv("XDG_RUNTIME_DIR");
  if (QtAcceptsRuntimeDir(session)) return;
  if (session) before_ = session;
  const char* temp = std::getenv("TMPDIR");
  std::string pattern = std::string(temp && *temp ? temp : "/tmp") + "/kavo-runtime-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkdtemp makes it 0700, which is what Qt asks of a runtime folder.
  if (!mkdtemp(name.data())) return;
  path_ = name.data();
  setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
}

PrivateRuntimeDir::~PrivateRuntimeDir() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
  if (before_)
    setenv("XDG_RUNTIME_DIR", before_->c_str(), 1);
  else
    unsetenv("XDG_RUNTIME_DIR");
}

void PrivateRuntimeDir::QtStarted() {
  if (!path_.empty()) rmdir(path_.c_str());
}

}  // namespace platform::qt
