/*
 * Checks how text of unknown encoding is recognised and turned into Shift-JIS. Detect and Convert
 * wrap the two library calls so that tables of byte strings can drive them, while nested loops
 * cover whole ranges of codes that a table could not hold. The detection tests lean to one side:
 * bytes that could be either encoding have to come out as Shift-JIS unless something speaks for
 * UTF-8. The conversion tests compare the bytes written, then the notes on what was replaced and
 * where each output byte came from. Plain literals with Japanese text count as Shift-JIS here, and
 * UTF-8 input is built from u8 literals through Utf8.
 */
#include "data/text_encoding.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/data/data_test_support.h"
#include "tests/support/files_and_commands.h"
#include "tests/support/row_name.h"
#include "tests/support/unicode_text.h"
#include "win16/native_text.h"

namespace kavo {

// GoogleTest finds PrintTo by argument-dependent lookup, which does not look into the unnamed
// namespace below, so this overload stands outside it.
void PrintTo(const TextReplacement& r, std::ostream* out) {
  *out << "{" << r.position << ", " << static_cast<int>(r.what) << ", 0x" << std::hex << r.code << "}";
}

namespace {

using testing::kUtf8Mark;
using testing::Utf16Bytes;
using testing::Utf8;

// The mark the converter writes for whatever it cannot convert. It is also a character that a text
// may contain, so the output alone does not tell a replacement from a real 〓; the replacement
// notes do.
const std::string kGeta = "\x81\xAC";  // 〓

// Passes the length along with the pointer, so zero bytes inside UTF-16 and UTF-32 samples are
// part of the text and do not end it.
TextEncoding Detect(const std::string& bytes) {
  return DetectTextEncoding(bytes.data(), static_cast<int>(bytes.size()));
}

// Gives the converter a buffer of exactly capacity bytes and trims the result to the length it
// returns. Tests of a full buffer pass a small capacity; the default leaves ample room for the
// table rows.
std::string Convert(TextEncoding encoding, const std::string& bytes, int capacity = 1000,
                    ConversionNotes* notes = nullptr) {
  std::string out(static_cast<size_t>(capacity), '\0');
  int length = ConvertToShiftJis(encoding, bytes.data(), static_cast<int>(bytes.size()), out.data(), capacity, notes);
  out.resize(static_cast<size_t>(length));
  return out;
}

struct DetectionCase {
  const char* name;
  // A row with zero bytes has to construct its string with an explicit length, since a bare
  // literal would end at the first zero.
  std::string bytes;
  TextEncoding encoding;
};

void PrintTo(const DetectionCase& row, std::ostream* out) { *out << row.name; }

// The rows fix the order of the decisions. FF FE 00 00 is a UTF-32 mark although it begins with
// the UTF-16 one, while FF FE 00 4E stays UTF-16, so the longer mark has to be ruled out first.
// Without a mark, one malformed sequence makes the text Shift-JIS, except a character cut off at
// the very end: 山田 followed by E5 A4 is still UTF-8, but A followed by E5 A4 has nothing else to
// speak for UTF-8.
const DetectionCase kDetectionCases[] = {
    {"Utf8Mark", kUtf8Mark + "A 1990 1 1\r\n", TextEncoding::kUtf8Bom},
    {"Utf8MarkAlone", kUtf8Mark, TextEncoding::kUtf8Bom},
    {"Utf16LeMark", std::string("\xFF\xFE") + "A", TextEncoding::kUtf16Le},
    {"Utf16BeMark", "\xFE\xFF", TextEncoding::kUtf16Be},
    {"MarkCutShort", "\xEF\xBB", TextEncoding::kShiftJis},
    {"Utf8Kanji", Utf8(u8"山田 太郎 1965/4/12 男\n"), TextEncoding::kUtf8},
    {"Utf8OfFourBytes", Utf8(u8"𠮷野 1990 1 1\n"), TextEncoding::kUtf8},
    {"Utf8TwoBytesNoShiftJisReads", Utf8(u8"Иван 1990 1 1\n"), TextEncoding::kUtf8},
    {"AsciiOnlyIsShiftJis", "A 1990 1 1\n", TextEncoding::kShiftJis},
    {"EmptyIsShiftJis", "", TextEncoding::kShiftJis},
    {"OverlongFormIsShiftJis", Utf8(u8"山") + "\xC0\xAF", TextEncoding::kShiftJis},
    {"OverlongOfThreeBytesIsShiftJis", Utf8(u8"山") + "\xE0\x80\xAF", TextEncoding::kShiftJis},
    {"SurrogateIsShiftJis", Utf8(u8"山") + "\xED\xA0\x80", TextEncoding::kShiftJis},
    {"AboveU10ffffIsShiftJis", Utf8(u8"山") + "\xF4\x90\x80\x80", TextEncoding::kShiftJis},
    {"LoneContinuationByteIsShiftJis", Utf8(u8"山") + "\x80", TextEncoding::kShiftJis},
    {"CharacterCutOffAtTheEndCountsNot", Utf8(u8"山田") + "\xE5\xA4", TextEncoding::kUtf8},
    {"CutOffCharacterAloneIsShiftJis", "A\xE5\xA4", TextEncoding::kShiftJis},
    {"CharacterCutInsideIsShiftJis", Utf8(u8"山") + "\xE5\xA4 ", TextEncoding::kShiftJis},
    {"HalfWidthPairsAloneAreShiftJis", "\xCF\xB7 1990 1 1 F\r\n", TextEncoding::kShiftJis},  // ﾏｷ, as UTF-8 Ϸ
    {"HalfWidthPairsBesideUtf8", "\xCF\xB7 " + Utf8(u8"山"), TextEncoding::kUtf8},
    // ﾏｷﾎ・ﾕｷ and ﾕｷ: as UTF-8 Ϸ, the unassigned U+0381, E and Շ.
    {"KanaBeforeMiddleDotIsShiftJis", "\xCF\xB7\xCE\x81\x45\xD5\xB7 1990 1 1\r\n\xD5\xB7 1985 3 3\r\n",
     TextEncoding::kShiftJis},
    {"KanaBeforeIdeographicSpaceIsShiftJis", "\xD0\x81\x40\xD5\xB7 1990 1 1\r\n", TextEncoding::kShiftJis},  // ﾐ　ﾕｷ
    {"KanaBeforeParenthesisIsShiftJis", "\xD5\xB7\xC3\x81\x69 1990 1 1\r\n", TextEncoding::kShiftJis},  // ﾕｷﾃ（
    {"UnassignedCodePointOutweighsKanji", "\xCE\x81\x45 \xE8\x8A\xB1\xE8\x8A\xB1 1990 1 1\r\n",
     TextEncoding::kShiftJis},
    {"Utf8OfCharactersShiftJisLacksOnlyIsShiftJis", Utf8(u8"✨ 1990 1 1\n"), TextEncoding::kShiftJis},
    {"Utf8KanjiOutweighACharacterShiftJisLacks", Utf8(u8"✨山田 1990 1 1\n"), TextEncoding::kUtf8},
    {"Utf32LeMark", std::string("\xFF\xFE\0\0A\0\0\0", 8), TextEncoding::kUtf32Le},
    {"Utf32BeMark", std::string("\0\0\xFE\xFF\0\0\0A", 8), TextEncoding::kUtf32Be},
    {"Utf16LeMarkBeforeAnotherCharacter", std::string("\xFF\xFE\0\x4E", 4), TextEncoding::kUtf16Le},
};

class DetectTextEncodingTest : public ::testing::TestWithParam<DetectionCase> {};

TEST_P(DetectTextEncodingTest, Tells) { EXPECT_EQ(Detect(GetParam().bytes), GetParam().encoding); }

INSTANTIATE_TEST_SUITE_P(Texts, DetectTextEncodingTest, ::testing::ValuesIn(kDetectionCases), kavo::test::RowName());

using kavo::test::ReadFile;

TEST(ShiftJisFileTest, TypicalFilesAreNeverTakenForUtf8) {
  // The plain literals have to reach the test as Shift-JIS bytes, which depends on the compiler's
  // narrow execution character set. Encoded as UTF-8, names such as 山田 would rightly be detected
  // as UTF-8 and the test would fail.
  const std::vector<std::string> files = {
      ReadFile(testing::FixturePath("family_and_friends.bir")),
      ReadFile(testing::FixturePath("../../examples/KAVO.BIR")),
      "TITLE=山田家\r\n山田 太郎 1965/4/12 男\r\n山田 花子 S45-10-3 女性\r\n",
      "やまだ たろう 1965 4 12 M\r\nサトウ ケン 1990 1 1 m\r\n",
      "ﾔﾏﾀﾞ ﾀﾛｳ 1965 4 12 M\r\nｽｽﾞｷ ﾊﾅｺ 1970 3 3 F\r\nｻﾄｳ ｹﾝｲﾁ 1990 1 1\r\n",
      "ﾏｷ 1990 1 1 F\r\nﾕｷ 1991 2 2 F\r\nﾐｶ 1992 3 3 F\r\nﾌｼﾞｲ ﾘｴ 1993 4 4 F\r\n",
      "TITLE=ﾊﾞｲｵﾘｽﾞﾑ\r\n田中 ﾐﾄﾞﾘ 1980 5 5 女\r\n",
  };
  for (const std::string& file : files) {
    // Empty text is detected as Shift-JIS too, so a fixture read as empty would otherwise pass
    // unnoticed.
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(Detect(file), TextEncoding::kShiftJis) << platform::ShiftJisToUtf8(file);
  }
}

// Every double-byte code as a name, and every name of one to three
// half-width katakana.
TEST(ShiftJisFileTest, NoNameOfOneCharacterOrOfHalfWidthKatakanaIsTakenForUtf8) {
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    // Bytes A0 to DF do not lead a double-byte code; A1 to DF are the half-width katakana. That
    // leaves 60 lead bytes with 188 second bytes each, 11280 names in all.
    if (lead > 0x9F && lead < 0xE0) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      std::string file = std::string{static_cast<char>(lead), static_cast<char>(trail)} + " 1990 1 1 M\r\n";
      ASSERT_EQ(Detect(file), TextEncoding::kShiftJis) << std::hex << lead << trail;
    }
  }
  std::string name;
  // A lambda cannot call itself by its auto name, so it receives itself as self. The return type
  // has to be void because ASSERT_EQ returns without a value, and that return leaves only the
  // current level of the recursion. With 63 katakana, the depth of 3 gives 63 + 3969 + 250047
  // names.
  auto check = [&](auto&& self, int characters) -> void {
    if (!name.empty()) {
      ASSERT_EQ(Detect(name + " 1990 1 1 F\r\n"), TextEncoding::kShiftJis) << name.size();
    }
    if (characters == 0) return;
    for (int kana = 0xA1; kana <= 0xDF; ++kana) {
      // All levels share the one name, so each push needs its pop before the next kana is tried.
      name.push_back(static_cast<char>(kana));
      self(self, characters - 1);
      name.pop_back();
    }
  };
  check(check, 3);
}

