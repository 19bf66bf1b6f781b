// Runs two programs alternately, many times, and compares them: the median
// wall time from start to exit and the peak resident memory of each.
//   measure RUNS PROGRAM_A [ARG] -- PROGRAM_B [ARG]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Sample {
  double milliseconds;
  long peakKilobytes;
};

Sample RunOnce(const std::vector<char*>& argv) {
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "measure: %s failed\n", argv[0]);
    std::exit(1);
  }
  return {elapsed, usage.ru_maxrss};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: measure RUNS PROGRAM [ARG] -- PROGRAM [ARG]\n");
    return 2;
  }
  int runs = std::atoi(argv[1]);
  std::vector<char*> programs[2];
  int which = 0;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) {
      which = 1;
      continue;
    }
    programs[which].push_back(argv[i]);
  }
  for (auto& program : programs) program.push_back(nullptr);
  std::vector<double> times[2];
  long peak[2] = {0, 0};
  for (int run = 0; run < runs; ++run) {
    for (int p = 0; p < 2; ++p) {
      Sample sample = RunOnce(programs[p]);
      times[p].push_back(sample.milliseconds);
      peak[p] = std::max(peak[p], sample.peakKilobytes);
    }
  }
  double median[2] = {Median(times[0]), Median(times[1])};
  for (int p = 0; p < 2; ++p)
    std::printf("%-60s start to first paint %7.1f ms   peak memory %7ld KB\n", programs[p][0], median[p], peak[p]);
  std::printf("ratio: start-up %.2f, memory %.2f\n", median[0] / median[1],
              static_cast<double>(peak[0]) / static_cast<double>(peak[1]));
  return 0;
}
