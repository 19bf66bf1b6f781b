// How soon Orca speaks what a key changed: kavo on examples/KAVO.BIR with
// Orca, speech-dispatcher and espeak-ng on buses of their own (the harness
// of the end-to-end tests), real keys from xdotool. For each press, the
// milliseconds from Orca's handling of the key to its first words about the
// change and to the last of them, from the stamps of Orca's debug log.
// Usage: speech_latency [PRESSES]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/program.h"
#include "tests/e2e/screen_reader.h"
#include "tests/e2e/x_session.h"
#include "tests/support/poll_until.h"

namespace {

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Press {
  std::string key;
  std::string last;  // what Orca says last of the change
};

// Presses the key `count` times, each once Orca has said all of the last;
// prints the medians.
bool Measure(e2e::XSession& session, const e2e::ScreenReader& reader, const std::string& window,
             const std::vector<Press>& presses, int count) {
  std::vector<double> first, last;
  for (int i = 0; i < count; ++i) {
    const Press& press = presses[static_cast<size_t>(i) % presses.size()];
    const size_t mark = reader.Spoken().size();
    const size_t keysBefore = e2e::KeyPresses(reader.Log()).size();
    session.Key(window, press.key);
    if (!reader.WaitForSpeech(mark, {press.last}, 10000)) {
      std::fprintf(stderr, "Orca said nothing of %s:\n%s", press.key.c_str(), reader.SpokenSince(mark).c_str());
      return false;
    }
    const std::string log = reader.Log();
    const std::vector<e2e::Utterance> keys = e2e::KeyPresses(log), spoken = e2e::SpokenLines(log);
    if (keys.size() <= keysBefore) return false;
    const double pressed = keys[keysBefore].seconds;
    double said = -1, done = -1;
    for (size_t j = mark; j < spoken.size(); ++j) {
      if (spoken[j].seconds < pressed) continue;
      if (said < 0) said = spoken[j].seconds;
      done = spoken[j].seconds;
      if (spoken[j].text.find(press.last) != std::string::npos) break;
    }
    first.push_back((said - pressed) * 1000);
    last.push_back((done - pressed) * 1000);
  }
  std::printf("%-6s key to first words %6.1f ms, to the last %6.1f ms (median of %d)\n", presses[0].key.c_str(),
              Median(first), Median(last), count);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 20;
  e2e::XSession session;
  e2e::ScreenReader reader(session);
  if (!reader.Start()) {
    std::fprintf(stderr, "Orca did not start\n");
    return 1;
  }
  std::map<std::string, std::string> env = e2e::ProgramEnvironment("2026-12-20 10:00:00");
  for (const auto& [name, value] : reader.Environment()) env[name] = value;
  const pid_t program = session.Launch({KAVO_PROGRAM, e2e::SampleFile()}, env);
  const std::string window = session.WaitForWindow(program);
  if (window.empty() || !reader.WaitForSpeech(0, {"森川 由美子", "2026年12月。"}, 20000)) {
    std::fprintf(stderr, "the program did not start:\n%s", reader.SpokenSince(0).c_str());
    return 1;
  }
  // Down and Up in turn stay among the first people of the middle list;
  // Right and Left step between two months. Each change ends with the
  // lower pair's words.
  const std::vector<Press> people = {{"Down", "下と中の相性"}, {"Up", "下の森川 翔太との相性"}};
  const std::vector<Press> months = {{"Right", "2027年1月。"}, {"Left", "2026年12月。"}};
  const bool ok = Measure(session, reader, window, people, count) && Measure(session, reader, window, months, count);
  return ok ? 0 : 1;
}
