/*
 * Checks GetOpenFileName from the program's record to the host's dialog and back. A responder
 * stands in for the user: it receives the request in UTF-8 and returns a path with a filter index,
 * or nothing for a cancel. The tests then look at what was written into the record in Shift-JIS,
 * or that its buffers kept their contents when no usable file came back. Filter parsing and
 * pattern matching are also tested on their own. Each test works in a temporary directory that is
 * removed afterwards.
 */
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/windows/window_table.h"
#include "tests/platform/fixture/platform_fixture.h"
#include "win16.h"

namespace {

namespace fs = std::filesystem;

std::string Sjis(const char* utf8) { return platform::Utf8ToShiftJis(utf8); }

// The program's record: its filter with every "|" made a NUL.
struct ProgramRecord {
  std::string filter = Sjis("KAVOﾃﾞｰﾀﾌｧｲﾙ(*.BIR)|*.bir|すべてのﾌｧｲﾙ(*.*)|*.*|");
  std::string title = Sjis("誕生日データの読込み");
  char file[512] = "KAVO.BIR";
  char fileTitle[255] = {};
  // Points into the members above, so a copy of a ProgramRecord would still refer to the buffers
  // of the one it was copied from.
  OPENFILENAME record{};

  // A smaller maxFile only tells the dialog that the buffer is short; the array itself keeps its
  // 512 bytes.
  explicit ProgramRecord(DWORD maxFile = sizeof file) {
    // The last "|" and the string's own terminator together form the double NUL that ends a filter
    // list. Replacing single bytes works because no two-byte character in this text has 0x7C as
    // its second byte; check that when changing the text.
    for (char& c : filter)
      if (c == '|') c = '\0';
    record.lStructSize = 72;
    record.lpstrFilter = filter.c_str();
    record.nFilterIndex = 1;
    record.lpstrFile = file;
    record.nMaxFile = maxFile;
    record.lpstrFileTitle = fileTitle;
    record.nMaxFileTitle = sizeof fileTitle;
    record.lpstrTitle = title.c_str();
    record.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    record.lpstrDefExt = "BIR";
  }
};

class OpenFileDialogTest : public kavo::test::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // The process id keeps test processes that run at the same time out of each other's directory.
    directory = fs::temp_directory_path() / ("kavo-open-" + std::to_string(getpid()));
    fs::create_directories(directory);
  }
  void TearDown() override {
    PlatformTest::TearDown();
    fs::remove_all(directory);
  }
  std::string MakeFile(const char* utf8Name, const char* content = "x") {
    std::string path = (directory / utf8Name).string();
    std::ofstream(path) << content;
    return path;
  }
  void Answer(const std::optional<std::string>& path, int filterIndex = 1) {
    // Captures by value, since the responder is called after Answer has returned and its
    // parameters are gone.
    platform::SetOpenFileResponder([=](const platform::OpenFileRequest&) -> std::optional<platform::OpenFileAnswer> {
      if (!path) return std::nullopt;
      return platform::OpenFileAnswer{*path, filterIndex};
    });
  }

  fs::path directory;
};

TEST_F(OpenFileDialogTest, TheDialogIsAskedWithTheRecordInUtf8WhileTheOwnerIsDisabled) {
  HWND owner = CreateWindow("LISTBOX", "", WS_VISIBLE, 0, 0, 10, 10, 0, 0, 1, nullptr);
  ProgramRecord program;
  program.record.hwndOwner = owner;
  platform::OpenFileRequest asked;
  // Starts as true so that the check for a disabled owner also fails when the responder is never
  // called.
  bool ownerEnabled = true;
  platform::SetOpenFileResponder([&](const platform::OpenFileRequest& request) {
    asked = request;
    ownerEnabled = platform::FindWindowRecord(owner)->enabled;
    // Cancels, so the test also shows that the owner is enabled again when no file was chosen.
    return std::nullopt;
  });
  EXPECT_FALSE(GetOpenFileName(&program.record));
  EXPECT_EQ(asked.owner, owner);
  EXPECT_EQ(asked.title, "誕生日データの読込み");
  ASSERT_EQ(asked.filters.size(), 2u);
  EXPECT_EQ(asked.filters[0].description, "KAVOﾃﾞｰﾀﾌｧｲﾙ(*.BIR)");
  EXPECT_EQ(asked.filters[0].patterns, std::vector<std::string>{"*.bir"});
  EXPECT_EQ(asked.filters[1].description, "すべてのﾌｧｲﾙ(*.*)");
  EXPECT_EQ(asked.filters[1].patterns, std::vector<std::string>{"*.*"});
  EXPECT_EQ(asked.filterIndex, 1);
  EXPECT_EQ(asked.proposal, "KAVO.BIR");
  EXPECT_EQ(asked.defaultExtension, "BIR");
  EXPECT_TRUE(asked.mustExist);
  EXPECT_FALSE(ownerEnabled);
  EXPECT_TRUE(platform::FindWindowRecord(owner)->enabled);
}

TEST_F(OpenFileDialogTest, FilterTextsSplitIntoPairsAndPatterns) {
  // The filters are built with explicit lengths because a plain literal would end at its first
  // NUL: "Text", a NUL, eleven pattern characters and three NULs make 19. In the expected values
  // {{}} means one filter without patterns, and {} means no filter at all.
  const struct {
    const char* name;
    std::string filter;
    std::vector<std::vector<std::string>> patterns;
  } rows[] = {
      {"several patterns in one pair", std::string("Text\0*.txt;*.doc\0\0\0", 19), {{"*.txt", "*.doc"}}},
      {"a description without its pattern ends the list", std::string("Text\0\0", 6), {{}}},
      {"an empty filter", std::string("\0\0", 2), {}},
  };
  for (const auto& row : rows) {
    std::vector<std::vector<std::string>> patterns;
    for (const platform::FileFilter& filter : platform::ParseFileFilter(row.filter.c_str()))
      patterns.push_back(filter.patterns);
    EXPECT_EQ(patterns, row.patterns) << row.name;
  }
  EXPECT_TRUE(platform::ParseFileFilter(nullptr).empty());
}