// A katakana before a double-byte character, such as ﾎ・ or ﾐ　, can be
// valid UTF-8 too.
TEST(ShiftJisFileTest, NoNameOfAKatakanaBeforeADoubleByteCharacterIsTakenForUtf8) {
  int takenForUtf8 = 0;
  for (int kana = 0xA1; kana <= 0xDF; ++kana) {
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
      if (lead > 0x9F && lead < 0xE0) continue;
      for (int trail = 0x40; trail <= 0xFC; ++trail) {
        if (trail == 0x7F) continue;
        std::string file = {static_cast<char>(kana), static_cast<char>(lead), static_cast<char>(trail)};
        file += " 1990 1 1 F\r\n";
        // The counter rises only on a wrong answer. The first 20 are listed and the rest merely
        // counted, as the loops try 710640 names and a broken detector could flood the log.
        if (Detect(file) != TextEncoding::kShiftJis && ++takenForUtf8 <= 20)
          ADD_FAILURE() << std::hex << kana << " " << lead << trail;
      }
    }
  }
  EXPECT_EQ(takenForUtf8, 0);
}

TEST(ConvertToShiftJisTest, EveryCharacterAsIconvWritesCodePage932) {
  // Puts each character on a line of its own, so that both conversions can be read back in step
  // with the list of characters and a difference names its code point.
  std::string all;
  std::vector<char32_t> characters;
  for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
    // Surrogates are not characters and have no valid UTF-8 form.
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    characters.push_back(c);
    char utf8[4];
    // The range starts at 0x80 and ends at 0xFFFF, so two or three bytes suffice. For example,
    // U+5C71 (山) becomes E5 B1 B1.
    int length = c < 0x800 ? 2 : 3;
    if (length == 2) {
      utf8[0] = static_cast<char>(0xC0 | c >> 6);
    } else {
      utf8[0] = static_cast<char>(0xE0 | c >> 12);
      utf8[1] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
    }
    utf8[length - 1] = static_cast<char>(0x80 | (c & 0x3F));
    all.append(utf8, static_cast<size_t>(length)).push_back('\n');
  }
  // iconv writes '?' for what it cannot convert; LF is never the second
  // byte of a double-byte code.
  std::istringstream expected(platform::Utf8ToShiftJis(all));
  // The input's size is capacity enough: each two or three bytes of UTF-8 here become at most two
  // of Shift-JIS.
  std::istringstream converted(Convert(TextEncoding::kUtf8, all, static_cast<int>(all.size())));
  int differences = 0;
  for (char32_t c : characters) {
    std::string want, got;
    std::getline(expected, want);
    std::getline(converted, got);
    // The list starts above ASCII, so a lone '?' can only be a replacement and never a converted
    // question mark.
    if (want == "?") want = kGeta;
    if (c == 0xFEFF) want = "";  // the mark of a joined file is dropped
    if (got != want && ++differences <= 20) ADD_FAILURE() << "U+" << std::hex << static_cast<uint32_t>(c);
  }
  EXPECT_EQ(differences, 0);
}

