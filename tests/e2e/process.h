// Starting and stopping the programs of an end-to-end test: servers,
// compositors and the program under test, each in a process group of its
// own that goes when the test binary goes.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace e2e {

// The environment every program of a test starts from, set up in the test
// binary before any test runs: of the caller's variables only PATH, TMPDIR,
// the user's name, the terminal and the tests' own switches (GTEST_*, KAVO_*
// but KAVO_EDITOR) are kept, so that no QT_*, DBUS_*, XDG_*, LANG or LC_* of
// a desktop reaches them; HOME and the XDG base folders are fresh ones of
// this process, removed when it ends, and LANG is C.UTF-8. Returns the
// folder that holds them.
const std::string& HermeticRoot();

// Starts argv with extra environment variables, standard input and output
// on /dev/null (or output on stdoutFd), standard error too (or on
// stderrFd) unless KAVO_E2E_VERBOSE is set; returns the pid.
pid_t Spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
            const std::string& workingDirectory, int stdoutFd = -1, int stderrFd = -1);

// Ends the process group of pid: politely, then after a second for good.
void Stop(pid_t pid);

}  // namespace e2e
