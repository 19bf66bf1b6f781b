/*
 * Finds the drawing helper from the running program's own path and replaces the process with it.
 * The helper gets the command's name as argv[1], followed by the arguments, the layout that
 * RunCommandLine expects.
 */
#include "tools/draw_helper.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace kavo::cli {
namespace {

constexpr char kHelperName[] = "kavo-cli-draw";

// The folder of the running program, with its trailing slash.
std::string ProgramFolder() {
  char path[4096];
  // readlink adds no NUL, so the string below is built from the returned length.
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return "";
  std::string folder(path, static_cast<size_t>(length));
  return folder.substr(0, folder.rfind('/') + 1);
}

}  // namespace

std::string DrawHelperPath() {
  std::string folder = ProgramFolder();
  if (folder.empty()) return "";
  // The helper beside the program wins over the installed one when both can be executed.
  for (const std::string& candidate : {folder + kHelperName, folder + KAVO_DRAW_HELPER_FROM_BIN})
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  return "";
}

int RunInDrawHelper(const char* command, int argc, char** argv) {
  std::string helper = DrawHelperPath();
  if (helper.empty()) {
    std::fprintf(stderr, "kavo-cli: %s: the drawing helper %s is not installed beside kavo-cli\n", command,
                 kHelperName);
    return 1;
  }
  std::vector<char*> arguments{helper.data(), const_cast<char*>(command)};
  arguments.insert(arguments.end(), argv, argv + argc);
  // execv finds the end of the list by this null pointer.
  arguments.push_back(nullptr);
  // Text still in the stdio buffer would be lost when execv replaces the process.
  std::fflush(stdout);
  execv(helper.c_str(), arguments.data());
  std::fprintf(stderr, "kavo-cli: %s: cannot start %s: %s\n", command, helper.c_str(), std::strerror(errno));
  return 1;
}

}  // namespace kavo::cli