struct CharacterCase {
  const char* name;
  std::u8string text;
  std::string shiftJis;
};

void PrintTo(const CharacterCase& row, std::ostream* out) { *out << row.name; }

// Several characters may share one code: the wave dash and the full-width tilde both give 81 60.
// The user-defined row holds both ends of its range: U+E000 to U+E757 are 1880 characters, which
// fill the 10 lead bytes F0 to F9 with 188 codes each.
const CharacterCase kCharacterCases[] = {
    {"WaveDash", u8"\u301C", "\x81\x60"},
    {"DoubleVerticalLine", u8"\u2016", "\x81\x61"},
    {"MinusSign", u8"\u2212", "\x81\x7C"},
    {"CentSign", u8"\u00A2", "\x81\x91"},
    {"PoundSign", u8"\u00A3", "\x81\x92"},
    {"NotSign", u8"\u00AC", "\x81\xCA"},
    {"FullWidthTilde", u8"\uFF5E", "\x81\x60"},
    {"Kanji", u8"山田", "\x8E\x52\x93\x63"},
    {"SecondByteBelow0x80", u8"表ソ", "\x95\x5C\x83\x5C"},
    {"HalfWidthKatakana", u8"ｱﾟ", "\xB1\xDF"},
    {"UserDefined", u8"\uE000\uE757", "\xF0\x40\xF9\xFC"},
    {"GetaMarkItself", u8"〓", "\x81\xAC"},
    {"Emoji", u8"\U0001F600", kGeta},
    {"OutsideTheBasicPlane", u8"𠮷野", kGeta + "\x96\xEC"},
    {"AccentedLatin", u8"José", "Jos" + kGeta},
};

