// What the window manager is told of the program's windows, read with
// xprop: the main window has a fixed size and no maximise box, a help
// dialog is transient for the main window and has neither a minimise nor a
// maximise box (and comes back if minimised all the same), WM_NAME
// reads as the caption for a window manager that reads only it, a month
// step writes each name once, and the main window and its dialogs carry
// the program's icon.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <sstream>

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
  auto viewable = [&](const std::string& window) {
    return session.Run("xwininfo -id " + window).find("IsViewable") != std::string::npos;
  };
  EXPECT_TRUE(kavo::test::PollUntil([&] { return changes() > before; }, 5000))
      << "the window manager did not minimise the dialog";
  EXPECT_TRUE(kavo::test::PollUntil([&] { return viewable(dialog) && viewable(kavo->Window()); }, 3000))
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

// The writes of a window's two names, as xprop -spy hears them: each name
// once as it starts, then at every write. Every write of a name wakes the
// window manager and comes back to the program as an event of its own.
class NameWrites {
 public:
  NameWrites(XSession& session, const std::string& window, const std::string& file)
      : file_(file),
        spy_(session.Run("LC_ALL=C.UTF-8 xprop -spy -id " + window + " WM_NAME _NET_WM_NAME >'" + file +
                         "' & echo $!")) {}
  NameWrites(const NameWrites&) = delete;
  NameWrites& operator=(const NameWrites&) = delete;
  ~NameWrites() { kill(std::stoi(spy_), SIGTERM); }
  size_t Of(const std::string& name) const {
    std::istringstream lines(Text());
    size_t count = 0;
    for (std::string line; std::getline(lines, line);) count += line.rfind(name + "(", 0) == 0;
    return count;
  }
  std::string Text() const { return ReadFile(file_); }
  bool Started() const {
    return kavo::test::PollUntil([&] { return Of("WM_NAME") == 1 && Of("_NET_WM_NAME") == 1; }, 5000);
  }
  // A name written twice has its second write close behind the first.
  bool MoreThan(size_t count) const {
    return kavo::test::PollUntil([&] { return Of("WM_NAME") > count || Of("_NET_WM_NAME") > count; }, 500);
  }

 private:
  std::string file_, spy_;
};

TEST_F(WindowManagerTest, AMonthStepWritesEachNameOnce) {
  const NameWrites writes(session, kavo->Window(), ScratchDirectory("names") + "/names");
  ASSERT_TRUE(writes.Started()) << "xprop -spy did not start";
  kavo->Key("n");
  ASSERT_EQ(kavo->WaitForCaption(Caption({2027, 1})), Caption({2027, 1}));
  kavo->Key("n");
  ASSERT_EQ(kavo->WaitForCaption(Caption({2027, 2})), Caption({2027, 2}));
  const std::string last = Caption({2027, 2}) + "\"";
  ASSERT_TRUE(kavo::test::PollUntil(
      [&] {
        const std::string text = writes.Text();
        return text.find("WM_NAME(COMPOUND_TEXT) = \"" + last) != std::string::npos &&
               text.find("_NET_WM_NAME(UTF8_STRING) = \"" + last) != std::string::npos;
      },
      5000))
      << writes.Text();
  EXPECT_FALSE(writes.MoreThan(3)) << writes.Text();
  EXPECT_EQ(writes.Of("WM_NAME"), 3u);
  EXPECT_EQ(writes.Of("_NET_WM_NAME"), 3u);
}

TEST_F(WindowManagerTest, AWindowBackFromMinimisedWritesNoName) {
  // Its caption has not changed while it was away.
  const NameWrites writes(session, kavo->Window(), ScratchDirectory("restore") + "/names");
  ASSERT_TRUE(writes.Started()) << "xprop -spy did not start";
  auto viewable = [&] { return session.Run("xwininfo -id " + kavo->Window()).find("IsViewable") != std::string::npos; };
  session.Run("xdotool windowminimize " + kavo->Window());
  ASSERT_TRUE(kavo::test::PollUntil([&] { return !viewable(); }, 5000)) << "the window was not minimised";
  session.Run("xdotool windowactivate " + kavo->Window());
  ASSERT_TRUE(kavo::test::PollUntil(viewable, 5000)) << "the window did not come back";
  EXPECT_FALSE(writes.MoreThan(1)) << writes.Text();
  kavo->Key("n");
  EXPECT_EQ(kavo->WaitForCaption(Caption({2027, 1})), Caption({2027, 1})) << "and its caption still follows the month";
}

