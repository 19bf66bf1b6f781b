// kavo-cli under a locale whose character set is not UTF-8: its text comes
// out in that set, while JSON keeps to UTF-8.
#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include "tests/support/files_and_commands.h"

namespace {

namespace fs = std::filesystem;

std::string Output(const std::string& command) { return kavo::test::RunCommand(command).out; }

// The text in EUC-JP, '?' for a character that EUC-JP lacks (－).
std::string ToEucJp(std::string utf8) {
  iconv_t converter = iconv_open("EUC-JP", "UTF-8");
  std::string out;
  char* in = utf8.data();
  size_t inLeft = utf8.size();
  // A full chunk makes iconv return -1 with E2BIG; in and inLeft already stand past what was
  // converted, so the next round goes on from there.
  while (inLeft > 0) {
    char chunk[256];
    char* to = chunk;
    size_t outLeft = sizeof chunk;
    size_t result = iconv(converter, &in, &inLeft, &to, &outLeft);
    out.append(chunk, to);
    if (result == static_cast<size_t>(-1) && errno == EILSEQ) {
      out += '?';
      // Steps over one whole character, its lead byte and then its continuation bytes (10xxxxxx),
      // so that － (EF BC 8D) gives one '?' and not three.
      for (++in, --inLeft; inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80; ++in, --inLeft) {
      }
    }
  }
  iconv_close(converter);
  return out;
}

class LocaleOutputTest : public testing::Test {
 protected:
  void SetUp() override {
    locales = fs::temp_directory_path() / ("kavo-locales-" + std::to_string(getpid()));
    fs::create_directories(locales);
    // A name with a slash makes localedef write to that folder and not among the system's locales;
    // Cli finds it there through LOCPATH.
    std::string make = "localedef -i ja_JP -f EUC-JP '" + (locales / "ja_JP.eucJP").string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0) << "localedef cannot make ja_JP.eucJP (package locales)";
  }
  void TearDown() override { fs::remove_all(locales); }
  std::string Cli(const std::string& locale, const std::string& arguments) {
    return Output("LOCPATH='" + locales.string() + "' LC_ALL=" + locale + " " + KAVO_CLI_PATH + " " + arguments +
                  " 2>/dev/null");
  }
  fs::path locales;
};

TEST_F(LocaleOutputTest, TextFollowsTheLocaleAndJsonStaysUtf8) {
  const std::string file = "tests/fixtures/family_and_friends.bir";
  for (const std::string& arguments : {"entries " + file, std::string("rhythm 1990-01-01 2000-01-01")}) {
    const std::string utf8 = Cli("C.UTF-8", arguments);
    // ASCII has the same bytes in both sets, so the comparison below would prove nothing without
    // Japanese text. E5 leads many kanji, such as 年 (E5 B9 B4).
    ASSERT_NE(utf8.find('\xE5'), std::string::npos) << "no Japanese text in " << arguments;
    EXPECT_EQ(Cli("ja_JP.eucJP", arguments), ToEucJp(utf8)) << arguments;
    // Under the plain C locale the text is expected byte for byte as under C.UTF-8, with no '?'
    // put in.
    EXPECT_EQ(Cli("C", arguments), utf8) << arguments;
  }
  const std::string json = "entries --json " + file;
  EXPECT_EQ(Cli("ja_JP.eucJP", json), Cli("C.UTF-8", json));
}

}  // namespace
