// Two things many tests do: read a whole file, and run a shell command line
// and keep what it prints. Header-only, so that every test program can use
// it, and free of <filesystem> and <chrono>, which the tests compiled for
// Shift-JIS literals cannot include with g++ 12 (a std::filesystem::path
// passes as its string).
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace kavo::test {

// The file's bytes; "" when it cannot be read.
inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct CommandOutput {
  int status;       // the exit status; -1 when the command did not run or a signal ended it
  std::string out;  // what it wrote to standard output
};

// Runs the command line through the shell; redirections in it choose what
// reaches the pipe (2>&1 >/dev/null keeps standard error).
inline CommandOutput RunCommand(const std::string& command) {
  CommandOutput result{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  for (size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, count);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace kavo::test
