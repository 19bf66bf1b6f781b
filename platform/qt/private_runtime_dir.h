// A runtime folder for an off-screen run. Qt wants the session's runtime
// folder (XDG_RUNTIME_DIR); where a session has none, Qt makes one of its
// own in /tmp and warns on standard error. An off-screen run keeps nothing
// there, so it gets an empty private folder for its lifetime instead.
#pragma once

#include <string>

namespace platform::qt {

class PrivateRuntimeDir {
 public:
  // Makes the folder under $TMPDIR (or /tmp) and names it in
  // XDG_RUNTIME_DIR, unless that is set already.
  PrivateRuntimeDir();
  // Removes the folder it made and unsets the variable again.
  ~PrivateRuntimeDir();
  PrivateRuntimeDir(const PrivateRuntimeDir&) = delete;
  PrivateRuntimeDir& operator=(const PrivateRuntimeDir&) = delete;

 private:
  std::string path_;  // empty when the session has its own
};

}  // namespace platform::qt
