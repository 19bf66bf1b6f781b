// The data file changed by another program while the main window is
// inactive: activating the window again asks once whether to reload it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/program.h"
#include "tests/e2e/window_reader.h"
#include "tests/support/poll_until.h"

namespace e2e {
namespace {

const std::string kQuestion = "KAVO.EXE";
const std::string kMonth = "２０２６年１２月 - ";

// The main window, the data file and another program's window to switch to.
class FileWatchTest : public testing::Test {
 protected:
  void SetUp() override {
    path_ = ScratchDirectory(testing::UnitTest::GetInstance()->current_test_info()->name()) + "/WATCHED.BIR";
    Change("Before");
    session_.Launch({"xmessage", "another program"});
    other_ = session_.WaitForWindowOfClass("Xmessage");
    ASSERT_FALSE(other_.empty()) << "xmessage did not start";
    program_ = StartProgram(session_, {path_});
    ASSERT_FALSE(program_.window.empty()) << "kavo showed no window";
    ASSERT_EQ(session_.WaitForName(program_.window, kMonth + "Before"), kMonth + "Before");
  }

  // Writes the file anew with the title. The program compares whole
  // seconds and a test writes faster than that, so each change also moves
  // the modification time on.
  void Change(const std::string& title) {
    namespace fs = std::filesystem;
    bool existed = fs::exists(path_);
    fs::file_time_type before = existed ? fs::last_write_time(path_) : fs::file_time_type::clock::now();
    WriteBirthdayFile(path_, {"TITLE=" + title, "Aoki 1960-03-15 M", "Baba 1972-11-02 F", "Chiba 1985-07-30 M"});
    if (existed) fs::last_write_time(path_, before + std::chrono::seconds(5));
  }

  // Activates the other program once the main window is active and shows
  // it, and waits until the main window has lost the focus.
  void SwitchAway() {
    session_.Activate(program_.window);
    ASSERT_TRUE(session_.WaitUntilActive(program_.window)) << "the main window is not active";
    active_ = session_.WaitForCapture(program_.window, [last = Image()](const Image& now) mutable {
      bool still = !now.pixels.empty() && now == last;
      last = now;
      return still;
    });
    session_.Activate(other_);
    // Qt tells the program that its window is inactive only after a short
    // grace period in which the focus may return; the window's new look
    // shows that the program has been told.
    ASSERT_FALSE(session_.WaitForChange(program_.window, active_) == active_) << "the focus stayed in the main window";
    ASSERT_TRUE(kavo::test::PollUntil(
        [&] { return MainWindowPicture(session_.Capture(program_.window)).FocusedList() == 0; }, 5000))
        << "a list of the main window still shows the focus";
  }

  // Activates the main window again; returns the question box if one
  // appears within the time, else "".
  std::string ComeBack() {
    session_.RequestActivation(program_.window);
    return Question(5000);
  }

  // Activates the main window again and expects it to come back unchanged,
  // without a question.
  void ComeBackWithoutQuestion(const std::string& why) {
    session_.RequestActivation(program_.window);
    EXPECT_TRUE(session_.WaitForCapture(program_.window, [&](const Image& now) { return now == active_; }) == active_)
        << "the main window did not take the focus back";
    EXPECT_EQ(Question(1000), "") << why;
  }

  std::string Question(int timeoutMs) { return session_.WaitForWindowNamed(program_.pid, kQuestion, timeoutMs); }

  XSession session_;
  std::string path_;
  std::string other_;
  Program program_;
  Image active_;  // the main window as it looks with the focus
};

TEST_F(FileWatchTest, AsksOncePerChangeAndReloadsOnYes) {
  SwitchAway();
  Change("Changed");
  std::string question = ComeBack();
  ASSERT_FALSE(question.empty()) << "no question after the file changed";
  session_.Key(question, "Tab space");  // いいえ
  ASSERT_TRUE(session_.WaitUntilHidden(question)) << "the question stayed after the answer";
  EXPECT_EQ(Question(1000), "") << "a second question for the same change";
  EXPECT_EQ(session_.WindowName(program_.window), kMonth + "Before") << "No must keep the data shown";

  SwitchAway();
  ComeBackWithoutQuestion("a question although the file did not change again");

  SwitchAway();
  Change("After");
  question = ComeBack();
  ASSERT_FALSE(question.empty()) << "no question after the second change";
  session_.Key(question, "Return");  // はい, the default answer
  EXPECT_EQ(session_.WaitForName(program_.window, kMonth + "After"), kMonth + "After");
}

TEST_F(FileWatchTest, AVanishedFileAsksNothingAndIsWatchedAgainOnceBack) {
  SwitchAway();
  std::filesystem::remove(path_);
  ComeBackWithoutQuestion("a question for a file that is gone");

  SwitchAway();
  Change("Back");
  ComeBackWithoutQuestion("a question when the file came back");

  SwitchAway();
  Change("Changed");
  std::string question = ComeBack();
  ASSERT_FALSE(question.empty()) << "no question after the returned file changed";
  session_.Key(question, "Return");
  EXPECT_EQ(session_.WaitForName(program_.window, kMonth + "Changed"), kMonth + "Changed");
}

}  // namespace
}  // namespace e2e
