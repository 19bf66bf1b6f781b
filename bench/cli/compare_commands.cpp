// Runs commands side by side, interleaved, many times, and compares them
// with the first: the wall time from start to exit (median and the middle
// half of the runs) and the peak resident memory. Output goes to
// /dev/null; a command that fails stops the measurement.
//   compare_commands RUNS LABEL PROGRAM [ARG...] [-- LABEL PROGRAM [ARG...]]...
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program; RunOnce passes it on so that each command runs in
// the caller's own environment.
extern char** environ;

namespace {

// The argv pointers refer to main's own argument strings and end with a null, as posix_spawnp
// requires. The two result lists grow together, one entry a run.
struct Command {
  std::string label;
  std::vector<char*> argv;
  std::vector<double> milliseconds;
  std::vector<long> peakKilobytes;
};

void RunOnce(Command& command) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Opened in the child as its standard output; standard error stays connected, so a failing
  // command can still say why.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, command.argv[0], &actions, nullptr, command.argv.data(), environ) != 0) {
    std::fprintf(stderr, "compare_commands: cannot start %s\n", command.argv[0]);
    std::exit(1);
  }
  int status = 0;
  rusage usage{};
  // The usage wait4 returns is this child's alone, where RUSAGE_CHILDREN would give the largest
  // peak of all children so far.
  wait4(pid, &status, 0, &usage);
  auto elapsed = std::chrono::steady_clock::now() - start;
  posix_spawn_file_actions_destroy(&actions);
  // Death by a signal counts as failure too, since WIFEXITED is then false.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "compare_commands: %s failed\n", command.label.c_str());
    std::exit(1);
  }
  command.milliseconds.push_back(std::chrono::duration<double, std::milli>(elapsed).count());
  command.peakKilobytes.push_back(usage.ru_maxrss);
}

// Takes the nearest rank of a sorted copy: of 10 values, 0.25 gives position 2.25, so index 2, and
// 0.5 gives 4.5, rounded up to index 5. The list must not be empty, which RUNS of at least 1
// ensures.
template <typename T>
T Quantile(std::vector<T> values, double q) {
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(std::lround(q * static_cast<double>(values.size() - 1)))];
}

std::vector<Command> ReadCommands(int argc, char** argv) {
  std::vector<Command> commands(1);
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) {
      commands.emplace_back();
    } else if (commands.back().label.empty()) {
      commands.back().label = argv[i];
    } else {
      commands.back().argv.push_back(argv[i]);
    }
  }
  for (Command& command : commands) {
    if (command.argv.empty()) {
      std::fprintf(stderr, "usage: compare_commands RUNS LABEL PROGRAM [ARG...] [-- LABEL PROGRAM [ARG...]]...\n");
      std::exit(2);
    }
    // Added only after the test for emptiness, which a lone null would otherwise pass.
    command.argv.push_back(nullptr);
  }
  return commands;
}

}  // namespace

int main(int argc, char** argv) {
  // atoi gives 0 for text that is no number, so that is refused here as well.
  int runs = argc > 1 ? std::atoi(argv[1]) : 0;
  if (runs < 1) {
    std::fprintf(stderr, "compare_commands: RUNS must be a positive number\n");
    return 2;
  }
  std::vector<Command> commands = ReadCommands(argc, argv);
  for (Command& command : commands) RunOnce(command);  // warm the caches
  // The warm-up runs are measured like the others and must be dropped before the real rounds.
  for (Command& command : commands) command.milliseconds.clear(), command.peakKilobytes.clear();
  for (int run = 0; run < runs; ++run)
    for (Command& command : commands) RunOnce(command);
  double reference = Quantile(commands[0].milliseconds, 0.5);
  std::printf("%-28s %9s %19s %10s %8s\n", "", "median", "middle half", "peak RSS", "ratio");
  for (const Command& command : commands) {
    double median = Quantile(command.milliseconds, 0.5);
    // The ratio is above 1 for a command slower than the first: 30 ms against 20 ms prints 1.50x.
    std::printf("%-28s %6.2f ms %6.2f - %6.2f ms %7.1f MB %7.2fx\n", command.label.c_str(), median,
                Quantile(command.milliseconds, 0.25), Quantile(command.milliseconds, 0.75),
                static_cast<double>(Quantile(command.peakKilobytes, 0.5)) / 1024.0, median / reference);
  }
  return 0;
}
