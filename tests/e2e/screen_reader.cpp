/*
 * Runs Orca against a private bus and speech server, and learns what it says by parsing the debug
 * log it writes. The constructor prepares the folders and starts the bus and the speech server,
 * Start adds Orca on top of them, and the destructor stops the three in the opposite order. The
 * queries keep no position of their own: each reads the whole log again, so a caller notes how
 * many lines were spoken before an action and passes that count back in.
 */
#include "tests/e2e/screen_reader.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "tests/e2e/process.h"
#include "tests/e2e/program.h"
#include "tests/support/poll_until.h"

namespace e2e {
namespace {

const std::string kOrcaRun = std::string(KAVO_SOURCE_DIR) + "/tests/e2e/orca_run.py";

// The Japanese locale, built once per test binary into a folder of its own:
// the system need not have generated it.
std::string JapaneseLocales() {
  static std::once_flag once;
  static std::string folder;
  std::call_once(once, [] {
    folder = ScratchDirectory("locales");
    const std::string command = "localedef -i ja_JP -f UTF-8 '" + folder + "/ja_JP.UTF-8' >/dev/null 2>&1";
    // A failed localedef leaves the name empty for the rest of the run, and Environment then sets
    // no LOCPATH.
    if (std::system(command.c_str()) != 0) folder.clear();
  });
  return folder;
}

void WriteFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path) << text;
}

// stat succeeds for sockets too, and sockets are what the constructor waits for.
bool Exists(const std::string& path) {
  struct stat ignored {};
  return stat(path.c_str(), &ignored) == 0;
}