// The pictures of a window's _NET_WM_ICON by their width, each pixel
// 0xAARRGGBB.
std::map<int, std::vector<uint32_t>> WindowIcons(XSession& session, const std::string& window) {
  std::string text = session.Run("xprop -id " + window + " -notype -f _NET_WM_ICON 32c _NET_WM_ICON");
  std::map<int, std::vector<uint32_t>> icons;
  size_t at = text.find('=');
  if (at == std::string::npos) return icons;
  std::string numbers = text.substr(at + 1);
  for (char& c : numbers)
    if (c == ',') c = ' ';
  std::istringstream in(numbers);
  unsigned long width = 0, height = 0;
  while (in >> width >> height) {
    std::vector<uint32_t> pixels(width * height);
    for (uint32_t& pixel : pixels) {
      unsigned long value = 0;
      in >> value;
      pixel = static_cast<uint32_t>(value);
    }
    icons[static_cast<int>(width)] = pixels;
  }
  return icons;
}

// The class icon's opaque pixels in the window icon of its own size have
// the colours of the drawing, and its background is see-through.
void ExpectTheProgramsIcon(XSession& session, const std::string& window) {
  const Image drawing = ReadImageFile(std::string(KAVO_SOURCE_DIR) + "/resources/icons/kavo.xpm");
  ASSERT_EQ(drawing.width, 32);
  std::map<int, std::vector<uint32_t>> icons = WindowIcons(session, window);
  ASSERT_EQ(icons.count(32), 1u) << "the icon at its own size";
  EXPECT_GE(icons.size(), 3u) << "and at more sizes for the desktop to pick from";
  int opaque = 0, clear = 0, wrong = 0;
  for (int i = 0; i < 32 * 32; ++i) {
    const uint32_t pixel = icons[32][static_cast<size_t>(i)];
    if (pixel >> 24 == 0xFF) {
      ++opaque;
      if ((pixel & 0xFFFFFF) != drawing.pixels[static_cast<size_t>(i)]) ++wrong;
    } else if (pixel >> 24 == 0) {
      ++clear;
    }
  }
  EXPECT_GT(opaque, 300);
  EXPECT_GT(clear, 100) << "the corners are see-through";
  EXPECT_EQ(wrong, 0) << "pixels unlike the drawing";
  // The larger sizes repeat each pixel of the drawing.
  if (icons.count(64)) {
    EXPECT_EQ(icons[64][static_cast<size_t>(5 * 2 * 64 + 7 * 2 + 1)], icons[32][static_cast<size_t>(5 * 32 + 7)]);
  }
}

TEST_F(WindowManagerTest, TheMainWindowAndItsDialogsShowTheProgramsIcon) {
  {
    SCOPED_TRACE("the main window");
    ExpectTheProgramsIcon(session, kavo->Window());
  }
  const struct {
    const char* name;
    const char* keys;     // open it from the main window
    const char* caption;  // its caption
  } dialogs[] = {
      {"the About box", "alt+h a", "KAVO.EXE について…"},
      {"the file dialog", "alt+f o", "誕生日データの読込み"},
  };
  for (const auto& shown : dialogs) {
    SCOPED_TRACE(shown.name);
    kavo->Key(shown.keys);
    std::string dialog = session.WaitForWindowNamed(kavo->Pid(), shown.caption);
    ASSERT_FALSE(dialog.empty());
    ExpectTheProgramsIcon(session, dialog);
    session.Key(dialog, "Escape");
    EXPECT_TRUE(session.WaitUntilHidden(dialog));
  }
}

}  // namespace
}  // namespace e2e
