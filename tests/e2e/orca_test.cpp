// What a blind user hears of KAVO from Orca itself, read from the speech
// lines of Orca's debug log: Orca, speech-dispatcher and espeak-ng on buses
// of the test's own, real keys from xdotool, examples/KAVO.BIR on
// 2026-12-20.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/program.h"
#include "tests/e2e/screen_reader.h"
#include "tests/e2e/x_session.h"
#include "tests/support/poll_until.h"

namespace e2e {
namespace {

class OrcaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reader_ = std::make_unique<ScreenReader>(session_);
    ASSERT_TRUE(reader_->Start()) << reader_->Log();
    std::map<std::string, std::string> env = ProgramEnvironment("2026-12-20 10:00:00");
    for (const auto& [name, value] : reader_->Environment()) env[name] = value;
    // A copy, which a test may change.
    file_ = ScratchDirectory("orca-data") + "/KAVO.BIR";
    std::filesystem::copy_file(SampleFile(), file_);
    pid_ = session_.Launch({KAVO_PROGRAM, file_}, env);
    window_ = session_.WaitForWindow(pid_);
    ASSERT_FALSE(window_.empty());
  }

  void TearDown() override { reader_.reset(); }

  XSession session_;
  std::unique_ptr<ScreenReader> reader_;
  // Waits until Orca has said that the list with the keyboard has its
  // person, as it does once the program is up.
  void WaitUntilStarted() {
    ASSERT_TRUE(reader_->WaitForSpeech(0, {"森川 由美子", "2026年12月。"})) << reader_->SpokenSince(0);
  }

  // Presses the keys in the window and expects Orca to say the parts after
  // them, in order; gives the number of lines said before the keys.
  size_t PressAndHear(const std::string& window, const std::string& keys, const std::vector<std::string>& parts) {
    const size_t mark = reader_->Spoken().size();
    session_.Key(window, keys);
    EXPECT_TRUE(reader_->WaitForSpeech(mark, parts)) << keys << ":\n" << reader_->SpokenSince(mark);
    return mark;
  }

  // Whether the last that Orca heard of the main window is that it lost
  // the focus.
  bool MainWindowInactive() const {
    const std::string log = reader_->Log();
    const size_t lost = log.rfind("OBJECT EVENT: window:deactivate"), got = log.rfind("OBJECT EVENT: window:activate");
    return lost != std::string::npos && (got == std::string::npos || lost > got);
  }

  pid_t pid_ = 0;
  std::string file_, window_;
};

// How often a line of Orca's since `from` contains the text.
int Said(const std::vector<std::string>& lines, size_t from, const std::string& text) {
  int count = 0;
  for (size_t i = from; i < lines.size(); ++i)
    for (size_t at = 0; (at = lines[i].find(text, at)) != std::string::npos; at += text.size()) ++count;
  return count;
}

TEST_F(OrcaTest, StartUpSaysTheMonthAndTheListWithTheKeyboard) {
  EXPECT_TRUE(reader_->WaitForSpeech(
      0, {"２０２６年１２月 - わが家と友だち", "中の名簿.", "森川 由美子", "2026年12月。今日20日：",
          "上の森川 健一との相性：身体 ", "下の森川 翔太との相性：身体 "}))
      << reader_->SpokenSince(0);
}

TEST_F(OrcaTest, AMonthStepSaysTheMonthAndThePersonsMonthOnce) {
  ASSERT_NO_FATAL_FAILURE(WaitUntilStarted());
  size_t mark = PressAndHear(window_, "Right", {"２０２７年１月 - わが家と友だち", "2027年1月。"});
  // Back to this month, with today's rhythms again.
  mark = PressAndHear(window_, "Escape", {"２０２６年１２月 - わが家と友だち", "2026年12月。今日20日："});
  kavo::test::PollUntil([] { return false; }, 500);  // anything said twice would come meanwhile
  const std::vector<std::string> said = reader_->SpokenTexts();
  EXPECT_EQ(Said(said, mark, "２０２６年１２月 - わが家と友だち"), 1) << reader_->SpokenSince(mark);
  EXPECT_EQ(Said(said, mark, "2026年12月。"), 1) << reader_->SpokenSince(mark);
}

