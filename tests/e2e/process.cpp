/*
 * Gives the test process an environment and folder tree of its own, then starts programs in it and
 * ends them. A static HermeticEnvironment strips and refills this process's own variables, so
 * children forked by Spawn inherit the result and lay their extra variables on top. Spawn puts
 * each child in a process group numbered like its pid, and Stop relies on that to signal the group
 * from the pid alone.
 */
#include "tests/e2e/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

extern char** environ;

namespace e2e {
namespace {

bool Kept(const std::string& name) {
  for (const char* kept : {"PATH", "TMPDIR", "USER", "LOGNAME", "SHELL", "TERM"})
    if (name == kept) return true;
  return name.starts_with("GTEST_") || (name.starts_with("KAVO_") && name != "KAVO_EDITOR");
}

class HermeticEnvironment {
 public:
  HermeticEnvironment() {
    std::vector<std::string> dropped;
    for (char** entry = environ; *entry; ++entry) {
      const std::string name(*entry, std::string(*entry).find('='));
      if (!Kept(name)) dropped.push_back(name);
    }
    // Names are gathered first and dropped here because unsetenv shifts the entries of environ,
    // which would upset the walk above.
    for (const std::string& name : dropped) unsetenv(name.c_str());
    std::string pattern = std::filesystem::temp_directory_path() / ("kavo-e2e-" + std::to_string(getpid()) + "-XXXXXX");
    // mkdtemp fills in the X's in place, so pattern holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    root_ = pattern;
    const std::filesystem::path home = root_ / "home";
    const std::pair<const char*, std::filesystem::path> folders[] = {{"HOME", home},
                                                                     {"XDG_CONFIG_HOME", home / ".config"},
                                                                     {"XDG_CACHE_HOME", home / ".cache"},
                                                                     {"XDG_DATA_HOME", home / ".local/share"},
                                                                     {"XDG_STATE_HOME", home / ".local/state"},
                                                                     {"XDG_RUNTIME_DIR", root_ / "runtime"}};
    for (const auto& [name, folder] : folders) {
      std::filesystem::create_directories(folder);
      setenv(name, folder.c_str(), 1);
    }
    // The XDG base directory specification wants the runtime folder open to its owner alone.
    std::filesystem::permissions(root_ / "runtime", std::filesystem::perms::owner_all);
    setenv("LANG", "C.UTF-8", 1);
    rootName_ = root_.string();
  }
  ~HermeticEnvironment() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  HermeticEnvironment(const HermeticEnvironment&) = delete;
  HermeticEnvironment& operator=(const HermeticEnvironment&) = delete;
  const std::string& Root() const { return rootName_; }

 private:
  std::filesystem::path root_;
  std::string rootName_;
};

// Made before main, so that nothing a test starts sees the caller's
// environment.
const HermeticEnvironment& Hermetic() {
  // Built on the first call, so HermeticRoot also works from another file's static initialiser
  // that runs earlier than the constant below.
  static const HermeticEnvironment environment;
  return environment;
}
[[maybe_unused]] const bool kHermeticFromTheStart = (Hermetic(), true);

}  // namespace

const std::string& HermeticRoot() { return Hermetic().Root(); }

pid_t Spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
            const std::string& workingDirectory, int stdoutFd, int stderrFd) {
  pid_t pid = fork();
  // The parent leaves here, also with -1 when fork failed; Stop ignores such a pid.
  if (pid != 0) return pid;
  setpgid(0, 0);
  // A test binary that crashes must not leave its X server and programs behind.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
  if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0) _exit(127);
  int devNull = open("/dev/null", O_RDWR);
  dup2(devNull, 0);
  dup2(stdoutFd >= 0 ? stdoutFd : devNull, 1);
  // Read after env is applied, so a caller can also set the switch for one program.
  if (!getenv("KAVO_E2E_VERBOSE")) dup2(stderrFd >= 0 ? stderrFd : devNull, 2);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  // Reached only when execvp failed. _exit skips static destructors, which in this forked copy
  // would delete the parent's folders.
  _exit(127);
}

void Stop(pid_t pid) {
  // Negating these would hit the wrong target: 0 signals the caller's own group, and -1 becomes
  // process 1.
  if (pid <= 0) return;
  kill(-pid, SIGTERM);
  // 50 rounds of 20 ms make the second of grace; waitpid also reaps the child, so no zombie stays.
  for (int i = 0; i < 50; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(-pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace e2e
