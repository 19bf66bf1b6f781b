// Random real key presses and clicks for a bounded time, closing every
// dialog and box they open: the program must still be running and answer
// its keys afterwards. Three runs of 20 seconds with seeds of their own go
// side by side, each in its own X session; the seed is printed, and
// KAVO_SOAK_SEED replays it (with --gtest_filter for the one run).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <random>

#include "tests/e2e/main_window_driver.h"
#include "tests/e2e/program_windows.h"
#include "tests/support/poll_until.h"
#include "tests/support/row_name.h"

namespace e2e {
namespace {

constexpr auto kSoakTime = std::chrono::seconds(20);
constexpr int kMaxEvents = 500;
constexpr unsigned kDefaultSeed = 20261220;

// Everything a user's keyboard does to the program, but X: in an open
// file menu it ends the program, as it should.
std::vector<std::string> Keys() {
  std::vector<std::string> keys = {
      "n",          "alt+n",    "shift+Right", "m",  "alt+m", "v",      "alt+v", "Left",
      "shift+Left", "c",        "alt+c",       "b",  "alt+b", "Escape", "Right", "Tab",
      "shift+Tab",  "shift+Up", "shift+Down",  "Up", "Down",  "Return", "Home",  "End",
  };
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    if (letter == 'x') continue;
    keys.push_back(std::string(1, letter));
    keys.push_back("alt+" + std::string(1, letter));
  }
  return keys;
}

unsigned Seed(unsigned run) {
  const char* chosen = std::getenv("KAVO_SOAK_SEED");
  return chosen ? static_cast<unsigned>(std::strtoul(chosen, nullptr, 10)) : kDefaultSeed + run;
}

struct Run {
  const char* name;
  unsigned number;
};

void PrintTo(const Run& run, std::ostream* out) { *out << run.name; }

class SoakTest : public ::testing::TestWithParam<Run> {};

class Soak {
 public:
  Soak(XSession& session, MainWindowDriver& kavo, unsigned seed) : session_(session), kavo_(kavo), random_(seed) {}

  // One random key press or click, then every dialog closed again.
  void Step() {
    static const std::vector<std::string> keys = Keys();
    bool click = std::uniform_int_distribution<int>(0, 4)(random_) == 0;
    std::string event;
    if (click) {
      Spot at{std::uniform_int_distribution<int>(0, 625)(random_), std::uniform_int_distribution<int>(0, 409)(random_)};
      event = "click " + std::to_string(at.x) + "," + std::to_string(at.y);
      CloseFileMenu();
      session_.Run("xdotool mousemove --window " + kavo_.Window() + " " + std::to_string(at.x) + " " +
                   std::to_string(at.y) + " click 1");
    } else {
      event = keys[std::uniform_int_distribution<size_t>(0, keys.size() - 1)(random_)];
      if (event == "Return") CloseFileMenu();
      // The main window has the keyboard unless a closed dialog left it
      // inactive.
      if (reactivate_) session_.Activate(kavo_.Window());
      reactivate_ = false;
      PressKeys(session_, event);
    }
    Remember(event);
    CloseDialogs();
  }

  void CloseMenus() {
    for (int tries = 0; tries < 3; ++tries)
      for (const std::string& window : session_.VisibleWindows(kavo_.Pid()))
        if (IsPopup(session_, window)) {
          PressKeys(session_, "Escape");
          session_.WaitUntilHidden(window, 1000);
        }
  }

  // Every window besides the main window in this X session is the
  // program's: a dialog, a message box or the file dialog.
  void CloseDialogs() {
    for (const std::string& window : ManagedWindows(session_)) {
      if (window == kavo_.Window()) continue;
      Remember("(closing " + session_.WindowName(window) + ")");
      ++closedDialogs_;
      for (int tries = 0; tries < 3 && !session_.WaitUntilHidden(window, 500); ++tries) session_.Key(window, "Escape");
      reactivate_ = true;
    }
  }

  int ClosedDialogs() const { return closedDialogs_; }