TEST_F(OrcaTest, DownAndUpSayThePersonTheirMonthAndTheirPairs) {
  ASSERT_NO_FATAL_FAILURE(WaitUntilStarted());
  const size_t mark = PressAndHear(window_, "Down",
                                   {"森川 翔太", "2026年12月。今日20日：", "上の森川 健一との相性：身体 ",
                                    "下と中の相性：同じ人が選ばれています。"});
  const std::vector<std::string> said = reader_->SpokenTexts();
  ASSERT_LT(mark, said.size());
  // The name as the entry says it, without the blank that ends it in the
  // file; Orca ends a name that a pause follows with a full stop.
  EXPECT_TRUE(said[mark] == "森川 翔太" || said[mark] == "森川 翔太.") << said[mark];
  // What the key sent, as Orca received it: a handful of events, none for
  // a panel.
  kavo::test::PollUntil([] { return false; }, 500);
  const std::string log = reader_->Log();
  std::stringstream lines(log.substr(log.rfind("PROCESS ATSPI_KEY_PRESSED_EVENT: 'Down'")));
  std::vector<std::string> received;
  for (std::string line; std::getline(lines, line);)
    if (line.find("EVENT MANAGER: ") != std::string::npos && line.find(" for [") != std::string::npos &&
        line.find(" in [application | kavo]") != std::string::npos)
      received.push_back(line.substr(line.find("EVENT MANAGER: ") + 15));
  EXPECT_LE(received.size(), 5u) << ::testing::PrintToString(received);
  for (const std::string& event : received) EXPECT_EQ(event.find("[filler"), std::string::npos) << event;
  // Up goes back, with both pairs again.
  PressAndHear(
      window_, "Up",
      {"森川 由美子", "2026年12月。今日20日：", "上の森川 健一との相性：身体 ", "下の森川 翔太との相性：身体 "});
}

TEST_F(OrcaTest, TabSaysTheListThePersonOnceTheMonthAndThePair) {
  ASSERT_NO_FATAL_FAILURE(WaitUntilStarted());
  const size_t mark = PressAndHear(
      window_, "Tab", {"下の名簿", "森川 翔太", "2026年12月。今日20日：", "中の森川 由美子との相性：身体 "});
  kavo::test::PollUntil([] { return false; }, 500);
  EXPECT_EQ(Said(reader_->SpokenTexts(), mark, "森川 翔太"), 1) << reader_->SpokenSince(mark);
}

// What Orca reads of the help dialog キーボードアサイン: every line, in the
// order one reads them, TABs as blanks, then its button.
const std::vector<std::string> kKeyAssignmentsRead = {"キーボードアサイン",
                                                      "翌月のリズムを表示　右矢印 , Alt+N , N",
                                                      "翌年同月のリズムを表示",
                                                      "前月のリズムを表示",
                                                      "前年同月のリズムを表示",
                                                      "今月のリズムに戻る　ESCAPE , Alt+B , B",
                                                      "名前リストボックス間のフォーカス移動",
                                                      "Shift+下矢印 , TAB　（上から下方向）",
                                                      "Shift+上矢印 , Shift+TAB　（下から上方向）",
                                                      "OK"};

// Orca reads a dialog's body when it opens.
TEST_F(OrcaTest, AHelpDialogIsReadWholeWhenItOpens) {
  ASSERT_NO_FATAL_FAILURE(WaitUntilStarted());
  PressAndHear(window_, "alt+h k", kKeyAssignmentsRead);
  // Closed, the dialog gives the main window and its list back.
  PressAndHear(session_.ActiveWindow(), "Escape", {"中の名簿.", "森川 由美子"});
}

// Say All (the keypad's plus) in a help dialog reads it all again, while
// the keyboard stays on OK: Return then closes the dialog.
TEST_F(OrcaTest, SayAllInAHelpDialogReadsEveryLine) {
  ASSERT_NO_FATAL_FAILURE(WaitUntilStarted());
  PressAndHear(window_, "alt+h k", kKeyAssignmentsRead);
  const std::string dialog = session_.ActiveWindow();
  PressAndHear(dialog, "KP_Add", kKeyAssignmentsRead);
  PressAndHear(dialog, "Return", {"中の名簿.", "森川 由美子"});
}

// Menu mode says the title it selects, then each next one and the
// legend's pictures, and Escape gives the list back.
TEST_F(OrcaTest, MenuModeSaysEachTitleAndEscapeGivesTheListBack) {
  ASSERT_NO_FATAL_FAILURE(WaitUntilStarted());
  PressAndHear(window_, "F10", {"ファイル(F)"});
  for (const char* next : {"性別(S)", "ヘルプ(H)", "身体リズム：青の実線", "感情リズム：赤の破線"})
    PressAndHear(window_, "Right", {next});
  PressAndHear(window_, "Escape", {"中の名簿.", "森川 由美子"});
}

// An item that opens a menu says that it is one, as Orca says a menu, also
// when its menu closes and gives it the focus back; a plain item does not.
// Closing a menu says its title, selected again, and leaving the bar then
// gives the list back, its person with the month.
TEST_F(OrcaTest, ClosingAMenuGivesTheListBack) {
  ASSERT_NO_FATAL_FAILURE(WaitUntilStarted());
  PressAndHear(window_, "alt+h", {"キーボードアサイン(K)"});
  const size_t mark = PressAndHear(session_.ActiveWindow(), "Down Down",
                                   {"バイオリズムについて(B)", "各リズムについて解説(R) メニュー"});
  EXPECT_EQ(Said(reader_->SpokenTexts(), mark, "メニュー"), 1) << reader_->SpokenSince(mark);
  // Into its menu and back, by Right and Left, then by Return and Escape.
  PressAndHear(session_.ActiveWindow(), "Right", {"身体リズム(P)"});
  PressAndHear(session_.ActiveWindow(), "Left", {"各リズムについて解説(R) メニュー"});
  PressAndHear(session_.ActiveWindow(), "Return", {"身体リズム(P)"});
  PressAndHear(session_.ActiveWindow(), "Escape", {"各リズムについて解説(R) メニュー"});
  PressAndHear(session_.ActiveWindow(), "Escape", {"ヘルプ(H)"});
  PressAndHear(session_.ActiveWindow(), "Escape", {"中の名簿.", "森川 由美子", "2026年12月。今日20日："});
}

