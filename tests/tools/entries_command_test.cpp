/*
 * Checks the entries command from outside: a test writes a birthday file into its temporary
 * folder, runs the built program through RunCli and compares the status and the standard output.
 * The plain list is text to read, --raw gives NUL-ended records with Shift-JIS names, and --json
 * gives reasons, notes and byte counts. One fixture owns the folder, and the encoding rows extend
 * it with a parameter. One test also runs a thread that keeps replacing the file while reports are
 * made. Expected line numbers and byte counts follow from the literals, so a changed literal moves
 * them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/row_name.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unicode_text.h"
#include "tests/tools/cli_run.h"

namespace {

// A relative path, so the tests have to run from the folder that holds tests/. The command prints
// the path as it was given, and the expected texts rely on that.
const char kFixture[] = "tests/fixtures/family_and_friends.bir";

class EntriesCommandTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) { return temp.Write(name, bytes); }
  kavo::test::TempFolder temp;
  // Initialised from temp, so it has to stay declared after it.
  const std::string folder = temp.path();
};

TEST_F(EntriesCommandTest, PlainListsEntriesAndTheLinesNotTaken) {
  CliResult result = RunCli(std::string("entries ") + kFixture);
  EXPECT_EQ(result.status, 0);
  const std::string origin = std::string("  (") + kFixture + ":";
  // clang-format off
  EXPECT_EQ(result.out,
            "データ名 Family and friends\n"
            "文字コード Shift-JIS  (" + std::string(kFixture) + ")\n"
            "名簿 6 人\n"
            "      1  1965-04-12 Monday     男  Yamada Taro" + origin + "2)\n"
            "      2  1988-02-29 Monday     女  Ito Akiko" + origin + "3)\n"
            "      3  1970-10-03 Saturday   女  山田花子" + origin + "4)\n"
            "      4  1990-12-25 Tuesday    －  名無しのゴンベ" + origin + "5)\n"
            "      5  1975-05-05 Monday     女  Mori 0" + origin + "7)\n"
            "      6  1996-03-15 Friday     男  Ueda" + origin + "8)\n"
            "読み込まれなかった行\n"
            "  " + kFixture + ":1: データ名の行: TITLE=Family and friends\n"
            "  " + kFixture + ":6: 月 13: 月が範囲外（1〜12）: Kato Jiro 1990 13 1\n"
            "  " + kFixture + ":9: 月がない: Sato Ken H2.5.20\n");
  // clang-format on
}

// A record is the name and a space, then day number, sex letter and counter after tabs, closed by
// a NUL. Names stay in Shift-JIS bytes here. The day numbers count single days: 1990-12-25 is
// 726826, which is 358 more than the 726468 of 1990-01-01. An entry without a sex gets N.
TEST_F(EntriesCommandTest, RawGivesTheTitleAndTheEntriesAsTheListHoldsThem) {
  CliResult result = RunCli(std::string("entries --raw ") + kFixture);
  EXPECT_EQ(result.status, 0);
  const std::string nul(1, '\0');
  EXPECT_EQ(result.out, "Family and friends" + nul + "Yamada Taro \t717438\tM\t1" + nul + "Ito Akiko \t725796\tF\t2" +
                            nul + "\x8E\x52\x93\x63\x89\xD4\x8E\x71 \t719438\tF\t3" + nul +
                            "\x96\xBC\x96\xB3\x82\xB5\x82\xCC\x83\x53\x83\x93\x83\x78\t726826\tN\t4" + nul +
                            "Mori 0 \t721113\tF\t5" + nul + "Ueda \t728733\tM\t6" + nul);
}

// The fixture gives 6 entries, the second file one more with counter 7, and the fixture again 8 to
// 13. R1 5 1 is 2019-05-01, day 737180. The 19 bytes compared are the 18 of the title and its NUL.
TEST_F(EntriesCommandTest, LaterFilesAreAddedAndTheTitleFollowsTheLast) {
  std::string second = Write("second.bir", "Reiwa Ko R1 5 1 f\r\n");
  CliResult result = RunCli(std::string("entries --raw ") + kFixture + " " + second + " " + kFixture);
  EXPECT_EQ(result.status, 0);
  const std::string nul(1, '\0');
  EXPECT_EQ(result.out.substr(0, 19), "Family and friends" + nul) << "the last file's title line";
  EXPECT_NE(result.out.find(nul + "Reiwa Ko \t737180\tF\t7" + nul), std::string::npos) << "the era R and the add";
  EXPECT_TRUE(result.out.ends_with(nul + "Ueda \t728733\tM\t13" + nul)) << "the counter goes on";

  // A last file without a title line makes its bracketed path the title: the path's length plus
  // two brackets and the NUL, hence the 3.
  result = RunCli(std::string("entries --raw ") + kFixture + " " + second);
  EXPECT_EQ(result.out.substr(0, second.size() + 3), "[" + second + "]" + nul);
}

TEST_F(EntriesCommandTest, JsonNamesTheReasonOfEveryLineNotTaken) {
  // clang-format off
  std::string bytes = "\r\n"
                      "Old 1582 12 31\r\n"
                      "Late 1990 1 " + std::string(120, 'x') + " 5\r\n"
                      "A 1990 4\r\n"
                      "B 1990\r\n"
                      "C 4 5\r\n"
                      "Wordsonly\r\n"
                      "D 1990 2 40\r\n"
                      "E 1990 1 1\rF 1991 1 1\r\n";
  // clang-format on
  bytes += std::string(32000 - bytes.size() - 5, ' ') + "G 1990 1 1\r\n";
  // The spaces fill the text to 31995 bytes, so the 12 bytes of the G line straddle the limit of
  // 32000: five are inside it, seven outside, and the file has 32007. The half-read line is
  // reported as after_limit, not as an entry.
  std::string path = Write("reasons.bir", bytes);
  CliResult result = RunCli("entries --json " + path);
  EXPECT_EQ(result.status, 0);
  for (const char* expected : {
           R"({"line": 1, "reason": "empty", "notes": [])",
           R"({"line": 2, "reason": "year_out_of_range", "notes": [])",
           R"({"line": 3, "reason": "no_day", "notes": ["cut_at_127_bytes"])",
           R"({"line": 4, "reason": "no_day", "notes": [])",
           R"({"line": 5, "reason": "no_month", "notes": [])",
           R"({"line": 6, "reason": "no_year", "notes": [])",
           R"({"line": 7, "reason": "no_date", "notes": [])",
           R"({"line": 8, "reason": "day_out_of_range", "notes": [])",
           R"("name": "名無しのゴンベ", "birth": "1991-01-01")",
           R"("line": 10, "notes": ["first_byte_skipped"]})",
           R"({"line": 11, "reason": "after_limit")",
           R"("bytes": 32007, "unread_from": 32000)",
       })
    EXPECT_NE(result.out.find(expected), std::string::npos) << expected << "\n" << result.out;
}

// One row of the encoding tests. The name becomes part of the test's name, so it may hold letters,
// digits and underscores only. The bytes are a std::string since UTF-16 text contains NULs, at
// which a plain C string would end. The last two are the encoding's label in the plain and in the
// JSON output.
struct EncodedFile {
  const char* name;
  std::string bytes;
  const char* plain;
  const char* json;
};

// GoogleTest finds this by the row's type; without it a failure would print the row's raw bytes.
void PrintTo(const EncodedFile& row, std::ostream* out) { *out << row.name; }

class EntriesEncodingTest : public EntriesCommandTest, public ::testing::WithParamInterface<EncodedFile> {};

// The same two lines in each encoding: the same entries, and the encoding
// named.
TEST_P(EntriesEncodingTest, NamesTheEncodingAndReadsTheSameEntries) {
  // The file name is the same for each row, so the encoding can be told only from the bytes.
  const EncodedFile& row = GetParam();
  std::string path = Write("family.bir", row.bytes);
  CliResult plain = RunCli("entries " + path);
  EXPECT_EQ(plain.status, 0);
  EXPECT_NE(plain.out.find("文字コード " + std::string(row.plain) + "  (" + path + ")\n"), std::string::npos)
      << plain.out;
  EXPECT_NE(plain.out.find("名簿 2 人\n"), std::string::npos) << plain.out;
  const std::string nul(1, '\0');
  // The raw output is the same Shift-JIS for each row, which shows that the other encodings are
  // converted before the lines are read. S45-10-3 is an era date, 1970-10-03, and gives the same
  // 719438 as the fixture's Western date. The space inside a name is kept.
  EXPECT_EQ(RunCli("entries --raw " + path).out, "\x89\xC6\x91\xB0" + nul +
                                                     "\x8E\x52\x93\x63 \x91\xBE\x98\x59 \t717438\tM\t1" + nul +
                                                     "\x8E\x52\x93\x63 \x89\xD4\x8E\x71 \t719438\tF\t2" + nul);
  CliResult json = RunCli("entries --json " + path);
  EXPECT_NE(json.out.find("\"readable\": true, \"encoding\": \"" + std::string(row.json) + "\", "), std::string::npos)
      << json.out;
}

std::string Utf16(std::u16string_view text, bool bigEndian) { return kavo::testing::Utf16Bytes(text, bigEndian); }

// The two texts hold the same people but end their lines differently, LF here and CR LF in the
// UTF-16 one, so the rows cover both.
const char kFamilyUtf8[] = "TITLE=家族\n山田 太郎 1965/4/12 男\n山田 花子 S45-10-3 女性\n";
const char16_t kFamilyUtf16[] = u"TITLE=家族\r\n山田 太郎 1965/4/12 男\r\n山田 花子 S45-10-3 女性\r\n";

// The marked rows put the byte order mark in front by hand, as Utf16 adds none. The unmarked Utf8
// row has to be recognised by its content alone.
INSTANTIATE_TEST_SUITE_P(
    Files, EntriesEncodingTest,
    ::testing::Values(EncodedFile{"ShiftJis",
                                  "TITLE=\x89\xC6\x91\xB0\r\n\x8E\x52\x93\x63 \x91\xBE\x98\x59 1965/4/12 \x92\x6A\r\n"
                                  "\x8E\x52\x93\x63 \x89\xD4\x8E\x71 S45-10-3 \x8F\x97\x90\xAB\r\n",
                                  "Shift-JIS", "shift_jis"},
                      EncodedFile{"Utf8", kFamilyUtf8, "UTF-8", "utf-8"},
                      EncodedFile{"Utf8WithMark", "\xEF\xBB\xBF" + std::string(kFamilyUtf8), "UTF-8 (BOM)",
                                  "utf-8-bom"},
                      EncodedFile{"Utf16Le", "\xFF\xFE" + Utf16(kFamilyUtf16, false), "UTF-16LE", "utf-16le"},
                      EncodedFile{"Utf16Be", "\xFE\xFF" + Utf16(kFamilyUtf16, true), "UTF-16BE", "utf-16be"}),
    kavo::test::RowName());

// Covers the three reasons for a replaced character: it has no place in Shift-JIS, its bytes are
// no character, or it is half of a surrogate pair. Some literals are split after an escape because
// the next letter, A or B, is a hexadecimal digit and would be read as part of it.
TEST_F(EntriesCommandTest, ListsEveryCharacterThatBecameAMarkWithItsLine) {
  std::string path = Write("marks.bir", "TITLE=絵文字😀\n𠮷田 花子 1990 1 1 女\nOk 1990 1 1\n");
  CliResult plain = RunCli("entries " + path);
  EXPECT_NE(plain.out.find("〓 になった文字\n"
                           "  " +
                           path +
                           ":1: U+1F600 😀 (Shift-JIS にない文字)\n"
                           "  " +
                           path +
                           ":2: U+20BB7 𠮷 (Shift-JIS にない文字)\n"
                           "読み込まれなかった行\n"),
            std::string::npos)
      << plain.out;
  // The replacement goes into the entry's name as well as into the list: 𠮷田 is shown as 〓田.
  EXPECT_NE(plain.out.find("〓田 花子  (" + path + ":2)"), std::string::npos) << plain.out;
  EXPECT_EQ(RunCli("entries " + Write("plain.bir", "A 1990 1 1\n")).out.find("〓"), std::string::npos)
      << "no list when nothing became a mark";

  // Bytes that are no UTF-8 with a mark, and an unpaired surrogate.
  path = Write("broken.bir",
               "\xEF\xBB\xBF"
               "A 1990 1 1\n\xFF"
               "B 1991 2 2\n");
  CliResult json = RunCli("entries --json " + path);
  EXPECT_NE(json.out.find(R"("replaced": [{"line": 2, "reason": "no_character", "code": "0xFF"}])"), std::string::npos)
      << json.out;
  path =
      Write("surrogate.bir", "\xFF\xFE" + Utf16(u"A 1990 1 1\n", false) + "\x3D\xD8" + Utf16(u"B 1991 2 2\n", false));
  // The bytes 3D D8 are the little-endian unit D83D, a high surrogate. The unit after it is the
  // letter B and not a low surrogate, so it stays unpaired.
  json = RunCli("entries --json " + path);
  EXPECT_NE(json.out.find(R"("replaced": [{"line": 2, "reason": "unpaired_surrogate", "code": "U+D83D"}])"),
            std::string::npos)
      << json.out;
  // Here the character exists, so the report adds it beside its code; the two cases above end
  // after the code.
  EXPECT_NE(
      RunCli("entries --json " + Write("emoji.bir", "😀 1990 1 1\n"))
          .out.find(R"("replaced": [{"line": 1, "reason": "not_in_shift_jis", "code": "U+1F600", "character": "😀"}])"),
      std::string::npos);
}

TEST_F(EntriesCommandTest, LfLineEndsAreNoFault) {
  std::string path = Write("lf.bir", "TITLE=LF\nA 1990 1 1\nB 1991 2 2\nC 1992 3 3\rD 1993 4 4\n");
  CliResult json = RunCli("entries --json " + path);
  for (const char* expected :
       {R"("line": 2, "notes": []})", R"("line": 3, "notes": []})", R"("line": 4, "notes": []})",
        R"("name": "名無しのゴンベ", "birth": "1993-04-04")", R"("line": 5, "notes": ["first_byte_skipped"]})"})
    EXPECT_NE(json.out.find(expected), std::string::npos) << expected << "\n" << json.out;
}

// Only a Shift-JIS file skips the byte after a CR; a converted one keeps
// every byte of 山.
TEST_F(EntriesCommandTest, CrLineEndsOfAUtf8FileLoseNoByte) {
  CliResult json = RunCli("entries --json " + Write("cr.bir", "\xEF\xBB\xBF山 1990 1 1\r山 1991 2 2\r"));
  for (const char* expected : {R"("name": "山", "birth": "1990-01-01")", R"("name": "山", "birth": "1991-02-02")",
                               R"("line": 2, "notes": []})"})
    EXPECT_NE(json.out.find(expected), std::string::npos) << expected << "\n" << json.out;
  // A skipped first byte would leave 山 without its lead byte, so the note must not appear for
  // either line.
  EXPECT_EQ(json.out.find("first_byte_skipped"), std::string::npos) << json.out;
}

// The UTF-32LE mark FF FE 00 00 begins with the UTF-16LE mark, so a check of the first two bytes
// alone would name the wrong encoding. The size is 4 bytes of mark and 12 characters of 4 bytes,
// 52.
TEST_F(EntriesCommandTest, AUtf32FileIsNamedAndNotRead) {
  std::string utf32 = "\xFF\xFE" + std::string(2, '\0');
  for (char c : std::string("A 1990 1 1\r\n")) utf32 += c + std::string(3, '\0');
  std::string path = Write("utf32.bir", utf32);
  CliResult plain = RunCli("entries " + path);
  EXPECT_EQ(plain.status, 1);
  EXPECT_NE(plain.out.find("名簿 0 人\n"), std::string::npos) << plain.out;
  EXPECT_NE(plain.out.find("  " + path + ": 読めないファイル（UTF-32LE は誕生日ファイルの文字コードではない）\n"),
            std::string::npos)
      << plain.out;
  CliResult json = RunCli("entries --json " + path);
  EXPECT_NE(json.out.find(R"("readable": false, "encoding": "utf-32le", "bytes": 52)"), std::string::npos) << json.out;
}

// The limits count Shift-JIS bytes; what is not read is told in bytes of
// the file.
TEST_F(EntriesCommandTest, UnreadBytesOfAUtf8FileAreCountedInTheFile) {
  // 1600 lines of 20 bytes are exactly the 32000 of the limit, so the last line is the first one
  // unread. In the file it begins at 1600 times 24, 38400, and its 15 bytes make 38415.
  std::string lines;
  for (int i = 0; i < 1600; ++i) lines += "山田花子  1990 1 1\r\n";  // 20 bytes of Shift-JIS, 24 of UTF-8
  std::string path = Write("long.bir", lines + "Late 1990 1 1\r\n");
  CliResult json = RunCli("entries --json " + path);
  EXPECT_NE(json.out.find(R"("encoding": "utf-8", "bytes": 38415, "unread_from": 38400)"), std::string::npos)
      << json.out.substr(json.out.size() - 300);
  // Reading stops at a NUL. It lies after 3 bytes of mark and 11 of the first line, at 14. The
  // length 26 is given because the literal would otherwise end at that NUL.
  path = Write("nul.bir", "\xEF\xBB\xBF" + std::string("A 1990 1 1\r\0山 1991 1 1\r\n", 26));
  json = RunCli("entries --json " + path);
  EXPECT_NE(json.out.find(R"("bytes": 29, "unread_from": 14)"), std::string::npos) << json.out;
}

// A plain open of a FIFO without a writer blocks, and /dev/zero has no end, so a command that just
// opened and read its argument would hang here instead of failing.
TEST_F(EntriesCommandTest, WhatCannotBeReadGivesStatusOneAndAnEmptyTitle) {
  std::string fifo = folder + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {folder + "/missing.bir", folder, fifo, std::string("/dev/zero")}) {
    CliResult result = RunCli("entries --raw " + path);
    EXPECT_EQ(result.status, 1) << path;
    EXPECT_EQ(result.out, std::string(1, '\0')) << path;
  }
  // One unreadable file is enough for status 1, even after a file that was read.
  CliResult mixed = RunCli(std::string("entries --raw ") + kFixture + " " + folder + "/missing.bir");
  EXPECT_EQ(mixed.status, 1);
  EXPECT_EQ(mixed.out.substr(0, 1), std::string(1, '\0')) << "the title follows the last file, unread";
}

// The single quotes keep the odd bytes from the shell. The raw record is 16 bytes with both NULs,
// so its length is given. JSON has to be valid UTF-8: the control byte becomes an escape, and the
// lone 0xFF becomes U+FFFD.
TEST_F(EntriesCommandTest, PathsWithAnyBytesOpen) {
  std::string path = Write("家族\x01\xFF.bir", "TITLE=x\r\nA 1990 1 1\r\n");
  CliResult result = RunCli("entries --raw '" + path + "'");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, std::string("x\0A \t726468\tN\t1\0", 16));
  result = RunCli("entries --json '" + path + "'");
  EXPECT_NE(result.out.find("家族\\u0001\uFFFD.bir\", \"line\": 2"), std::string::npos) << result.out;
}

// A title or a name can hold terminal controls: they come out as escapes.
TEST_F(EntriesCommandTest, ControlBytesOfTheFileAreEscaped) {
  std::string file = Write("controls.bir",
                           "TITLE=\x1b]0;owned\x07\x1b[2J\x7f"
                           "end\r\nA\x1b[31mB 1990 1 1 M\r\n");
  CliResult result = RunCli("entries " + file);
  // The raw bytes must be absent from the whole output, and the escapes then show that they were
  // rewritten and not dropped.
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out.find('\x1b'), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find('\x07'), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find('\x7f'), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("データ名 \\x1b]0;owned\\x07\\x1b[2J\\x7fend\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("A\\x1b[31mB"), std::string::npos) << result.out;
}

// One content of the replaced file, with what a report of it has to say. The encodings and first
// lines differ between versions, so a report mixed from two of them shows.
struct FileVersion {
  std::string bytes;
  const char* encoding;
  int firstLine;  // of its people
};

// At 12 bytes a line the people take 12000 bytes, well below the 32000 that are read, so none is
// left out of the count.
constexpr int kVersionPeople = 1000;

// The search goes on one byte after each hit, so overlapping hits count too: "aa" is found twice
// in "aaa".
size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// One family in each encoding, each with its people on other lines.
std::vector<FileVersion> FamilyVersions() {
  std::string people;
  for (int i = 0; i < kVersionPeople; ++i) people += "A 1990 1 1\r\n";
  auto text = [&](int version) {
    return "TITLE=v" + std::to_string(version) + "\r\n" + std::string(static_cast<size_t>(version) * 2, '\n') + people;
  };
  // Widens char by char, which is right for ASCII text only.
  auto utf16 = [](const std::string& ascii, bool bigEndian) {
    return std::string(bigEndian ? "\xFE\xFF" : "\xFF\xFE") +
           kavo::testing::Utf16Bytes(std::u16string(ascii.begin(), ascii.end()), bigEndian);
  };
  return {
      {text(0), "shift_jis", 2},
      {"\xE5\xB1\xB1\n" + text(1), "utf-8", 5},  // 山 makes it UTF-8
      {"\xEF\xBB\xBF" + text(2), "utf-8-bom", 6},
      {utf16(text(3), false), "utf-16le", 8},
      {utf16(text(4), true), "utf-16be", 10},
  };
}

// Another program replaces the file with one version after the other as
// fast as it can; every report still comes from one version: its title,
// encoding, size, lines and entries agree.
TEST_F(EntriesCommandTest, AReportAgreesWithItselfWhileTheFileIsReplaced) {
  const std::vector<FileVersion> versions = FamilyVersions();
  std::vector<std::string> paths;
  for (size_t i = 0; i < versions.size(); ++i) paths.push_back(Write("v" + std::to_string(i), versions[i].bytes));
  // The versions are written once and then only linked, so the replacer never has a half-written
  // file at the target's name.
  const std::string target = temp.Path("family.bir"), fresh = temp.Path("fresh");
  ASSERT_EQ(link(paths[0].c_str(), target.c_str()), 0);
  std::atomic<bool> stop = false;
  // The rename puts the new file in place in one step, so target always names a whole version. The
  // index starts at 1 because target already is version 0. Neighbouring versions must be different
  // files: a rename between two links to one file does nothing and would leave fresh behind,
  // making the next link fail.
  std::thread replacer([&] {
    for (size_t i = 1; !stop; i = (i + 1) % paths.size())
      if (link(paths[i].c_str(), fresh.c_str()) == 0) std::rename(fresh.c_str(), target.c_str());
  });
  int disagreeing = 0;
  for (int run = 0; run < 100 && disagreeing < 3; ++run) {
    const std::string json = RunCli("entries --json " + target).out;
    const size_t title = json.find("\"title\": \"v");
    ASSERT_NE(title, std::string::npos) << json.substr(0, 200);
    // The text searched for has 11 characters, so the digit after the v is at title + 11. It
    // serves as the index, which holds for up to ten versions.
    const FileVersion& version = versions[static_cast<size_t>(json[title + 11] - '0')];
    const std::string origin = "\"file\": \"" + target + "\", \"line\": ";
    const std::string encoding =
        "\"encoding\": \"" + std::string(version.encoding) + "\", \"bytes\": " + std::to_string(version.bytes.size());
    const bool agrees =
        json.find(encoding) != std::string::npos && Count(json, origin) == kVersionPeople &&
        json.find(origin + std::to_string(version.firstLine) + ",") != std::string::npos &&
        json.find(origin + std::to_string(version.firstLine + kVersionPeople - 1) + ",") != std::string::npos;
    if (!agrees) {
      ADD_FAILURE() << "run " << run << ": " << json.substr(0, 200) << " ... " << json.substr(json.size() - 300);
      ++disagreeing;
    }
  }
  stop = true;
  replacer.join();
}

// Wrong usage has its own status, 2, apart from the 1 of an unreadable file, and leaves standard
// output empty. --raw and --json exclude each other.
TEST_F(EntriesCommandTest, BadArgumentsGiveStatusTwo) {
  for (const char* arguments : {"entries", "entries --raw --json x", "entries --bogus x", "entries --json"}) {
    CliResult result = RunCli(arguments);
    EXPECT_EQ(result.status, 2) << arguments;
    EXPECT_EQ(result.out, "") << arguments;
  }
}

}  // namespace