  std::string Recent() const {
    std::string recent;
    for (const std::string& event : recent_) recent += event + "; ";
    return recent;
  }

 private:
  void Remember(const std::string& event) {
    recent_.push_back(event);
    if (recent_.size() > 30) recent_.pop_front();
  }

  // The file menu drops down at the left edge of the window; its last item
  // ends the program, which an Enter or a click may choose.
  void CloseFileMenu() {
    const int left = ScreenGeometry(session_, kavo_.Window()).x;
    for (const std::string& window : session_.VisibleWindows(kavo_.Pid()))
      if (IsPopup(session_, window) && ScreenGeometry(session_, window).x - left < 50) {
        PressKeys(session_, "Escape");
        session_.WaitUntilHidden(window, 1000);
      }
  }

  XSession& session_;
  MainWindowDriver& kavo_;
  std::mt19937 random_;
  std::deque<std::string> recent_;
  bool reactivate_ = true;
  int closedDialogs_ = 0;
};

TEST_P(SoakTest, RandomKeysAndClicksLeaveTheProgramRunningAndAnswering) {
  const std::string directory = ScratchDirectory("soak");
  std::filesystem::copy_file(SampleFile(), directory + "/KAVO.BIR");
  // The editor command then starts something harmless.
  ScopedEnvironment editor("KAVO_EDITOR", "/bin/true");
  XSession session;
  MainWindowDriver kavo(session, StartProgram(session, {}, "2026-12-20 10:00:00", directory));
  ASSERT_FALSE(kavo.Window().empty()) << "kavo showed no window";
  ASSERT_EQ(kavo.WaitForCaption(Caption({2026, 12})), Caption({2026, 12}));

  const unsigned seed = Seed(GetParam().number);
  std::cout << "soak seed " << seed << " (set KAVO_SOAK_SEED to replay)" << std::endl;
  Soak soak(session, kavo, seed);
  const auto end = std::chrono::steady_clock::now() + kSoakTime;
  int events = 0;
  for (; events < kMaxEvents && std::chrono::steady_clock::now() < end; ++events) {
    soak.Step();
    ASSERT_TRUE(session.IsRunning(kavo.Pid())) << "after event " << events << ", the last ones: " << soak.Recent();
  }
  std::cout << "soak events " << events << ", dialogs and boxes closed " << soak.ClosedDialogs() << std::endl;

  // The last key may still be on its way: a pop-up may open after the test
  // looked, or a dialog, and Escape from a pop-up leaves menu mode behind.
  // Escape goes back one level at a time, and in the window shows today's
  // month: from wherever the events left it, three Escapes and N show the
  // next month (with the title of whichever file a file dialog read).
  const std::string nexts = Caption({2027, 1}, "");
  std::string caption;
  kavo::test::PollUntil(
      [&] {
        if ((caption = kavo.Caption()).starts_with(nexts)) return true;
        soak.CloseDialogs();
        soak.CloseMenus();
        PressKeys(session, "Escape Escape Escape n");
        return false;
      },
      20000, 200);
  ASSERT_TRUE(session.IsRunning(kavo.Pid())) << soak.Recent();
  ASSERT_TRUE(caption.starts_with(nexts)) << caption << "; the last events: " << soak.Recent();
  // The window answers its keys: B shows today's month, N the next again.
  const std::string title = caption.substr(nexts.size());
  kavo.Key("b");
  EXPECT_EQ(kavo.WaitForCaption(Caption({2026, 12}, title)), Caption({2026, 12}, title)) << soak.Recent();
  kavo.Key("n");
  EXPECT_EQ(kavo.WaitForCaption(Caption({2027, 1}, title)), Caption({2027, 1}, title)) << soak.Recent();
}

INSTANTIATE_TEST_SUITE_P(Runs, SoakTest, testing::Values(Run{"First", 0}, Run{"Second", 1}, Run{"Third", 2}),
                         kavo::test::RowName());

}  // namespace
}  // namespace e2e
