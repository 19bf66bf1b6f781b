// Starting and stopping the programs of an end-to-end test: servers,
// compositors and the program under test, each in a process group of its
// own that goes when the test binary goes.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace e2e {

// Starts argv with extra environment variables, standard input and output
// on /dev/null (or output on stdoutFd), standard error too unless
// KAVO_E2E_VERBOSE is set; returns the pid.
pid_t Spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
            const std::string& workingDirectory, int stdoutFd = -1);

// Ends the process group of pid: politely, then after a second for good.
void Stop(pid_t pid);

}  // namespace e2e
