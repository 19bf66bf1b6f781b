/*
 * Gives the program its current time and the modification times of files. A pinned time other than
 * 0 replaces the system clock, but not file times.
 */
#include "win16/clock.h"

#include <sys/stat.h>

#include "win16/native_text.h"

namespace {

std::time_t pinnedTime = 0;

}  // namespace

std::time_t CurrentTime() { return pinnedTime ? pinnedTime : std::time(nullptr); }

DWORD FileModificationTime(LPCSTR path) {
  struct stat status;
  if (!path || stat(platform::NativePathOf(path).c_str(), &status) != 0) return 0;
  return static_cast<DWORD>(status.st_mtime);
}

namespace platform {

void PinCurrentTime(std::time_t pinned) { pinnedTime = pinned; }

}  // namespace platform
