// Reading files: regular files only, read-only, never blocking on open.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

#include "win16/kernel.h"
#include "win16/native_text.h"

namespace {

// Only descriptors that _lopen gave out are read or closed.
std::set<int>& OpenFiles() {
  static std::set<int> files;
  return files;
}

bool IsOpenFile(HFILE file) { return OpenFiles().count(file) != 0; }

}  // namespace

HFILE _lopen(LPCSTR path, int mode) {
  if (!path || (mode & 0x3) != OF_READ) return HFILE_ERROR;
  std::string native = platform::NativePathOf(path);
  // O_NONBLOCK keeps the open of a FIFO without writer from waiting; the
  // type check then turns away everything but a regular file.
  int fd = open(native.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return HFILE_ERROR;
  struct stat status;
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(fd);
    return HFILE_ERROR;
  }
  OpenFiles().insert(fd);
  return fd;
}

UINT _lread(HFILE file, void* buffer, UINT count) {
  constexpr UINT kError = static_cast<UINT>(HFILE_ERROR);
  if (!IsOpenFile(file) || (!buffer && count > 0)) return kError;
  UINT done = 0;
  while (done < count) {
    ssize_t got = read(file, static_cast<char*>(buffer) + done, count - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return done > 0 ? done : kError;
    if (got == 0) break;
    done += static_cast<UINT>(got);
  }
  return done;
}

LONG _llseek(HFILE file, LONG offset, int origin) {
  constexpr int kOrigins[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  if (!IsOpenFile(file) || origin < 0 || origin > 2) return HFILE_ERROR;
  off_t position = lseek(file, offset, kOrigins[origin]);
  if (position < 0 || position > INT32_MAX) return HFILE_ERROR;
  return static_cast<LONG>(position);
}

HFILE _lclose(HFILE file) {
  if (!IsOpenFile(file)) return HFILE_ERROR;
  OpenFiles().erase(file);
  return close(file) == 0 ? 0 : HFILE_ERROR;
}
