// A real screen reader for end-to-end tests: Debian's Orca with
// speech-dispatcher and espeak-ng (sound to libao's null driver), on a
// session bus, an accessibility bus, a home and XDG folders of the test's
// own, in a Japanese locale built for the test. What Orca says is read from
// the speech lines of its debug log.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

#include "tests/e2e/x_session.h"

namespace e2e {

struct Utterance {
  double seconds = 0;  // of the day, as Orca's log stamps it
  std::string text;
};

// The lines of an Orca debug log that it spoke, in order.
std::vector<Utterance> SpokenLines(const std::string& log);
// The stamps of the key presses Orca saw, with the key's name.
std::vector<Utterance> KeyPresses(const std::string& log);

class ScreenReader {
 public:
  // Starts the session bus and the speech server; Orca comes with Start.
  explicit ScreenReader(XSession& session);
  ~ScreenReader();
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;

  // What a program needs to talk to this reader's buses, in its locale.
  std::map<std::string, std::string> Environment() const;
  // Starts Orca and waits until it has said that it is on; false if not.
  bool Start();

  // Everything Orca has said so far.
  std::vector<Utterance> Spoken() const;
  std::vector<std::string> SpokenTexts() const;
  std::string Log() const;
  // Waits until Orca has said, after the first `from` lines, a line
  // containing each of the parts in order; false on timeout.
  bool WaitForSpeech(size_t from, const std::vector<std::string>& parts, int timeoutMs = 10000) const;
  // What Orca said after the first `from` lines, one line each.
  std::string SpokenSince(size_t from) const;

 private:
  XSession& session_;
  std::string directory_, bus_, log_;
  pid_t busDaemon_ = 0, speechServer_ = 0, orca_ = 0;
};

}  // namespace e2e
