// The editor command as a new user meets it: the desktop's text editor
// saves the family as UTF-8 with LF line ends, the program asks whether to
// read the changed file again, and its lists show every name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/e2e/main_window_driver.h"
#include "tests/support/files_and_commands.h"

namespace e2e {
namespace {

const std::string kMonth = "２０２６年１２月 - ";

// Five people, so that each shows unselected in the upper or the middle
// list: kanji, kana, half-width katakana and Latin letters.
const char kFamily[] =
    "TITLE=山田家の誕生日\n"
    "山田 太郎 1965/4/12 男\n"
    "山田 花子 S45-10-3 女性\n"
    "やまだ けん H8 3 15 M\n"
    "ﾔﾏﾀﾞ ﾐｶ 2001-8-30 F\n"
    "Yamada Sora 2010 5 5 male\n";

using kavo::test::ReadFile;

// An editor as the desktop's are: it writes the new text to a file of its
// own and renames that over the old one, and shows its window until it is
// closed. The program and its editor run on a faked clock, which the
// editor leaves: the file's time moves on five seconds from the old one,
// for the program compares whole seconds and a test is quicker than that.
std::string WriteEditor(const std::string& directory) {
  std::string editor = directory + "/editor";
  std::ofstream(editor, std::ios::binary) << "#!/bin/sh\n"
                                             "unset LD_PRELOAD FAKETIME\n"
                                             "cat > \"$1.saving\" <<'END'\n"
                                          << kFamily
                                          << "END\n"
                                             "touch -d \"@$(( $(stat -c %Y \"$1\") + 5 ))\" \"$1.saving\"\n"
                                             "mv \"$1.saving\" \"$1\"\n"
                                             "exec xmessage -default okay saved\n";
  std::filesystem::permissions(editor, std::filesystem::perms::owner_all);
  return editor;
}

// For each of the five people a list row that shows them unselected: the
// upper list selects its entry 0, the middle list its entry 1.
std::vector<Image> NameRows(const MainWindowPicture& picture) {
  std::vector<Image> rows = {picture.RowPicture(2, 0)};
  for (int row = 1; row <= 4; ++row) rows.push_back(picture.RowPicture(1, row));
  return rows;
}

TEST(EditorTest, AFileSavedAsUtf8WithLfLineEndsIsReadAgainWithEveryName) {
  const std::string directory = ScratchDirectory("editor-utf8");
  const std::string path = directory + "/KAVO.BIR";
  WriteBirthdayFile(path, {"TITLE=Before", "Aoki 1960-03-15 M"});
  ScopedEnvironment chosen("KAVO_EDITOR", WriteEditor(directory));
  XSession session;
  MainWindowDriver kavo(session, StartProgram(session, {path}));
  ASSERT_FALSE(kavo.Window().empty()) << "kavo showed no window";
  ASSERT_EQ(kavo.WaitForCaption(kMonth + "Before"), kMonth + "Before");

  kavo.Key("alt+f e");
  const std::string editor = session.WaitForWindowOfClass("Xmessage");
  ASSERT_FALSE(editor.empty()) << "the editor did not start";
  session.Activate(editor);
  ASSERT_TRUE(session.WaitUntilActive(editor)) << "the editor did not take the focus";
  ASSERT_EQ(ReadFile(path), kFamily) << "the editor did not save";
  // Qt tells the program that its window is inactive only after a short
  // grace period; then no list shows the focus.
  EXPECT_EQ(kavo.WaitFor([](const MainWindowPicture& now) { return now.FocusedList() == 0; }).FocusedList(), 0)
      << "the main window still shows the focus";
  session.Key(editor, "Return");
  ASSERT_TRUE(session.WaitUntilHidden(editor)) << "the editor stayed open";

  session.RequestActivation(kavo.Window());
  const std::string question = session.WaitForWindowNamed(kavo.Pid(), "KAVO.EXE", 5000);
  ASSERT_FALSE(question.empty()) << "no question after the editor saved";
  session.Key(question, "Return");  // はい
  ASSERT_TRUE(session.WaitUntilHidden(question)) << "the question stayed open";
  EXPECT_EQ(kavo.WaitForCaption(kMonth + "山田家の誕生日"), kMonth + "山田家の誕生日");

  auto settled = [](const MainWindowPicture& now) { return now.SelectedRows() == std::vector<int>{0, 1, 2}; };
  const std::vector<Image> rows = NameRows(kavo.WaitFor(settled));

  // The same family as Shift-JIS with CR LF line ends, the file of old, in
  // a second program: its lists show what the reloaded lists must show.
  const std::string twin = directory + "/TWIN.BIR";
  const std::string convert = "iconv -f UTF-8 -t CP932 '" + path + "' | sed 's/$/\\r/' > '" + twin + "'";
  ASSERT_EQ(std::system(convert.c_str()), 0);
  MainWindowDriver reference(session, StartProgram(session, {twin}));
  ASSERT_FALSE(reference.Window().empty()) << "the second kavo showed no window";
  ASSERT_EQ(reference.WaitForCaption(kMonth + "山田家の誕生日"), kMonth + "山田家の誕生日");
  const std::vector<Image> expected = NameRows(reference.WaitFor(settled));
  for (size_t i = 0; i < expected.size(); ++i)
    for (size_t j = i + 1; j < expected.size(); ++j)
      ASSERT_FALSE(expected[i] == expected[j]) << "people " << i << " and " << j << " look alike";
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(rows[i] == expected[i]) << "person " << i;
}

}  // namespace
}  // namespace e2e
