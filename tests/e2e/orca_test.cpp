// What a blind user hears of KAVO from Orca itself, read from the speech
// lines of Orca's debug log: Orca, speech-dispatcher and espeak-ng on buses
// of the test's own, real keys from xdotool, examples/KAVO.BIR on
// 2026-12-20.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/program.h"
#include "tests/e2e/screen_reader.h"
#include "tests/e2e/x_session.h"

namespace e2e {
namespace {

class OrcaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reader_ = std::make_unique<ScreenReader>(session_);
    ASSERT_TRUE(reader_->Start()) << reader_->Log();
    std::map<std::string, std::string> env = ProgramEnvironment("2026-12-20 10:00:00");
    for (const auto& [name, value] : reader_->Environment()) env[name] = value;
    pid_ = session_.Launch({KAVO_PROGRAM, SampleFile()}, env);
    window_ = session_.WaitForWindow(pid_);
    ASSERT_FALSE(window_.empty());
  }

  void TearDown() override { reader_.reset(); }

  XSession session_;
  std::unique_ptr<ScreenReader> reader_;
  pid_t pid_ = 0;
  std::string window_;
};

TEST_F(OrcaTest, StartUpSaysTheMonthAndTheListWithTheKeyboard) {
  EXPECT_TRUE(reader_->WaitForSpeech(0, {"２０２６年１２月 - わが家と友だち", "中の名簿", "森川 由美子"}))
      << reader_->SpokenSince(0);
}

}  // namespace
}  // namespace e2e
