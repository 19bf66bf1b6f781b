/*
 * Sets up a temporary folder on construction and undoes it on destruction; path_ stays empty
 * unless the folder was made, which tells the destructor to leave the environment alone.
 */
#include "qt/private_runtime_dir.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace platform::qt {

PrivateRuntimeDir::PrivateRuntimeDir() {
  if (std::getenv("XDG_RUNTIME_DIR")) return;
  const char* temp = std::getenv("TMPDIR");
  std::string pattern = std::string(temp && *temp ? temp : "/tmp") + "/kavo-runtime-XXXXXX";
  // mkdtemp writes the final name over the X's, so it needs a writable copy.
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
  unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace platform::qt