class CharacterTest : public ::testing::TestWithParam<CharacterCase> {};

// The same text in UTF-8 and both UTF-16 orders gives the same bytes.
TEST_P(CharacterTest, BecomesItsShiftJis) {
  const CharacterCase& c = GetParam();
  const std::string utf8 = Utf8(c.text);
  EXPECT_EQ(Convert(TextEncoding::kUtf8, utf8), c.shiftJis);
  // The expected bytes are the same with and without a mark, so the mark itself must leave nothing
  // in the output.
  EXPECT_EQ(Convert(TextEncoding::kUtf8Bom, kUtf8Mark + utf8), c.shiftJis);
  EXPECT_EQ(Convert(TextEncoding::kUtf16Le, "\xFF\xFE" + Utf16Bytes(utf8, false)), c.shiftJis);
  EXPECT_EQ(Convert(TextEncoding::kUtf16Be, "\xFE\xFF" + Utf16Bytes(utf8, true)), c.shiftJis);
}

INSTANTIATE_TEST_SUITE_P(Characters, CharacterTest, ::testing::ValuesIn(kCharacterCases), kavo::test::RowName());

struct ReplacementCase {
  const char* name;
  TextEncoding encoding;
  std::string bytes;
  std::string shiftJis;
  // A position is a byte offset in the Shift-JIS output, not in the input: in A😀B𠮷 the marks start
  // at 1 and 4, because A and B take one byte and the first mark two. The code is the code point,
  // the surrogate or the first byte of the broken sequence.
  std::vector<TextReplacement> replacements;
};

void PrintTo(const ReplacementCase& row, std::ostream* out) { *out << row.name; }