// "HH:MM:SS.ffffff - " at the start of a line, as seconds of the day.
bool Stamp(const std::string& line, double* seconds) {
  int hours = 0, minutes = 0;
  double rest = 0;
  // The time takes 15 characters and the separator three, hence 18. "10:02:03.500000 - " gives
  // 36000 + 120 + 3.5 = 36123.5. When this returns false, the caller's value is untouched.
  if (line.size() < 18 || line.compare(15, 3, " - ") != 0) return false;
  if (std::sscanf(line.c_str(), "%2d:%2d:%lf", &hours, &minutes, &rest) != 3) return false;
  *seconds = hours * 3600.0 + minutes * 60.0 + rest;
  return true;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

std::vector<Utterance> SpokenLines(const std::string& log) {
  // SPEECH OUTPUT: 'text'{voice}, or with " voice=NAME" before the voice.
  const std::string marker = "SPEECH OUTPUT: '";
  std::vector<Utterance> spoken;
  for (const std::string& line : Lines(log)) {
    Utterance utterance;
    const size_t at = line.find(marker);
    if (at == std::string::npos || !Stamp(line, &utterance.seconds)) continue;
    const size_t begin = at + marker.size();
    // Searching from the right lets the text hold quotes itself: it ends at the last quote that
    // has a brace after it.
    size_t end = line.rfind("'{");
    // With a voice name the closing quote has no brace after it, so this mark ends the text
    // instead. A match before begin would lie outside the text and is passed over.
    if (const size_t voice = line.rfind("' voice="); voice != std::string::npos && voice >= begin) end = voice;
    // Without a closing mark the rest of the line is the text. The same goes for a match on the
    // opening quote, when the text itself starts with a brace. An empty text still makes an
    // utterance and counts in the indexes.
    if (end == std::string::npos || end < begin) end = line.size();
    utterance.text = line.substr(begin, end - begin);
    spoken.push_back(utterance);
  }
  return spoken;
}

std::vector<Utterance> KeyPresses(const std::string& log) {
  // vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: 'NAME' (CODE) vvvvv, then the
  // first stamped line of Orca's handling.
  const std::string marker = "PROCESS ATSPI_KEY_PRESSED_EVENT: '";
  std::vector<Utterance> presses;
  std::string pending;
  bool waiting = false;
  for (const std::string& line : Lines(log)) {
    // The name is held until a stamped line supplies the time. A second header before that
    // replaces the first name, and a header with no stamped line after it yields nothing.
    if (const size_t at = line.find(marker); at != std::string::npos && line.starts_with("vvvvv")) {
      const size_t begin = at + marker.size();
      pending = line.substr(begin, line.find('\'', begin) - begin);
      waiting = true;
      continue;
    }
    double seconds = 0;
    if (waiting && Stamp(line, &seconds)) {
      presses.push_back({seconds, pending});
      waiting = false;
    }
  }
  return presses;
}

ScreenReader::ScreenReader(XSession& session) : session_(session) {
  directory_ = ScratchDirectory("screen-reader");
  for (const char* folder : {"home", "run", "config", "data", "cache", "speech", "prefs"})
    std::filesystem::create_directories(directory_ + "/" + folder);
  // The buses and the speech server keep their sockets here, for the user alone.
  std::filesystem::permissions(directory_ + "/run", std::filesystem::perms::owner_all);
  bus_ = "unix:path=" + directory_ + "/run/bus";
  log_ = directory_ + "/orca.log";
  // No sound device: espeak-ng speaks into libao's null driver.
  WriteFile(directory_ + "/home/.libao", "default_driver=null\n");
  WriteFile(directory_ + "/speech/speechd.conf",
            "AudioOutputMethod \"libao\"\n"
            "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
            "DefaultModule espeak-ng\n"
            "DefaultLanguage \"ja\"\n");
  WriteFile(directory_ + "/speech/modules/espeak-ng.conf", "");
  std::map<std::string, std::string> env = Environment();
  env["DISPLAY"] = session_.Display();
  // With --nofork the pid returned stays that of the daemon, so the destructor can stop it.
  busDaemon_ = Spawn({"dbus-daemon", "--session", "--nofork", "--address=" + bus_}, env, "");
  // A timeout of 0 keeps the server up while no client is connected, as before Start. The default
  // socket path lies under XDG_RUNTIME_DIR, where the wait below looks.
  speechServer_ =
      Spawn({"speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", directory_ + "/speech",
             "--communication-method", "unix_socket", "--socket-path", "default", "--log-dir", directory_ + "/speech"},
            env, "");
  // Clients can connect once both sockets exist. Running out of time raises no error here.
  kavo::test::PollUntil(
      [&] { return Exists(directory_ + "/run/bus") && Exists(directory_ + "/run/speech-dispatcher/speechd.sock"); },
      10000);
}

// Orca uses the other two, so it goes first. The log is printed after the stops, so that it
// includes Orca's last lines.
ScreenReader::~ScreenReader() {
  Stop(orca_);
  Stop(speechServer_);
  Stop(busDaemon_);
  if (std::getenv("KAVO_E2E_VERBOSE")) std::fprintf(stderr, "Orca's log: %s\n", Log().c_str());
}

// DISPLAY is left to the caller; the constructor and Start add the session's own. The constructor
// must have set bus_ and directory_ before it calls this.
std::map<std::string, std::string> ScreenReader::Environment() const {
  std::map<std::string, std::string> env = {
      {"DBUS_SESSION_BUS_ADDRESS", bus_},
      {"XDG_RUNTIME_DIR", directory_ + "/run"},
      {"HOME", directory_ + "/home"},
      {"XDG_CONFIG_HOME", directory_ + "/config"},
      {"XDG_DATA_HOME", directory_ + "/data"},
      {"XDG_CACHE_HOME", directory_ + "/cache"},
      {"LANG", "ja_JP.UTF-8"},
  };
  if (const std::string locales = JapaneseLocales(); !locales.empty()) env["LOCPATH"] = locales;
  return env;
}

bool ScreenReader::Start() {
  std::map<std::string, std::string> env = Environment();
  env["DISPLAY"] = session_.Display();
  orca_ = Spawn({"/usr/bin/python3", kOrcaRun, log_, directory_ + "/prefs"}, env, "");
  // Its first words say that it is on, in whatever language it has them.
  return kavo::test::PollUntil(
      [&] {
        // One copy of the log serves both checks, and both must hold: the registry line and at
        // least one spoken line.
        std::string log = Log();
        return log.find("ORCA: Starting ATSPI registry.") != std::string::npos && !SpokenLines(log).empty();
      },
      20000, 50);
}

std::string ScreenReader::Log() const {
  // A log that does not exist yet reads as empty, so the queries find no speech instead of
  // failing.
  std::ifstream in(log_);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<Utterance> ScreenReader::Spoken() const { return SpokenLines(Log()); }

std::vector<std::string> ScreenReader::SpokenTexts() const {
  std::vector<std::string> texts;
  for (const Utterance& utterance : Spoken()) texts.push_back(utterance.text);
  return texts;
}

bool ScreenReader::WaitForSpeech(size_t from, const std::vector<std::string>& parts, int timeoutMs) const {
  return kavo::test::PollUntil(
      [&] {
        const std::vector<std::string> texts = SpokenTexts();
        // Each poll matches afresh. The parts may share a line or spread over several, but never
        // overlap: "a" then "b" is met by "ab", or by "ba" followed by "b", and not by "ba" alone.
        // With no parts the wait succeeds at once.
        size_t part = 0;
        for (size_t i = from; i < texts.size() && part < parts.size(); ++i)
          for (size_t at = 0; part < parts.size() && (at = texts[i].find(parts[part], at)) != std::string::npos;)
            at += parts[part++].size();
        return part == parts.size();
      },
      timeoutMs, 50);
}

std::string ScreenReader::SpokenSince(size_t from) const {
  const std::vector<std::string> texts = SpokenTexts();
  std::string out;
  // A count at or past the end gives an empty string.
  for (size_t i = from; i < texts.size(); ++i) out += texts[i] + "\n";
  return out;
}

}  // namespace e2e