// The window stays the active one while its menu is open: told otherwise,
// Orca would leave the menu for the window's caption.
TEST_F(OrcaTest, AnOpenMenuLeavesTheWindowActive) {
  ASSERT_NO_FATAL_FAILURE(WaitUntilStarted());
  PressAndHear(window_, "alt+s", {"男女振り分けをしない(N)"});
  PressAndHear(session_.ActiveWindow(), "Escape Escape", {"中の名簿.", "森川 由美子"});
  const std::string log = reader_->Log(), showing = "EVENT MANAGER: object:state-changed:showing for [popup menu";
  const size_t opened = log.find(showing), closed = log.find(showing, opened + showing.size());
  ASSERT_NE(closed, std::string::npos) << "Orca heard of no menu that opened and closed";
  EXPECT_GT(log.find("EVENT MANAGER: window:activate for", opened), closed)
      << "the main window was activated while its menu was open";
}

// The file dialog, closed, gives the main window and its list back.
TEST_F(OrcaTest, AClosedFileDialogGivesTheWindowAndTheListBack) {
  ASSERT_NO_FATAL_FAILURE(WaitUntilStarted());
  session_.Key(window_, "alt+f o");
  const std::string dialog = session_.WaitForWindowNamed(pid_, "誕生日データの読込み");
  ASSERT_FALSE(dialog.empty());
  ASSERT_TRUE(kavo::test::PollUntil([&] { return session_.ActiveWindow() == dialog; }, 5000));
  PressAndHear(dialog, "Escape",
               {"２０２６年１２月 - わが家と友だち", "中の名簿.", "森川 由美子", "2026年12月。今日20日："});
}

// A change of 性別 fills the lists anew: Orca hears of the list with the
// keyboard alone, and of its new person with the month.
TEST_F(OrcaTest, AGenderModeChangeAnnouncesTheListWithTheKeyboardAlone) {
  ASSERT_NO_FATAL_FAILURE(WaitUntilStarted());
  // 男-女-男: a woman in the middle.
  const size_t mark = PressAndHear(window_, "alt+s f", {"森川 みのり", "2026年12月。今日20日："});
  kavo::test::PollUntil([] { return false; }, 500);
  const std::vector<std::string> said = reader_->SpokenTexts();
  EXPECT_EQ(Said(said, mark, "上の名簿") + Said(said, mark, "下の名簿"), 0) << reader_->SpokenSince(mark);
}

// A changed file asks whether to read it again; Orca reads the question,
// and after the answer the list with the keyboard, once.
TEST_F(OrcaTest, TheReloadQuestionAndTheListAfterItAreSpoken) {
  ASSERT_NO_FATAL_FAILURE(WaitUntilStarted());
  session_.Launch({"xmessage", "another program"});
  const std::string other = session_.WaitForWindowOfClass("Xmessage");
  ASSERT_FALSE(other.empty());
  // The other program may take the focus as it maps, or when asked.
  session_.Activate(other);
  ASSERT_TRUE(kavo::test::PollUntil([&] { return MainWindowInactive(); }, 5000))
      << "the main window did not hear that it lost the focus";
  namespace fs = std::filesystem;
  const fs::file_time_type before = fs::last_write_time(file_);
  std::ofstream(file_, std::ios::app) << "";
  fs::last_write_time(file_, before + std::chrono::seconds(5));
  size_t mark = reader_->Spoken().size();
  session_.RequestActivation(window_);
  const std::string question = session_.WaitForWindowNamed(pid_, "KAVO.EXE", 5000);
  ASSERT_FALSE(question.empty()) << "no question after the file changed";
  EXPECT_TRUE(reader_->WaitForSpeech(mark, {"データファイルの更新を検出しました。再読み込みしますか？", "はい(Y)"}))
      << reader_->SpokenSince(mark);
  mark = PressAndHear(question, "Return", {"中の名簿.", "森川 由美子", "2026年12月。"});
  kavo::test::PollUntil([] { return false; }, 500);
  const std::vector<std::string> said = reader_->SpokenTexts();
  EXPECT_EQ(Said(said, mark, "の名簿"), 1) << "one list, the one with the keyboard\n" << reader_->SpokenSince(mark);
}

}  // namespace
}  // namespace e2e
