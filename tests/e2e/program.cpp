#include "tests/e2e/program.h"

#include <cstdlib>
#include <filesystem>

namespace e2e {

Program StartProgram(XSession& session, const std::vector<std::string>& arguments, const std::string& localDate,
                     const std::string& workingDirectory) {
  std::vector<std::string> argv = {KAVO_PROGRAM};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  Program program;
  program.pid = session.Launch(argv,
                               {{"LD_PRELOAD", "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"},
                                {"FAKETIME", "@" + localDate},
                                {"TZ", "Asia/Tokyo"},
                                {"LANG", "ja_JP.UTF-8"}},
                               workingDirectory);
  program.window = session.WaitForWindow(program.pid);
  return program;
}

std::string SampleFile() { return std::string(KAVO_SOURCE_DIR) + "/examples/KAVO.BIR"; }

std::string ScratchDirectory(const std::string& name) {
  std::filesystem::path directory = std::filesystem::temp_directory_path() / ("kavo-e2e-" + name);
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory);
  return directory.string();
}

}  // namespace e2e
