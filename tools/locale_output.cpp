#include "tools/locale_output.h"

#include <iconv.h>
#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "tools/output_file.h"

namespace kavo::cli {
namespace {

struct Conversion {
  iconv_t converter = reinterpret_cast<iconv_t>(-1);
  int target = -1;  // the real standard output
  int source = -1;  // the pipe's end that the converter reads
  int error = 0;
  std::thread worker;
  Conversion() = default;
  Conversion(const Conversion&) = delete;
  Conversion& operator=(const Conversion&) = delete;
  // A command that ends by a usage error still has its text written.
  ~Conversion() { Finish(); }
  // Flushes standard output and waits until all of it is converted and
  // written.
  int Finish() {
    int flushError = std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : errno;
    if (!worker.joinable()) return flushError;
    // The converter reads until the last writer of the pipe is gone.
    dup2(target, STDOUT_FILENO);
    worker.join();
    close(source);
    iconv_close(converter);
    return flushError ? flushError : error;
  }
};

Conversion& Running() {
  static Conversion conversion;
  return conversion;
}

bool WritesText(const char* command, int argc, char** argv) {
  if (std::strcmp(command, "ics") == 0 || std::strcmp(command, "render") == 0 || std::strcmp(command, "sheet") == 0)
    return false;
  for (int i = 0; i < argc; ++i)
    if (std::strcmp(argv[i], "--json") == 0 || std::strcmp(argv[i], "--raw") == 0) return false;
  return true;
}

// The character set of the user's locale, "" when it is UTF-8 or plain
// ASCII or the locale cannot be had. Only LC_CTYPE is looked at, and put
// back: numbers stay as printf writes them in the C locale.
std::string LocaleCharacterSet() {
  std::string before = std::setlocale(LC_CTYPE, nullptr);
  std::string set = std::setlocale(LC_CTYPE, "") ? nl_langinfo(CODESET) : "";
  std::setlocale(LC_CTYPE, before.c_str());
  return set == "UTF-8" || set == "ANSI_X3.4-1968" ? "" : set;
}

// Converts what is pending; a character the set lacks becomes '?', an
// incomplete one at the end waits for the rest.
bool ConvertPending(Conversion& conversion, std::string& pending) {
  char* in = pending.data();
  size_t inLeft = pending.size();
  std::string out;
  while (inLeft > 0) {
    char chunk[1024];
    char* outPointer = chunk;
    size_t outLeft = sizeof chunk;
    size_t result = iconv(conversion.converter, &in, &inLeft, &outPointer, &outLeft);
    out.append(chunk, outPointer);
    if (result != static_cast<size_t>(-1) || errno == E2BIG) continue;
    if (errno == EINVAL) break;
    out += '?';
    size_t skip = 1;
    while (skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) ++skip;
    in += skip;
    inLeft -= skip;
  }
  pending.erase(0, pending.size() - inLeft);
  return WriteAll(conversion.target, out);
}

void Convert(Conversion& conversion) {
  std::string pending;
  char chunk[4096];
  for (ssize_t count; (count = read(conversion.source, chunk, sizeof chunk)) != 0;) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) break;
    pending.append(chunk, static_cast<size_t>(count));
    if (conversion.error == 0 && !ConvertPending(conversion, pending)) conversion.error = errno ? errno : EIO;
  }
}

}  // namespace

void StartLocaleOutput(const char* command, int argc, char** argv) {
  if (!WritesText(command, argc, argv)) return;
  std::string set = LocaleCharacterSet();
  if (set.empty()) return;
  Conversion& conversion = Running();
  conversion.converter = iconv_open(set.c_str(), "UTF-8");
  int ends[2];
  if (conversion.converter == reinterpret_cast<iconv_t>(-1) || pipe(ends) != 0) return;
  std::fflush(stdout);
  conversion.target = dup(STDOUT_FILENO);
  dup2(ends[1], STDOUT_FILENO);
  close(ends[1]);
  conversion.source = ends[0];
  conversion.worker = std::thread(Convert, std::ref(conversion));
}

int EndLocaleOutput() {
  int error = Running().Finish();
  // The close reports what a file system defers; a standard output that was
  // never open is no fault of a command that wrote nothing to it.
  if (error == 0 && close(STDOUT_FILENO) != 0 && errno != EBADF) error = errno;
  return error;
}

}  // namespace kavo::cli
