// The caption of a file without a title line: the month and the file's path
// in brackets, read back as the desktop shows it.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/program.h"
#include "tests/support/row_name.h"

namespace e2e {
namespace {

struct UntitledFile {
  std::string name;
  std::string fileName;
  bool onCommandLine;  // else the program looks for KAVO.BIR in its directory
  bool cut;            // an ASCII path longer than the 60 bytes that the title keeps
};

void PrintTo(const UntitledFile& row, std::ostream* out) { *out << row.name; }

class CaptionTest : public testing::TestWithParam<UntitledFile> {};

TEST_P(CaptionTest, NamesTheMonthAndThePathInBrackets) {
  const UntitledFile& row = GetParam();
  std::string directory = ScratchDirectory("caption-" + row.name);
  std::string path = directory + "/" + row.fileName;
  WriteBirthdayFile(path, {"Aoki 1960-03-15 M", "Baba 1972-11-02 F"});
  std::string given = row.onCommandLine ? path : row.fileName;
  // The title keeps the first 60 bytes of the path as given; a path that
  // fits in UTF-8 fits in Shift-JIS, which needs no more bytes.
  if (!row.cut) {
    ASSERT_LE(given.size(), 60u) << "the scratch directory is too long for this case";
  }
  std::string expected = "２０２６年１２月 - [" + (row.cut ? given.substr(0, 60) : given) + "]";

  XSession session;
  Program program =
      StartProgram(session, row.onCommandLine ? std::vector<std::string>{path} : std::vector<std::string>{},
                   "2026-12-20 10:00:00", directory);
  ASSERT_FALSE(program.window.empty()) << "kavo showed no window";
  EXPECT_EQ(session.WaitForName(program.window, expected), expected);
}

const UntitledFile kUntitledFiles[] = {
    {"DefaultFileInTheWorkingDirectory", "KAVO.BIR", false, false},
    {"PathOnTheCommandLine", "FRIENDS.BIR", true, false},
    {"JapaneseFileName", "家族.BIR", true, false},
    {"LongPathCutAfter60Bytes", std::string(70, 'a') + ".BIR", true, true},
};

INSTANTIATE_TEST_SUITE_P(Untitled, CaptionTest, testing::ValuesIn(kUntitledFiles), kavo::test::RowName());

}  // namespace
}  // namespace e2e