TEST_F(OpenFileDialogTest, PatternsMatchNamesInAnyCase) {
  const struct {
    const char* name;
    const char* pattern;
    const char* file;
    bool matches;
  } rows[] = {
      {"upper-case name", "*.bir", "KAVO.BIR", true}, {"lower-case name", "*.bir", "kavo.bir", true},
      {"mixed case", "*.BIR", "Family.Bir", true},    {"another extension", "*.bir", "KAVO.TXT", false},
      {"everything", "*.*", "KAVO.BIR", true},        {"a kana name", "*.bir", "ﾃﾞｰﾀ.BIR", true},
  };
  for (const auto& row : rows) {
    std::string pattern = platform::CaseInsensitivePattern(row.pattern);
    // With flags 0 fnmatch distinguishes case, so the pattern has to accept both cases by itself.
    // A return of 0 means a match.
    EXPECT_EQ(fnmatch(pattern.c_str(), row.file, 0) == 0, row.matches) << row.name << ": " << pattern;
  }
}

TEST_F(OpenFileDialogTest, TheChoiceIsWrittenBackInShiftJis) {
  std::string kavo = MakeFile("KAVO.BIR");
  std::string japanese = MakeFile("誕生日.bir");
  std::string dir = directory.string();
  const struct {
    const char* name;
    std::string answer;
    int filterIndex;
    std::string file;  // Shift-JIS
    std::string title;
    // Counted in Shift-JIS bytes. "/KAVO." is 6 bytes long, so the extension starts at 6; "/",
    // three two-byte characters and "." make 8. Adding dir.size() is right as long as the
    // temporary path is plain ASCII.
    UINT extension;  // offset from the end of the directory
  } rows[] = {
      {"a chosen file", kavo, 2, Sjis(kavo.c_str()), "KAVO.BIR", 6},
      {"a name without extension gets the default one", dir + "/KAVO", 1, Sjis(kavo.c_str()), "KAVO.BIR", 6},
      {"a Japanese name", japanese, 1, Sjis(japanese.c_str()), Sjis("誕生日.bir"), 8},
  };
  for (const auto& row : rows) {
    ProgramRecord program;
    // The first row answers with filter 2, while the record starts at 1, so an index that was
    // never written back is noticed.
    Answer(row.answer, row.filterIndex);
    ASSERT_TRUE(GetOpenFileName(&program.record)) << row.name;
    EXPECT_EQ(std::string(program.file), row.file) << row.name;
    EXPECT_EQ(std::string(program.fileTitle), row.title) << row.name;
    EXPECT_EQ(program.record.nFileOffset, dir.size() + 1) << row.name;
    EXPECT_EQ(program.record.nFileExtension, dir.size() + row.extension) << row.name;
    EXPECT_EQ(program.record.nFilterIndex, static_cast<DWORD>(row.filterIndex)) << row.name;
  }
}

TEST_F(OpenFileDialogTest, APathWithCharactersShiftJisLacksStillOpens) {
  // Neither character exists in Shift-JIS, so the path cannot be written back as it stands. The
  // test does not fix what the buffer holds, only that _lopen reaches the same file through it.
  std::string path = MakeFile("Ü😀.bir", "content");
  ProgramRecord program;
  Answer(path);
  ASSERT_TRUE(GetOpenFileName(&program.record));
  HFILE file = _lopen(program.file, OF_READ);
  ASSERT_NE(file, HFILE_ERROR);
  // Zero-filled and longer than the 7 bytes read, so the text is terminated for the string
  // comparison.
  char buffer[16] = {};
  EXPECT_EQ(_lread(file, buffer, sizeof buffer), 7);
  _lclose(file);
  EXPECT_STREQ(buffer, "content");
}

TEST_F(OpenFileDialogTest, NothingChangesWhenNoFileComesBack) {
  std::string kavo = MakeFile("KAVO.BIR");
  const struct {
    const char* name;
    std::optional<std::string> answer;
    // The last row passes the exact length of the path, which leaves no room for the terminating
    // NUL: one byte too few.
    DWORD maxFile;
  } rows[] = {
      {"cancelled", std::nullopt, 512},
      {"a file that must exist but does not", directory.string() + "/MISSING.BIR", 512},
      {"a directory", directory.string() + "/.", 512},
      {"a path longer than the file buffer", kavo, static_cast<DWORD>(kavo.size())},
  };
  for (const auto& row : rows) {
    ProgramRecord program(row.maxFile);
    Answer(row.answer);
    EXPECT_FALSE(GetOpenFileName(&program.record)) << row.name;
    // The proposal and the empty title are the values ProgramRecord starts with, so a partial
    // write before the refusal would show here.
    EXPECT_STREQ(program.file, "KAVO.BIR") << row.name;
    EXPECT_STREQ(program.fileTitle, "") << row.name;
  }
}

// Sets no responder, so the answer is the host's own. This depends on no responder being left over
// from an earlier test.
TEST_F(OpenFileDialogTest, TheNullHostCancelsByDefault) {
  MakeFile("KAVO.BIR");
  ProgramRecord program;
  EXPECT_FALSE(GetOpenFileName(&program.record));
  EXPECT_STREQ(program.file, "KAVO.BIR");
}

}  // namespace
