// A runtime folder for an off-screen run. Qt wants the session's runtime
// folder (XDG_RUNTIME_DIR); where a session has none that Qt accepts, Qt
// makes one of its own in /tmp and warns on standard error. An off-screen
// run keeps nothing there, so it gets an empty private folder instead, and
// only while Qt starts: Qt looks at the folder once, when its application
// object is made, and the folder goes as soon as that is done, so that a
// run killed later leaves nothing behind.
#pragma once

#include <optional>
#include <string>

namespace platform::qt {

class PrivateRuntimeDir {
 public:
  // Makes the folder under $TMPDIR (or /tmp) and names it in
  // XDG_RUNTIME_DIR, unless that names a folder Qt accepts: an absolute
  // path of a folder of this user's with the mode 0700.
  PrivateRuntimeDir();
  // Removes the folder it made and puts the variable back.
  ~PrivateRuntimeDir();
  PrivateRuntimeDir(const PrivateRuntimeDir&) = delete;
  PrivateRuntimeDir& operator=(const PrivateRuntimeDir&) = delete;

  // Removes the folder once Qt's application object exists. The variable
  // keeps naming it: should Qt look again, it makes the folder anew, and
  // the destructor removes that.
  void QtStarted();

 private:
  std::string path_;                   // empty when the session has its own
  std::optional<std::string> before_;  // XDG_RUNTIME_DIR as it was
};

}  // namespace platform::qt
