/*
 * Spawn makes each child the leader of a new process group, which lets Stop signal the child and
 * its descendants together through the negative pid.
 */
#include "tests/e2e/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace e2e {

pid_t Spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
            const std::string& workingDirectory, int stdoutFd) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  setpgid(0, 0);
  // A test binary that crashes must not leave its X server and programs behind.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
  if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0) _exit(127);
  int devNull = open("/dev/null", O_RDWR);
  dup2(devNull, 0);
  dup2(stdoutFd >= 0 ? stdoutFd : devNull, 1);
  if (!getenv("KAVO_E2E_VERBOSE")) dup2(devNull, 2);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  // Reached only if execvp fails; _exit ends the forked copy without running the test binary's
  // exit handlers.
  _exit(127);
}

void Stop(pid_t pid) {
  // A failed fork makes Spawn return -1, and negating that or 0 would signal process 1 or the
  // caller's own group.
  if (pid <= 0) return;
  kill(-pid, SIGTERM);
  for (int i = 0; i < 50; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(-pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace e2e
