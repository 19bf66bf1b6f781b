// What the window manager is told of the program's windows, read with
// xprop: the main window has a fixed size and no maximise box, a help
// dialog is transient for the main window and has neither a minimise nor a
// maximise box (and comes back if minimised all the same), and WM_NAME
// reads as the caption for a window manager that reads only it.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>

#include "tests/e2e/main_window_driver.h"
#include "tests/support/files_and_commands.h"
#include "tests/support/poll_until.h"

namespace e2e {
namespace {

using kavo::test::ReadFile;

// The bits of _MOTIF_WM_HINTS: flags, functions, decorations.
constexpr unsigned kFunctionMinimize = 0x08, kFunctionMaximize = 0x10;
constexpr unsigned kDecorMinimize = 0x20, kDecorMaximize = 0x40;

struct MotifHints {
  unsigned flags = 0, functions = 0, decorations = 0;
};

class WindowManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kavo = std::make_unique<MainWindowDriver>(session, StartProgram(session, {SampleFile()}, "2026-12-20 10:00:00"));
    ASSERT_FALSE(kavo->Window().empty()) << "kavo showed no window";
    ASSERT_EQ(kavo->WaitForCaption(Caption({2026, 12})), Caption({2026, 12}));
  }
  std::string Property(const std::string& window, const std::string& name) {
    std::string text = session.Run("LC_ALL=C.UTF-8 xprop -id " + window + " " + name);
    return text.substr(0, text.find_last_not_of('\n') + 1);
  }
  MotifHints Motif(const std::string& window) {
    MotifHints hints;
    std::string text = Property(window, "_MOTIF_WM_HINTS");
    EXPECT_EQ(std::sscanf(text.c_str(), "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = %x, %x, %x", &hints.flags, &hints.functions,
                          &hints.decorations),
              3)
        << text;
    return hints;
  }
  XSession session{1280, 1024};
  std::unique_ptr<MainWindowDriver> kavo;
};

std::string Hex(const std::string& decimal) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%lx", std::stoul(decimal));
  return text;
}

TEST_F(WindowManagerTest, TheMainWindowHasAFixedSizeAndNoMaximiseBox) {
  std::string sizes = Property(kavo->Window(), "WM_NORMAL_HINTS");
  std::smatch minimum, maximum;
  ASSERT_TRUE(std::regex_search(sizes, minimum, std::regex("minimum size: (\\d+) by (\\d+)"))) << sizes;
  ASSERT_TRUE(std::regex_search(sizes, maximum, std::regex("maximum size: (\\d+) by (\\d+)"))) << sizes;
  EXPECT_EQ(minimum[1].str(), "626");
  EXPECT_EQ(minimum[0].str().substr(minimum[0].str().find(':')), maximum[0].str().substr(maximum[0].str().find(':')));
  MotifHints hints = Motif(kavo->Window());
  EXPECT_EQ(hints.functions & kFunctionMaximize, 0u);
  EXPECT_EQ(hints.decorations & kDecorMaximize, 0u);
  EXPECT_NE(hints.decorations & kDecorMinimize, 0u) << "the minimise box stays";
  std::string actions = Property(kavo->Window(), "_NET_WM_ALLOWED_ACTIONS");
  EXPECT_EQ(actions.find("_NET_WM_ACTION_MAXIMIZE"), std::string::npos) << actions;
  EXPECT_EQ(actions.find("_NET_WM_ACTION_RESIZE"), std::string::npos) << actions;
  EXPECT_NE(actions.find("_NET_WM_ACTION_MINIMIZE"), std::string::npos) << actions;
}

TEST_F(WindowManagerTest, AHelpDialogIsTransientForTheMainWindowWithoutMinimiseOrMaximise) {
  kavo->Key("alt+h k");
  std::string dialog = session.WaitForWindowNamed(kavo->Pid(), "キーボードアサイン");
  ASSERT_FALSE(dialog.empty()) << "the dialog did not open";
  EXPECT_NE(Property(dialog, "WM_TRANSIENT_FOR").find("window id # " + Hex(kavo->Window())), std::string::npos);
  MotifHints hints = Motif(dialog);
  EXPECT_EQ(hints.functions & (kFunctionMinimize | kFunctionMaximize), 0u);
  EXPECT_EQ(hints.decorations & (kDecorMinimize | kDecorMaximize), 0u);
  std::string actions = Property(dialog, "_NET_WM_ALLOWED_ACTIONS");
  EXPECT_EQ(actions.find("_NET_WM_ACTION_MAXIMIZE"), std::string::npos) << actions;
  session.Key(dialog, "Escape");
  EXPECT_TRUE(session.WaitUntilHidden(dialog)) << "the dialog stayed open";
}

// The window manager may still offer to minimise a dialog, and then hides
// its owner along with it: both come back at once.
TEST_F(WindowManagerTest, AMinimisedDialogComesBackWithItsOwner) {
  kavo->Key("alt+h k");
  std::string dialog = session.WaitForWindowNamed(kavo->Pid(), "キーボードアサイン");
  ASSERT_FALSE(dialog.empty()) << "the dialog did not open";
  // The dialog may be back before a poll would see it gone; xprop -spy
  // hears every change of its WM_STATE, though by the time it reads one
  // the state may be Normal again.
  const std::string states = ScratchDirectory("minimise") + "/states";
  const std::string spy = session.Run("xprop -spy -id " + dialog + " WM_STATE >'" + states + "' & echo $!");
  const auto changes = [&] {
    const std::string text = ReadFile(states);
    size_t count = 0;
    for (size_t at = text.find("window state:"); at != std::string::npos; at = text.find("window state:", at + 1))
      ++count;
    return count;
  };
  ASSERT_TRUE(kavo::test::PollUntil([&] { return changes() > 0; }, 5000)) << "xprop -spy did not start";
  const size_t before = changes();
  session.Run("xdotool windowminimize " + dialog);
  auto Viewable = [&](const std::string& window) {
    return session.Run("xwininfo -id " + window).find("IsViewable") != std::string::npos;
  };
  EXPECT_TRUE(kavo::test::PollUntil([&] { return changes() > before; }, 5000))
      << "the window manager did not minimise the dialog";
  EXPECT_TRUE(kavo::test::PollUntil([&] { return Viewable(dialog) && Viewable(kavo->Window()); }, 3000))
      << "the dialog and its owner did not come back";
  kill(std::stoi(spy), SIGTERM);
  session.Key(dialog, "Escape");
  ASSERT_TRUE(session.WaitUntilHidden(dialog)) << "the dialog stayed open";
  kavo->Key("n");
  EXPECT_EQ(kavo->WaitForCaption(Caption({2027, 1})), Caption({2027, 1}));
}

TEST_F(WindowManagerTest, WmNameReadsAsTheCaption) {
  // The program runs in a locale the system lacks, in which Qt alone
  // would write UTF-8 bytes typed as Latin-1.
  EXPECT_EQ(Property(kavo->Window(), "WM_NAME"), "WM_NAME(COMPOUND_TEXT) = \"" + Caption({2026, 12}) + "\"");
  EXPECT_EQ(Property(kavo->Window(), "_NET_WM_NAME"), "_NET_WM_NAME(UTF8_STRING) = \"" + Caption({2026, 12}) + "\"");
  kavo->Key("n");
  ASSERT_EQ(kavo->WaitForCaption(Caption({2027, 1})), Caption({2027, 1}));
  EXPECT_EQ(Property(kavo->Window(), "WM_NAME"), "WM_NAME(COMPOUND_TEXT) = \"" + Caption({2027, 1}) + "\"")
      << "and follows it";
}

}  // namespace
}  // namespace e2e