// E5 B1 before A is the start of a real sequence and gives one mark, whereas C0 can start no
// character, so C0 and AF give a mark each. Strings are joined with + where a letter such as A or
// B follows an escape, since a hex escape would swallow it as another digit.
const ReplacementCase kReplacementCases[] = {
    {"CharactersNotInCp932",
     TextEncoding::kUtf8,
     Utf8(u8"A😀B𠮷"),
     "A" + kGeta + "B" + kGeta,
     {{1, Replaced::kNotInCp932, 0x1F600}, {4, Replaced::kNotInCp932, 0x20BB7}}},
    {"BytesThatAreNoCharacter",
     TextEncoding::kUtf8Bom,
     kUtf8Mark + "A\xFF" + "B\xC0\xAF" + "C",
     "A" + kGeta + "B" + kGeta + kGeta + "C",
     {{1, Replaced::kNoCharacter, 0xFF}, {4, Replaced::kNoCharacter, 0xC0}, {6, Replaced::kNoCharacter, 0xAF}}},
    {"SequenceBrokenOffIsOneMark",
     TextEncoding::kUtf8Bom,
     kUtf8Mark + "\xE5\xB1" + "A",
     kGeta + "A",
     {{0, Replaced::kNoCharacter, 0xE5}}},
    {"SequenceCutOffAtTheEnd",
     TextEncoding::kUtf8,
     Utf8(u8"山") + "\xE5\xB1",
     "\x8E\x52" + kGeta,
     {{2, Replaced::kNoCharacter, 0xE5}}},
    {"UnpairedSurrogatesLe",
     TextEncoding::kUtf16Le,
     "\xFF\xFE" + Utf16Bytes(std::u16string(u"\xD83D") + u"A\xDE00" + u"B\xD83D", false),
     kGeta + "A" + kGeta + "B" + kGeta,
     {{0, Replaced::kUnpairedSurrogate, 0xD83D},
      {3, Replaced::kUnpairedSurrogate, 0xDE00},
      {6, Replaced::kUnpairedSurrogate, 0xD83D}}},
    {"SurrogatesTheWrongWayRoundBe",
     TextEncoding::kUtf16Be,
     "\xFE\xFF" + Utf16Bytes(u"\xDE00\xD83D", true),
     kGeta + kGeta,
     {{0, Replaced::kUnpairedSurrogate, 0xDE00}, {2, Replaced::kUnpairedSurrogate, 0xD83D}}},
    {"OddByteAtTheEnd",
     TextEncoding::kUtf16Le,
     std::string("\xFF\xFE") + 'A' + '\0' + 'B',
     "A" + kGeta,
     {{1, Replaced::kNoCharacter, 'B'}}},
};

class ReplacementTest : public ::testing::TestWithParam<ReplacementCase> {};

TEST_P(ReplacementTest, IsOneMarkAndNoted) {
  const ReplacementCase& c = GetParam();
  ConversionNotes notes;
  EXPECT_EQ(Convert(c.encoding, c.bytes, 1000, &notes), c.shiftJis);
  EXPECT_EQ(notes.replacements, c.replacements);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReplacementTest, ::testing::ValuesIn(kReplacementCases), kavo::test::RowName());

TEST(ConvertToShiftJisTest, StopsWhenFullEvenInsideACharacter) {
  const std::string utf8 = Utf8(u8"A山田");
  // The full result is A, 8E 52, 93 63. Four bytes end between the halves of 田, and the first half
  // is still written.
  EXPECT_EQ(Convert(TextEncoding::kUtf8, utf8, 4), "A\x8E\x52\x93");
  EXPECT_EQ(Convert(TextEncoding::kUtf8, utf8, 3), "A\x8E\x52");
  ConversionNotes notes;
  const std::string emoji = Utf8(u8"A\U0001F600");
  EXPECT_EQ(Convert(TextEncoding::kUtf8, emoji, 2, &notes), "A\x81");
  // The replacement is noted although only the first byte of its mark fitted.
  EXPECT_EQ(notes.replacements.size(), 1u);
  EXPECT_EQ(Convert(TextEncoding::kShiftJis, "ABC", 2), "AB");
}

TEST(ConvertToShiftJisTest, NotesWhereEveryByteCameFrom) {
  ConversionNotes notes;
  Convert(TextEncoding::kUtf8Bom, kUtf8Mark + Utf8(u8"A山ｱ😀"), 1000, &notes);
  // One entry for each output byte, plus a last one for the end of the input. The mark takes 3
  // bytes, so A comes from 3, both bytes of 山 from 4, the single byte of ｱ from 7, both bytes of
  // the mark for 😀 from 10, and the input ends at 14.
  EXPECT_EQ(notes.sourceOffsets, (std::vector<int>{3, 4, 4, 7, 10, 10, 14}));
  // Empties the notes, so that the second expectation holds whether or not a conversion clears
  // what it is given.
  notes = {};
  Convert(TextEncoding::kUtf16Be, "\xFE\xFF" + Utf16Bytes(u"A山", true), 1000, &notes);
  EXPECT_EQ(notes.sourceOffsets, (std::vector<int>{2, 4, 4, 6}));
}

}  // namespace
}  // namespace kavo
