/*
 * Recognises two informational options by exact comparison and prints their answer, leaving the
 * caller to exit or go on.
 */
#include "information_options.h"

#include <cstdio>
#include <cstring>

namespace platform::qt {

bool AnswerInformationOption(int argc, char** argv) {
  // A second argument rules the options out: "--help me" returns false and is taken as a path.
  if (argc != 2) return false;
  if (std::strcmp(argv[1], "--version") == 0) {
    std::printf("kavo %s\n", KAVO_VERSION);
    return true;
  }
  if (std::strcmp(argv[1], "--help") != 0) return false;
  std::printf(
      "usage: kavo [FILE]\n"
      "Shows the biorhythms of the people in the birthday file FILE, or of\n"
      "KAVO.BIR in the current directory; everything after the program's name\n"
      "is one path. Sample files are in /usr/share/doc/kavo/examples/.\n"
      "  --help     print this and exit\n"
      "  --version  print the version and exit\n");
  return true;
}

}  // namespace platform::qt
