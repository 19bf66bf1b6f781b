// The program's dialogs used for real: the seven help dialogs end by
// every way a user ends them, the open-file dialog reads and adds the
// file typed or picked in it, and the editor command starts the editor
// on the data file or says that it cannot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "tests/e2e/main_window_driver.h"
#include "tests/e2e/program_windows.h"
#include "tests/support/files_and_commands.h"
#include "tests/support/poll_until.h"

namespace e2e {
namespace {

constexpr Month kToday{2026, 12};

Month NextMonth(Month shown) {
  return shown.month == 12 ? Month{shown.year + 1, 1} : Month{shown.year, shown.month + 1};
}

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

using kavo::test::ReadFile;

class DialogsTest : public ::testing::Test {
 protected:
  void Start(const std::vector<std::string>& arguments = {SampleFile()}, const std::string& directory = "") {
    kavo =
        std::make_unique<MainWindowDriver>(session, StartProgram(session, arguments, "2026-12-20 10:00:00", directory));
    ASSERT_FALSE(kavo->Window().empty()) << "kavo showed no window";
  }
  // Waits for a window of the program with this caption.
  std::string WaitForDialog(const std::string& caption) { return session.WaitForWindowNamed(kavo->Pid(), caption); }

  XSession session;
  std::unique_ptr<MainWindowDriver> kavo;
};

struct HelpDialog {
  const char* caption;
  const char* keys;   // from the menu bar's help menu, by mnemonics
  int templateWidth;  // the template's width and its OK button's place, in dialog units
  int okX, okY, okWidth, okHeight;
};

const HelpDialog kHelpDialogs[] = {
    {"KAVO.EXE について…", "alt+h a", 251, 105, 86, 40, 14},
    {"キーボードアサイン", "alt+h k", 239, 94, 115, 50, 14},
    {"バイオリズムについて…", "alt+h b", 293, 121, 152, 50, 14},
    {"バイオリズムの相性率とは…", "alt+h l", 293, 120, 135, 50, 14},
    {"身体リズム（青の実線）", "alt+h r p", 289, 120, 136, 50, 14},
    {"感情リズム（赤の破線）", "alt+h r s", 289, 120, 136, 50, 14},
    {"知性リズム（緑の点線）", "alt+h r i", 289, 119, 136, 50, 14},
};

void ClickOkButton(XSession& session, const std::string& dialog, const HelpDialog& help) {
  // Dialog units scale the same way across and down for the dialog font.
  ScreenRect area = ScreenGeometry(session, dialog);
  double scale = static_cast<double>(area.width) / help.templateWidth;
  ClickOnScreen(session, area.x + static_cast<int>((help.okX + help.okWidth / 2.0) * scale),
                area.y + static_cast<int>((help.okY + help.okHeight / 2.0) * scale));
}

struct Ending {
  const char* name;
  void (*end)(XSession&, const std::string& dialog, const HelpDialog&);
};

const Ending kEndings[] = {
    {"Enter", [](XSession& s, const std::string& d, const HelpDialog&) { s.Key(d, "Return"); }},
    {"Escape", [](XSession& s, const std::string& d, const HelpDialog&) { s.Key(d, "Escape"); }},
    {"OK button", ClickOkButton},
    {"caption's close button", [](XSession& s, const std::string& d, const HelpDialog&) { ClickCloseButton(s, d); }},
};

TEST_F(DialogsTest, EveryHelpDialogEndsByEnterEscapeOkAndClose) {
  Start();
  Month shown = kToday;
  ASSERT_EQ(kavo->WaitForCaption(Caption(shown)), Caption(shown));
  for (const HelpDialog& help : kHelpDialogs) {
    for (const Ending& ending : kEndings) {
      SCOPED_TRACE(std::string(help.caption) + " ended by " + ending.name);
      kavo->Key(help.keys);
      std::string dialog = WaitForDialog(help.caption);
      ASSERT_FALSE(dialog.empty()) << "the dialog did not open";
      ending.end(session, dialog, help);
      ASSERT_TRUE(session.WaitUntilHidden(dialog)) << "the dialog stayed open";
      // The main window answers again.
      shown = NextMonth(shown);
      kavo->Key("n");
      ASSERT_EQ(kavo->WaitForCaption(Caption(shown)), Caption(shown));
    }
  }
}

// Whether a part of the picture, in dialog units of a dialog scale pixels
// per unit across, holds a pixel darker than the dialog's white.
bool HasInk(const Image& dialog, double scale, int x, int y, int width, int height) {
  Image part = dialog.Crop(static_cast<int>(x * scale), static_cast<int>(y * scale), static_cast<int>(width * scale),
                           static_cast<int>(height * scale));
  for (uint32_t pixel : part.pixels)
    if ((pixel & 0xFF) < 0x80) return true;
  return false;
}

// The first pixel column with ink between x and x + width dialog units on
// a line of 8 units at y; -1 when there is none.
int FirstInkColumn(const Image& dialog, double scale, int x, int width, int y) {
  for (int column = static_cast<int>(x * scale); column < static_cast<int>((x + width) * scale); ++column)
    if (HasInk(dialog, 1, column, static_cast<int>(y * scale), 1, static_cast<int>(8 * scale))) return column;
  return -1;
}

TEST_F(DialogsTest, TheKeyHelpShowsItsLastLineWholeInTheColumnsOfTheLineAbove) {
  Start();
  kavo->Key("alt+h k");
  std::string dialog = WaitForDialog("キーボードアサイン");
  ASSERT_FALSE(dialog.empty()) << "the dialog did not open";
  const HelpDialog& keys = kHelpDialogs[1];
  // The two lines at 85 and 95 begin at 60; their second parts, eight
  // characters of 8 units, at the third tab stop after it, at 156, where
  // the full-width bracket leaves its first units blank.
  auto scaleOf = [&](const Image& image) { return static_cast<double>(image.width) / keys.templateWidth; };
  Image shown = session.WaitForCapture(
      dialog, [&](const Image& image) { return image.width > 0 && HasInk(image, scaleOf(image), 204, 95, 8, 8); });
  ASSERT_GT(shown.width, 0);
  const double scale = scaleOf(shown);
  EXPECT_EQ(FirstInkColumn(shown, scale, 20, 100, 95), FirstInkColumn(shown, scale, 20, 100, 85))
      << "the lines begin in one column";
  EXPECT_EQ(FirstInkColumn(shown, scale, 157, 10, 95), FirstInkColumn(shown, scale, 157, 10, 85))
      << "their second parts too";
  EXPECT_TRUE(HasInk(shown, scale, 204, 95, 8, 8)) << "向";
  EXPECT_TRUE(HasInk(shown, scale, 212, 95, 8, 8)) << "）";
  EXPECT_FALSE(HasInk(shown, scale, 222, 85, 17, 18)) << "nothing beyond the lines' ends";
  EXPECT_FALSE(HasInk(shown, scale, 20, 104, 219, 10)) << "nothing between the last line and the OK button";
  session.Key(dialog, "Escape");
  EXPECT_TRUE(session.WaitUntilHidden(dialog)) << "the dialog stayed open";
}

TEST_F(DialogsTest, KeysDoNotReachTheMainWindowWhileADialogIsOpen) {
  Start();
  ASSERT_EQ(kavo->WaitForCaption(Caption(kToday)), Caption(kToday));
  // The window manager does not activate the owner of a modal dialog: the
  // key goes to the main window by the input focus alone.
  auto pressNextMonth = [&] { session.Run("xdotool windowfocus " + kavo->Window() + " key --clearmodifiers n"); };
  kavo->Key("alt+h k");
  std::string dialog = WaitForDialog("キーボードアサイン");
  ASSERT_FALSE(dialog.empty()) << "the dialog did not open";
  pressNextMonth();
  // The program takes its events in order: once Escape has closed the
  // dialog, the key before it has been handled.
  session.Key(dialog, "Escape");
  EXPECT_TRUE(session.WaitUntilHidden(dialog)) << "Escape did not close the dialog";
  EXPECT_EQ(kavo->Caption(), Caption(kToday)) << "the key reached the main window behind its dialog";
  pressNextMonth();
  EXPECT_EQ(kavo->WaitForCaption(Caption(NextMonth(kToday))), Caption(NextMonth(kToday)))
      << "the same key, once it may";
}

struct ModalWindow {
  const char* name;
  const char* keys;     // opens it from the main window
  const char* caption;  // its caption
};

// A modal dialog or box owns the keyboard: a click on the main window
// leaves it active, and Return, pressed without pointing it anywhere,
// closes it.
TEST_F(DialogsTest, AClickOnTheMainWindowLeavesTheKeyboardWithTheModalWindow) {
  ScopedEnvironment chosen("KAVO_EDITOR", "/nonexistent/kavo-editor");
  Start();
  ASSERT_EQ(kavo->WaitForCaption(Caption(kToday)), Caption(kToday));
  const ModalWindow windows[] = {
      {"the about box", "alt+h a", "KAVO.EXE について…"},
      {"a message box", "alt+f e", "エラー"},
  };
  for (const ModalWindow& modal : windows) {
    SCOPED_TRACE(modal.name);
    kavo->Key(modal.keys);
    std::string dialog = WaitForDialog(modal.caption);
    ASSERT_FALSE(dialog.empty());
    ASSERT_TRUE(session.WaitUntilActive(dialog));
    // Low in the main window's client area, which the centred dialog
    // leaves free.
    const ScreenRect main = ScreenGeometry(session, kavo->Window());
    ClickOnScreen(session, main.x + 10, main.y + main.height - 10);
    EXPECT_FALSE(kavo::test::PollUntil([&] { return session.ActiveWindow() != dialog; }, 1000))
        << "the click made another window active";
    PressKeys(session, "Return");
    if (session.WaitUntilHidden(dialog)) continue;
    ADD_FAILURE() << "Return did not reach the dialog";
    session.Key(dialog, "Escape");
    ASSERT_TRUE(session.WaitUntilHidden(dialog));
  }
}

// Waits until the dialog has finished showing what it reads from disk: it
// looks different from before, and three captures in a row are alike (the
// list may empty itself first, and fill a moment later).
void WaitUntilStill(XSession& session, const std::string& window, const Image& before) {
  Image last = session.Capture(window);
  int alike = 0;
  const bool still = kavo::test::PollUntil(
      [&] {
        Image now = session.Capture(window);
        alike = now.pixels == last.pixels && !(now == before) ? alike + 1 : 0;
        last = std::move(now);
        return alike >= 2;
      },
      10000, 150);
  EXPECT_TRUE(still) << "the dialog did not settle on a new picture";
}

// Types a path into the file dialog's name field, which has the focus and
// its text selected when the dialog opens.
void TypePath(XSession& session, const std::string& dialog, const std::string& path) {
  session.Run("xdotool windowactivate --sync " + dialog + " type --delay 5 '" + path + "'");
  session.Key(dialog, "Return");
}

TEST_F(DialogsTest, OpeningATypedPathReplacesTheData) {
  const std::string directory = ScratchDirectory("open");
  WriteBirthdayFile(directory + "/other.bir", {"TITLE=Other family", "Taro  1990/5/5  M"});
  Start();
  kavo->Key("alt+f o");
  std::string dialog = WaitForDialog("誕生日データの読込み");
  ASSERT_FALSE(dialog.empty()) << "the dialog did not open";
  TypePath(session, dialog, directory + "/other.bir");
  EXPECT_TRUE(session.WaitUntilHidden(dialog)) << "the dialog stayed open";
  EXPECT_EQ(kavo->WaitForCaption(Caption(kToday, "Other family")), Caption(kToday, "Other family"));
}

// Alt+O with a name that does not exist, and 開く(O) greyed, does what a
// click on the greyed button does: nothing. It types no "o" into the
// name, which then ends in "r" as it should.
TEST_F(DialogsTest, AltOWithTheOpenButtonGreyedTypesNothing) {
  const std::string directory = ScratchDirectory("alt-o");
  WriteBirthdayFile(directory + "/other.bir", {"TITLE=Other family", "Taro  1990/5/5  M"});
  Start();
  kavo->Key("alt+f o");
  std::string dialog = WaitForDialog("誕生日データの読込み");
  ASSERT_FALSE(dialog.empty());
  const Image before = session.Capture(dialog);
  session.Run("xdotool windowactivate --sync " + dialog + " type --delay 5 '" + directory + "/other.bi'");
  WaitUntilStill(session, dialog, before);
  // The dialog takes its keys in order: an o that Alt+O typed would stand
  // before the r.
  session.Key(dialog, "alt+o");
  session.Run("xdotool type --delay 5 r");
  session.Key(dialog, "Return");
  EXPECT_TRUE(session.WaitUntilHidden(dialog));
  EXPECT_EQ(kavo->WaitForCaption(Caption(kToday, "Other family")), Caption(kToday, "Other family"));
}

TEST_F(DialogsTest, TheFilterShowsBirthdayFilesWhateverTheCaseOfTheirExtension) {
  // In name order: family.bir, KAVO.BIR, notes.txt. Only the first two
  // pass the filter, so the list ends with KAVO.BIR.
  const std::string directory = ScratchDirectory("filter");
  WriteBirthdayFile(directory + "/family.bir", {"TITLE=lower case", "A  1980/1/1  M"});
  WriteBirthdayFile(directory + "/KAVO.BIR", {"TITLE=upper case", "B  1980/1/1  M"});
  WriteBirthdayFile(directory + "/notes.txt", {"TITLE=not a birthday file", "C  1980/1/1  M"});
  Start();
  const struct {
    const char* key;
    const char* title;
  } picks[] = {{"End", "upper case"}, {"End Home", "lower case"}};
  for (const auto& pick : picks) {
    SCOPED_TRACE(pick.key);
    kavo->Key("alt+f o");
    std::string dialog = WaitForDialog("誕生日データの読込み");
    ASSERT_FALSE(dialog.empty()) << "the dialog did not open";
    const Image before = session.WaitForCapture(dialog, [](const Image& image) { return image.width > 0; });
    TypePath(session, dialog, directory + "/");
    WaitUntilStill(session, dialog, before);
    // From the name field back to the list of files, then pick its last
    // or its first file; a key that does not move the current entry
    // selects nothing.
    session.Key(dialog, std::string("shift+Tab ") + pick.key + " Return");
    EXPECT_TRUE(session.WaitUntilHidden(dialog)) << "the dialog stayed open";
    EXPECT_EQ(kavo->WaitForCaption(Caption(kToday, pick.title)), Caption(kToday, pick.title));
  }
}

// What a folder holds, names and contents, folders marked by a slash.
std::map<std::string, std::string> FolderContents(const std::string& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    std::string name = std::filesystem::relative(entry.path(), folder).string();
    contents[entry.is_directory() ? name + "/" : name] = entry.is_directory() ? "" : ReadFile(entry.path());
  }
  return contents;
}

struct FolderChange {
  const char* name;
  const char* keys;  // in the dialog's list of files
};

// Every way the dialog offers to change a folder, "y" answering its
// question and Tab ending a new name. Home and End select the folder and
// the file of the list; Menu opens the context menu of the current entry,
// whose mnemonics are 名前の変更(&R), 削除(&D) and 新しいフォルダ(&N).
// No key chooses a file: a load would show the next row the reload question.
const FolderChange kFolderChanges[] = {
    {"Delete key on a file", "End Delete y"},         {"F2 renames a file", "End F2 x Tab"},
    {"F2 renames a folder", "Home F2 x Tab"},         {"the context menu deletes", "End Menu d y"},
    {"the context menu renames", "End Menu r x Tab"}, {"the context menu makes a folder", "End Menu n"},
};

// A folder the dialog shows as "sub", then "victim.bir"; made afresh.
std::string FolderToChange() {
  std::string directory = ScratchDirectory("read-only");
  std::filesystem::create_directories(directory + "/sub");
  WriteBirthdayFile(directory + "/victim.bir", {"TITLE=victim", "B  1980/1/1  M"});
  return directory;
}

TEST_F(DialogsTest, TheOpenFileDialogChangesNoFileOrFolder) {
  Start();
  for (const FolderChange& change : kFolderChanges) {
    SCOPED_TRACE(change.name);
    const std::string directory = FolderToChange();
    const std::map<std::string, std::string> before = FolderContents(directory);
    kavo->Key("alt+f o");
    std::string dialog = WaitForDialog("誕生日データの読込み");
    ASSERT_FALSE(dialog.empty());
    const Image shown = session.Capture(dialog);
    TypePath(session, dialog, directory + "/");
    WaitUntilStill(session, dialog, shown);
    session.Key(dialog, std::string("shift+Tab ") + change.keys);
    // The dialog takes its keys in order: once Escape has closed it, the
    // keys before have done all they would.
    for (int escapes = 0; escapes < 3 && !session.WaitUntilHidden(dialog, 300); ++escapes) PressKeys(session, "Escape");
    ASSERT_TRUE(session.WaitUntilHidden(dialog));
    EXPECT_EQ(FolderContents(directory), before);
  }
}

TEST_F(DialogsTest, AddingATypedPathAppendsItsEntries) {
  const std::string directory = ScratchDirectory("add");
  WriteBirthdayFile(directory + "/other.bir", {"TITLE=Other family", "Taro  1990/5/5  M"});
  Start();
  ASSERT_EQ(kavo->WaitForCaption(Caption(kToday)), Caption(kToday));
  const MainWindowPicture before = kavo->Capture();
  kavo->Key("alt+f a");
  std::string dialog = WaitForDialog("誕生日データの追加");
  ASSERT_FALSE(dialog.empty()) << "the dialog did not open";
  TypePath(session, dialog, directory + "/other.bir");
  EXPECT_TRUE(session.WaitUntilHidden(dialog)) << "the dialog stayed open";
  EXPECT_EQ(kavo->WaitForCaption(Caption(kToday, "Other family…を追加")), Caption(kToday, "Other family…を追加"));
  // The sample's entries still come first.
  MainWindowPicture after = kavo->Capture();
  for (int row = 1; row <= 4; ++row)
    EXPECT_TRUE(after.RowPicture(1, row) == before.RowPicture(1, row)) << "row " << row;
}

TEST_F(DialogsTest, TheEditorGetsTheDataFileAsItsOneArgument) {
  const std::string directory = ScratchDirectory("editor");
  const std::string relative = "it's \"our\" data/family list.bir";
  std::filesystem::create_directories(directory + "/it's \"our\" data");
  WriteBirthdayFile(directory + "/" + relative, {"TITLE=family list", "A  1980/1/1  M"});
  const std::string editor = directory + "/editor", record = directory + "/arguments";
  WriteFile(editor, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + record + ".part'\nmv '" + record + ".part' '" +
                        record + "'\n");
  std::filesystem::permissions(editor, std::filesystem::perms::owner_all);
  ScopedEnvironment chosen("KAVO_EDITOR", editor);
  Start({relative}, directory);
  ASSERT_EQ(kavo->WaitForCaption(Caption(kToday, "family list")), Caption(kToday, "family list"));
  kavo->Key("alt+f e");
  kavo::test::PollUntil([&] { return std::filesystem::exists(record); }, 5000, 50);
  EXPECT_EQ(ReadFile(record), "1\n" + directory + "/" + relative + "\n");
  EXPECT_EQ(session.VisibleWindows(kavo->Pid()).size(), 1u) << "no message box";
}

TEST_F(DialogsTest, AMissingEditorIsReportedInABox) {
  ScopedEnvironment chosen("KAVO_EDITOR", "/nonexistent/kavo-editor");
  Start();
  ASSERT_EQ(kavo->WaitForCaption(Caption(kToday)), Caption(kToday));
  kavo->Key("alt+f e");
  // メモ帳が起動できません, under the platform's default caption.
  std::string box = WaitForDialog("エラー");
  ASSERT_FALSE(box.empty()) << "no message box appeared";
  session.Key(box, "Return");
  EXPECT_TRUE(session.WaitUntilHidden(box)) << "the box stayed open";
  kavo->Key("n");
  EXPECT_EQ(kavo->WaitForCaption(Caption(NextMonth(kToday))), Caption(NextMonth(kToday)));
}

}  // namespace
}  // namespace e2e
