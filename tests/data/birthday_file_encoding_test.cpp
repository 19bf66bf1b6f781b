// The reader on UTF-8 and UTF-16 files: every limit counts the Shift-JIS
// text they become.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/birthday_file.h"
#include "tests/data/data_test_support.h"
#include "tests/support/row_name.h"
#include "tests/support/unicode_text.h"

namespace kavo {
namespace {

using testing::Entry;
using testing::kUtf16BeMark;
using testing::kUtf16LeMark;
using testing::kUtf8Mark;
using testing::LoadBytes;
using testing::LoadResult;
using testing::Utf16Bytes;
using testing::Utf8;

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// The entries without their sequence numbers.
std::vector<std::string> Heads(const LoadResult& result) {
  std::vector<std::string> heads;
  // Cutting after the last tab keeps that tab, so "A \t726468\tN\t7" gives "A \t726468\tN\t", the
  // form in which the expected heads are written.
  for (const std::string& entry : result.entries) heads.push_back(entry.substr(0, entry.rfind('\t') + 1));
  return heads;
}

// 20 bytes of Shift-JIS, 24 of UTF-8, 32 of UTF-16.
const std::string kKanjiLine = Utf8(u8"山田花子  1990 1 1\r\n");
// Plain literals hold Shift-JIS here and u8 literals hold UTF-8, so an expected head is compared
// with the text after its conversion.
const std::string kKanjiHead = "山田花子 \t726468\tN\t";

// 1600 lines of 20 bytes make exactly 32000 bytes of Shift-JIS, so the line of 後 begins just past
// the limit and must give no entry. The files themselves are longer, 38400 bytes of UTF-8 or 51200
// of UTF-16 before that line, so a limit counted in file bytes would lose entries.
TEST(UnicodeFileTest, IsReadAsFarAs32000BytesOfShiftJisGo) {
  const std::string lines = Repeat(kKanjiLine, 1600) + Utf8(u8"後 1990 1 1\r\n");
  const std::vector<std::string> expected(1600, kKanjiHead);
  EXPECT_EQ(Heads(LoadBytes(lines)), expected) << "UTF-8";
  EXPECT_EQ(Heads(LoadBytes(kUtf8Mark + lines)), expected) << "UTF-8 with its mark";
  EXPECT_EQ(Heads(LoadBytes(kUtf16LeMark + Utf16Bytes(lines, false))), expected) << "UTF-16LE";
  EXPECT_EQ(Heads(LoadBytes(kUtf16BeMark + Utf16Bytes(lines, true))), expected) << "UTF-16BE";
}

// Half-width katakana take three bytes in UTF-8 and one in Shift-JIS: 1280
// lines of 25 bytes fill the 32000, from 70400 bytes of the file.
TEST(UnicodeFileTest, HalfWidthKatakanaAreReadForThreeTimes32000Bytes) {
  const std::string line = Utf8(u8"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿ 1990 1 1\n");
  // The line of ﾀ begins at byte 32000 of the converted text, so it shows that reading stops there
  // although the file goes on.
  const LoadResult result = LoadBytes(kUtf8Mark + Repeat(line, 1280) + Utf8(u8"ﾀ 1990 1 1\n"));
  EXPECT_EQ(Heads(result), std::vector<std::string>(1280, "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿ \t726468\tN\t"));
}

// 59 kanji and " 1990 1 1" are 127 bytes of Shift-JIS, and 186 of UTF-8.
TEST(UnicodeFileTest, ALineKeeps127BytesOfShiftJis) {
  // The same 59 kanji in two encodings: yama59 in Shift-JIS for the expected name, fitting in
  // UTF-8 for the file.
  std::string yama59, fitting;
  for (int i = 0; i < 59; ++i) {
    yama59 += "山";
    fitting += Utf8(u8"山");
  }
  // One more kanji makes 120 bytes of name, and the 127 bytes then end after " 1990 1". The day is
  // cut off, so this line gives no entry.
  const std::string cut = fitting + Utf8(u8"山");
  const LoadResult result = LoadBytes(fitting + " 1990 1 1\n" + cut + " 1990 1 1\n");
  EXPECT_EQ(Heads(result), std::vector<std::string>{yama59 + " \t726468\tN\t"});
}

// A title counts only at the very start of its line, so the mark has to be gone before the line is
// looked at. The title comes out in Shift-JIS for all three encodings.
TEST(UnicodeFileTest, TitleLineRightAfterTheMark) {
  EXPECT_EQ(LoadBytes(kUtf8Mark + Utf8(u8"TITLE=家族\nA 1990 1 1\n")).title, "家族");
  EXPECT_EQ(LoadBytes(kUtf16LeMark + Utf16Bytes(Utf8(u8"TITLE=家族\r\n"), false)).title, "家族");
  EXPECT_EQ(LoadBytes(kUtf16BeMark + Utf16Bytes(Utf8(u8"TITLE=家族\n"), true)).title, "家族");
}

// Both 𠮷 and 😀 lie beyond the 16-bit range and would be a surrogate pair in UTF-16, yet each gives
// a single 〓. The rest of the line is read as usual, 女 included.
TEST(UnicodeFileTest, CharacterThatShiftJisLacksIsAMarkInTheName) {
  const LoadResult result = LoadBytes(Utf8(u8"𠮷野 花子 1990 1 1 女\n😀 1991 2 2\n"));
  EXPECT_EQ(Heads(result), (std::vector<std::string>{"〓野 花子 \t726468\tF\t", "〓 \t726865\tN\t"}));
}

struct CornerCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> heads;
  bool read;  // else nothing is read and the title stays empty
};

// GoogleTest calls this to show a failing row. The name is readable where the raw bytes, with
// their NULs and marks, would not be.
void PrintTo(const CornerCase& row, std::ostream* out) { *out << row.name; }

// Takes ASCII only, since each char simply gets three zero bytes after it. The mark begins with
// the two bytes of the UTF-16LE mark, so only the two zeros that follow tell the encodings apart.
// They are added as a std::string because a literal would end at the first zero.
std::string Utf32LeBytes(const std::string& ascii) {
  std::string bytes = "\xFF\xFE" + std::string(2, '\0');
  for (char c : ascii) bytes += std::string(1, c) + std::string(3, '\0');
  return bytes;
}

// ﾏｷﾎ・ﾕｷ and ﾕｷ in code page 932, which are valid UTF-8 as well.
const std::string kKanaNames = "\xCF\xB7\xCE\x81\x45\xD5\xB7 1990 1 1\r\n\xD5\xB7 1985 3 3\r\n";
const std::string kJoinedLine = Utf8(u8"鈴木 1990 1 1\r\n");
// In converted text a lone CR must not swallow the byte after it, or the second 山 would lose its
// lead byte.
const std::string kYamaCrOnly = Utf8(u8"山 1990 1 1\r山 1991 2 2\r");

// Rows with NUL bytes give their length, because a plain literal would stop at the first NUL: 3
// bytes of mark and two lines of 11 make 25. Some literals are split so that an escape doesn't
// take in the next character, such as the A after \xBF or the 1 after \0.
const CornerCase kCornerCases[] = {
    {"KanaBeforeAMiddleDotStayShiftJis", kKanaNames, {"ﾏｷﾎ・ﾕｷ \t726468\tN\t", "ﾕｷ \t724703\tN\t"}, true},
    {"MarkOfAJoinedUtf8FileIsDropped",
     kUtf8Mark + kJoinedLine + kUtf8Mark + kJoinedLine,
     {"鈴木 \t726468\tN\t", "鈴木 \t726468\tN\t"},
     true},
    {"MarkOfAJoinedUtf16FileIsDropped",
     kUtf16BeMark + Utf16Bytes(kJoinedLine, true) + kUtf16BeMark + Utf16Bytes(kJoinedLine, true),
     {"鈴木 \t726468\tN\t", "鈴木 \t726468\tN\t"},
     true},
    {"Utf8CrAloneLosesNoByte", kUtf8Mark + kYamaCrOnly, {"山 \t726468\tN\t", "山 \t726865\tN\t"}, true},
    {"Utf16CrAloneLosesNoByte",
     kUtf16LeMark + Utf16Bytes(kYamaCrOnly, false),
     {"山 \t726468\tN\t", "山 \t726865\tN\t"},
     true},
    {"Utf8CrLfIsOneLineEnd", Utf8(u8"山 1990 1 1\r\n\r\n山 1991 2 2"), {"山 \t726468\tN\t", "山 \t726865\tN\t"}, true},
    {"Utf8NulAloneLosesNoByte",
     std::string("\xEF\xBB\xBF"
                 "A 1990 1 1\0B 1991 2 2\n",
                 25),
     {"A \t726468\tN\t", "B \t726865\tN\t"},
     true},
    // The format's own rule: the byte after the CR goes, here the lead byte of 山.
    {"ShiftJisCrAloneSkipsTheByteAfterIt",
     "\x8E\x52 1990 1 1\r\x8E\x52 1991 2 2\r",
     {"\x8E\x52 \t726468\tN\t", "R \t726865\tN\t"},
     true},
    {"Utf32LeIsNotRead", Utf32LeBytes("A 1990 1 1\r\n"), {}, false},
    {"Utf32BeIsNotRead",
     std::string("\0\0\xFE\xFF\0\0\0A\0\0\0 \0\0\0"
                 "1\0\0\0"
                 "9",
                 20),
     {},
     false},
};

class EncodingCornerTest : public ::testing::TestWithParam<CornerCase> {};

TEST_P(EncodingCornerTest, GivesTheEntriesOfItsText) {
  const CornerCase& row = GetParam();
  const LoadResult result = LoadBytes(row.bytes);
  EXPECT_EQ(Heads(result), row.heads);
  // No row has a title line, so a file that was read leaves its bracketed path as the title, and
  // an empty title means that it was refused.
  EXPECT_EQ(result.title.empty(), !row.read) << result.title;
}

INSTANTIATE_TEST_SUITE_P(Files, EncodingCornerTest, ::testing::ValuesIn(kCornerCases), kavo::test::RowName());

TEST(UnicodeFileTest, ReadingTellsTheEncodingAndTheMarks) {
  testing::TempFolder folder;
  // The Shift-JIS file gets a buffer of its own, so that buffer still holds the text of a.bir when
  // the refused c.bir is read into it.
  BirthdayBuffer buffer, shiftJisBuffer;
  BirthdayDataSource source;
  std::string path = folder.Write("a.bir", kUtf8Mark + Utf8(u8"A😀 1990 1 1\n"));
  ASSERT_TRUE(ReadBirthdayData(path.c_str(), buffer.bytes(), &source));
  EXPECT_EQ(source.encoding, TextEncoding::kUtf8Bom);
  EXPECT_EQ(std::string(buffer.bytes()), "A〓 1990 1 1\n");
  EXPECT_EQ(source.textLength, 13);
  ASSERT_EQ(source.notes.replacements.size(), 1u);
  EXPECT_EQ(source.notes.replacements[0].position, 1);
  // The file has 3 bytes of mark, A at offset 3, four bytes of 😀 from offset 4 and ten more bytes,
  // 18 in all. The text has one byte of A, two of 〓 and the same ten, 13 in all. Text position 1
  // therefore maps to offset 4, and the end of the text to the end of the file.
  EXPECT_EQ(source.FileOffsetOf(1), 4);
  EXPECT_EQ(source.FileOffsetOf(source.textLength), 18);

  path = folder.Write("b.bir", "山 1990 1 1\r\n");
  ASSERT_TRUE(ReadBirthdayData(path.c_str(), shiftJisBuffer.bytes(), &source));
  EXPECT_EQ(source.encoding, TextEncoding::kShiftJis);
  EXPECT_EQ(source.textLength, 13);
  // Shift-JIS is not converted, so positions in the text and in the file are the same.
  EXPECT_EQ(source.FileOffsetOf(5), 5);

  path = folder.Write("c.bir", Utf32LeBytes("A 1990 1 1\n"));
  EXPECT_FALSE(ReadBirthdayData(path.c_str(), buffer.bytes(), &source));
  EXPECT_EQ(source.encoding, TextEncoding::kUtf32Le);
  EXPECT_EQ(source.textLength, 0);
  // The text of a.bir stood here before, so the zeros show that a refused file also clears what an
  // earlier read left.
  EXPECT_EQ(std::string(buffer.bytes(), 8), std::string(8, '\0')) << "the buffer holds no text";
}

}  // namespace
}  // namespace kavo
