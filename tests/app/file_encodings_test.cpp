// One family written as the editors of each era save it: every load path
// of the program shows the same lists and the same caption.
#include <sys/stat.h>
#include <utime.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "core/shell/drop_files.h"
#include "tests/app/program_fixture.h"
#include "tests/support/row_name.h"
#include "tests/support/unicode_text.h"

namespace kavo {
namespace {

using testing::Utf16Bytes;
using testing::Utf8;

// With a JIS symbol as Unicode editors type it (WAVE DASH, MINUS SIGN),
// half-width katakana, kana and kanji.
const std::vector<std::u8string> kFamily = {
    u8"TITLE=山田家〜わが家", u8"山田 太郎 1965/4/12 男",   u8"山田 花子 S45-10-3 女性",
    u8"ﾔﾏﾀﾞ ｹﾝ 1990 1 1 M",   u8"鈴木−一郎 1988 2 29 male", u8"さくら 2001 8 30",
};
const std::vector<std::string> kFamilyHeads = {
    "山田 太郎 \t717438\tM\t", "山田 花子 \t719438\tF\t", "ﾔﾏﾀﾞ ｹﾝ \t726468\tM\t",
    "鈴木−一郎 \t725796\tM\t", "さくら \t730727\tN\t",
};
const char kFamilyCaption[] = "２０２６年１２月 - 山田家〜わが家";

std::string FamilyText(const std::string& lineEnd) {
  std::string text;
  for (const std::u8string& line : kFamily) text += Utf8(line) + lineEnd;
  return text;
}

struct Encoding {
  const char* name;
  std::string bytes;
};

void PrintTo(const Encoding& row, std::ostream* out) { *out << row.name; }

// The Shift-JIS file is made by glibc's iconv, which is not the reader's
// conversion.
const Encoding kEncodings[] = {
    {"ShiftJisCrLf", platform::Utf8ToShiftJis(FamilyText("\r\n"))},
    {"Utf8Lf", FamilyText("\n")},
    {"Utf8WithMarkCrLf", testing::kUtf8Mark + FamilyText("\r\n")},
    {"Utf16LeWithMarkCrLf", testing::kUtf16LeMark + Utf16Bytes(FamilyText("\r\n"), false)},
    {"Utf16BeWithMarkLf", testing::kUtf16BeMark + Utf16Bytes(FamilyText("\n"), true)},
};

// The master list's entries without their sequence numbers.
std::vector<std::string> MasterHeads() {
  std::vector<std::string> heads;
  char text[256];
  for (WPARAM i = 0; SendMessage(App().MasterList, LB_GETTEXT, i, FarPointer(text)) != LB_ERR; ++i) {
    std::string entry = text;
    heads.push_back(entry.substr(0, entry.rfind('\t') + 1));
  }
  return heads;
}

class FileEncodingTest : public ProgramTest, public ::testing::WithParamInterface<Encoding> {};

TEST_P(FileEncodingTest, GivesTheSameListsAndCaption) {
  Start(WriteBytes("KAVO.BIR", GetParam().bytes));
  EXPECT_EQ(MasterHeads(), kFamilyHeads);
  EXPECT_EQ(Caption(), kFamilyCaption);
  EXPECT_TRUE(boxes_.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, FileEncodingTest, ::testing::ValuesIn(kEncodings), kavo::test::RowName());

// UTF-32 is no encoding of a birthday file: the window says what it says of
// a file it cannot read, and shows its own name.
TEST_F(ProgramTest, AUtf32FileIsReportedAsAFileThatCannotBeRead) {
  std::string utf32 = "\xFF\xFE" + std::string(2, '\0');
  for (char c : std::string("A 1990 1 1\r\n")) utf32 += c + std::string(3, '\0');
  Start(WriteBytes("KAVO.BIR", utf32));
  EXPECT_EQ(MasterHeads(), std::vector<std::string>{});
  EXPECT_EQ(boxes_, std::vector<std::string>{
                        "指定されたファイルが存在しないか、またはファイル内に有効な誕生日データがありません。"});
  EXPECT_EQ(Caption(), "カボラ");
}

class LoadPathTest : public ProgramTest {
 protected:
  void TearDown() override {
    platform::SetOpenFileResponder(nullptr);
    ProgramTest::TearDown();
  }
  void Choose(const std::string& path) {
    platform::SetOpenFileResponder([path](const platform::OpenFileRequest&) {
      return std::optional<platform::OpenFileAnswer>({path, 1});
    });
  }
  const std::string utf8Family_ = FamilyText("\n");
};

TEST_F(LoadPathTest, OpenAddDropAndReloadReadAUtf8File) {
  const std::string old = WriteBirthdayFile("OLD.BIR", {"TITLE=old", "A 1990 1 1"});
  const std::string family = WriteBytes("family.txt", utf8Family_);
  Start(old);

  Choose(family);
  Command(kCommandOpen);
  EXPECT_EQ(MasterHeads(), kFamilyHeads) << "open";
  EXPECT_EQ(Caption(), kFamilyCaption) << "open";

  Choose(old);
  Command(kCommandOpen);
  Choose(family);
  Command(kCommandAdd);
  std::vector<std::string> added = {"A \t726468\tN\t"};
  added.insert(added.end(), kFamilyHeads.begin(), kFamilyHeads.end());
  EXPECT_EQ(MasterHeads(), added) << "add";
  EXPECT_EQ(Caption(), std::string(kFamilyCaption) + "…を追加") << "add";

  Choose(old);
  Command(kCommandOpen);
  ASSERT_TRUE(platform::FilesDropped(program_.mainWindow, {family}));
  Pump();
  EXPECT_EQ(MasterHeads(), kFamilyHeads) << "drop";

  // The editor saves the file anew, as UTF-8 with LF line ends.
  Choose(old);
  Command(kCommandOpen);
  WriteBytes("OLD.BIR", utf8Family_);
  struct stat status;
  ASSERT_EQ(stat(old.c_str(), &status), 0);
  utimbuf times{status.st_atime, status.st_mtime + 10};
  ASSERT_EQ(utime(old.c_str(), &times), 0);
  boxAnswer_ = IDYES;
  SendMessage(program_.mainWindow, WM_ACTIVATE, WA_ACTIVE, 0);
  Pump();
  EXPECT_EQ(MasterHeads(), kFamilyHeads) << "reload";
  EXPECT_EQ(Caption(), kFamilyCaption) << "reload";
  EXPECT_EQ(boxes_, std::vector<std::string>{"データファイルの更新を検出しました。再読み込みしますか？"});
}

}  // namespace
}  // namespace kavo
