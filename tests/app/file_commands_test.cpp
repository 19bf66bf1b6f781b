/*
 * Sends file, editor and help commands to a started program and checks the lists, titles and paths
 * they leave behind. A test writes a birthday file, starts the program on it, prepares the answer
 * to the coming dialog and only then sends the command, because the dialog is answered while the
 * command runs. The answers come from responders held outside the fixture, so they have to be
 * cleared after each test. In place of a real editor, a small shell script records the arguments
 * it gets.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/commands.h"
#include "tests/app/program_fixture.h"
#include "tests/support/poll_until.h"

namespace kavo {
namespace {

class FileCommandTest : public ProgramTest {
 protected:
  // The file responder holds a pointer to this fixture, so it must be gone before the fixture is.
  // The base class comes last because it takes the program itself down.
  void TearDown() override {
    platform::SetOpenFileResponder(nullptr);
    platform::SetDialogResponder(nullptr);
    unsetenv("KAVO_EDITOR");
    ProgramTest::TearDown();
  }
  // The open-file dialog answers with path, or is cancelled when it is empty.
  void AnswerFileDialog(const std::string& path) {
    // A later call replaces the answer but keeps the requests noted so far, so requests_[1] is the
    // second dialog of the test.
    platform::SetOpenFileResponder([this, path](const platform::OpenFileRequest& request) {
      requests_.push_back(request);
      return path.empty() ? std::nullopt : std::optional<platform::OpenFileAnswer>({path, 1});
    });
  }
  int Count(HWND list) { return SendMessage(list, LB_GETCOUNT, 0, 0); }
  std::vector<platform::OpenFileRequest> requests_;
};

TEST_F(FileCommandTest, OpenReplacesTheDataAndProposesTheLastPathNextTime) {
  Start(WriteBirthdayFile("KAVO.BIR", {"A 1990 1 1", "B 1991 1 1"}));
  std::string other = WriteBirthdayFile("other.bir", {"TITLE=別", "C 1992 1 1"});
  AnswerFileDialog(other);
  // Sets a split first; otherwise the check of UpperLowerFilter below would hold even if the load
  // left the mode alone.
  Command(kCommandMaleFemaleMale);
  Command(kCommandOpen);
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].title, platform::ShiftJisToUtf8("誕生日データの読込み"));
  // The first proposal is the bare name, although the program was started with a full path. After
  // a file has been opened, its full path is proposed.
  EXPECT_EQ(requests_[0].proposal, "KAVO.BIR");
  EXPECT_EQ(requests_[0].defaultExtension, "BIR");
  EXPECT_TRUE(requests_[0].mustExist);
  ASSERT_EQ(requests_[0].filters.size(), 2u);
  EXPECT_EQ(requests_[0].filters[0].description, platform::ShiftJisToUtf8("KAVOﾃﾞｰﾀﾌｧｲﾙ(*.BIR)"));
  EXPECT_EQ(requests_[0].filters[0].patterns, std::vector<std::string>{"*.bir"});
  EXPECT_EQ(Caption(), "２０２６年１２月 - 別");
  EXPECT_EQ(Count(App().MasterList), 1);
  EXPECT_EQ(App().UpperLowerFilter, kSexNotGiven) << "every load ends in the mode without split";
  Command(kCommandOpen);
  EXPECT_EQ(requests_[1].proposal, other);
}

TEST_F(FileCommandTest, AddKeepsTheEntriesAndMarksTheTitle) {
  Start(WriteBirthdayFile("KAVO.BIR", {"A 1990 1 1", "B 1991 1 1"}));
  std::string added = WriteBirthdayFile("added.BIR", {"C 1992 1 1"});
  AnswerFileDialog(added);
  Command(kCommandAdd);
  EXPECT_EQ(requests_[0].title, platform::ShiftJisToUtf8("誕生日データの追加"));
  EXPECT_EQ(Count(App().MasterList), 3);
  // The added file has no TITLE line, so its title is the path in brackets, cut to 60 bytes. The
  // suffix depends on the bracketed length: a path of 30 bytes gives a title of 32 and gets it,
  // one of 38 bytes gives 40 and does not.
  EXPECT_EQ(std::string(App().DataTitle), "[" + added.substr(0, 60) + "]" + (added.size() + 2 < 40 ? "…を追加" : ""));
  EXPECT_EQ(std::string(App().DataPath), added) << "the file watch follows the added file";
}

TEST_F(FileCommandTest, AddSuffixOnlyOnTitlesShorterThanFortyBytes) {
  Start(WriteBirthdayFile("KAVO.BIR", {"A 1990 1 1"}));
  // Titles of 40 and 39 bytes stand on the two sides of the limit; ASCII letters keep bytes and
  // characters equal.
  std::string forty = WriteBirthdayFile("forty.BIR", {"TITLE=" + std::string(40, 't'), "B 1991 1 1"});
  std::string short_ = WriteBirthdayFile("short.BIR", {"TITLE=" + std::string(39, 's'), "C 1992 1 1"});
  AnswerFileDialog(forty);
  Command(kCommandAdd);
  EXPECT_EQ(std::string(App().DataTitle), std::string(40, 't'));
  AnswerFileDialog(short_);
  Command(kCommandAdd);
  EXPECT_EQ(std::string(App().DataTitle), std::string(39, 's') + "…を追加");
}

TEST_F(FileCommandTest, CancelledDialogChangesNothing) {
  std::string path = WriteBirthdayFile("KAVO.BIR", {"A 1990 1 1"});
  Start(path);
  AnswerFileDialog("");
  Command(kCommandOpen);
  EXPECT_EQ(std::string(App().DataPath), path);
  EXPECT_EQ(Count(App().MasterList), 1);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(FileCommandTest, EveryHelpCommandOpensItsDialogAndTheLegendIdsToo) {
  Start(WriteBirthdayFile("KAVO.BIR", {"A 1990 1 1"}));
  std::vector<std::string> captions;
  platform::SetDialogResponder([&](HWND dialog) {
    char caption[100] = {};
    GetWindowText(dialog, caption, sizeof caption);
    captions.push_back(caption);
    // Cancels the dialog only after its caption has been read, as the window may be gone
    // afterwards.
    SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  // The captions are compared in order, so this list and the expected one must stay in step.
  for (WORD command : {kCommandAbout, kCommandKeyAssignments, kCommandAboutBiorhythm, kCommandAboutCompatibility,
                       kCommandAboutPhysical, kCommandAboutEmotional, kCommandAboutIntellectual})
    Command(command);
  EXPECT_EQ(captions, (std::vector<std::string>{"KAVO.EXE について…", "キーボードアサイン", "バイオリズムについて…",
                                                "バイオリズムの相性率とは…", "身体リズム（青の実線）",
                                                "感情リズム（赤の破線）", "知性リズム（緑の点線）"}));
}

TEST_F(FileCommandTest, EditorGetsThePathAsOneArgument) {
  // The space, quotes, semicolon and $( ) would be split or expanded if the path reached a shell
  // unquoted.
  std::string path = WriteBirthdayFile("my \"data\"; $(x).BIR", {"A 1990 1 1"});
  Start(path);
  std::string record = directory_ + "/arguments";
  std::string editor = directory_ + "/editor";
  // The record appears whole, by a rename, so that it is never read half written.
  std::ofstream(editor) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << record
                        << ".part' && mv '" << record << ".part' '" << record << "'\n";
  // The stream above is a temporary, closed at the end of its statement, so the script is complete
  // here. It still needs the execute permission, which a newly written file lacks.
  chmod(editor.c_str(), 0755);
  setenv("KAVO_EDITOR", editor.c_str(), 1);
  Command(kCommandEditor);
  // The editor is a process of its own, so its record may appear only after the command has
  // returned.
  ASSERT_TRUE(kavo::test::PollUntil([&] { return access(record.c_str(), R_OK) == 0; }, 5000))
      << "the editor did not run";
  std::stringstream arguments;
  arguments << std::ifstream(record).rdbuf();
  // The script prints one line for each argument, so a path broken at its space would give two
  // lines.
  EXPECT_EQ(arguments.str(), path + "\n");
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(FileCommandTest, EditorThatCannotStartGivesTheMessage) {
  Start(WriteBirthdayFile("KAVO.BIR", {"A 1990 1 1"}));
  // Nothing creates this file in the scratch folder, so the start must fail.
  setenv("KAVO_EDITOR", (directory_ + "/no-such-editor").c_str(), 1);
  Command(kCommandEditor);
  EXPECT_EQ(boxes_, std::vector<std::string>{"メモ帳が起動できません"});
}

}  // namespace
}  // namespace kavo
