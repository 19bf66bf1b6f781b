// Tells the encoding of a birthday file from its bytes and converts its
// text to the Shift-JIS that the reader cuts into lines.
//
// A mark at the start decides: EF BB BF is UTF-8, FF FE UTF-16LE, FE FF
// UTF-16BE; the mark is no part of the text. FF FE 00 00 and 00 00 FE FF
// mark UTF-32, which is told but not read: no editor saves a birthday file
// so, and read as UTF-16 it would give empty lines.
//
// Without a mark the bytes are UTF-8 when they are valid UTF-8 (no
// overlong form, no surrogate, nothing above U+10FFFF; a sequence cut off
// at the end of the bytes does not count against them) and the UTF-8
// reading makes more sense than Shift-JIS. Half-width katakana are single
// bytes A1-DF in Shift-JIS, so a katakana of C2-DF followed by another
// katakana or by the lead byte of a double-byte character is also a
// two-byte UTF-8 sequence, and Shift-JIS files of names such as ﾏｷ, ﾕｷ,
// ﾌｼﾞｲ or ﾏｷﾎ・ﾕｷ can be valid UTF-8. So the characters of the UTF-8
// reading are weighed:
// - a character of two bytes that Unicode leaves unassigned (U+0381 from
//   ﾎ・, U+07B2 from ﾞｲ) is no text of any editor: the bytes are Shift-JIS;
// - two bytes C2-DF A1-BF are two katakana as well, and count neither way;
// - any other character of two or three bytes counts against UTF-8 when
//   code page 932 lacks it, for the UTF-8 reading would make it 〓;
// - one of two bytes that code page 932 holds counts for UTF-8, unless the
//   byte after it is ASCII 40-7E: then the three bytes are also a katakana
//   and a double-byte character (ﾐ・ reads as Ё and E);
// - one of three bytes that code page 932 holds counts for UTF-8, and so
//   does every one of four bytes (Shift-JIS makes them only of
//   user-defined characters).
// The bytes are UTF-8 when more characters count for it than against it.
// Anything else is Shift-JIS, taken byte for byte.
//
// Each character becomes the code that code page 932 has for it, as
// glibc's iconv ("CP932") writes it; so the JIS symbols that Unicode
// editors type become the codes that show them (WAVE DASH U+301C gives
// 0x81 0x60, MINUS SIGN U+2212 0x81 0x7C). A character that code page 932
// cannot hold, an unpaired UTF-16 surrogate and bytes that are no character
// each become one 〓 (0x81 0xAC). A U+FEFF inside the text is the mark of a
// file that was joined to the one before it (cat a.bir b.bir) and is
// dropped.
//
// The layer has a converter too (platform::Utf8ToShiftJis, through iconv),
// but it reads UTF-8 only and gives nothing but the text. The reader needs
// more of a conversion: UTF-16 as well, a stop at its buffer's capacity,
// and for kavo-cli's diagnosis of a file where each 〓 lies and what it
// stands for, and from which bytes of the file each byte came
// (ConversionNotes). iconv tells neither, so the mapping is iconv's own,
// taken once into data/cp932_table.cpp and checked against iconv by the
// tests, and the conversion is this one.
#pragma once

#include <cstdint>
#include <vector>

namespace kavo {

enum class TextEncoding { kShiftJis, kUtf8, kUtf8Bom, kUtf16Le, kUtf16Be, kUtf32Le, kUtf32Be };

// Whether text in the encoding can be converted: all but UTF-32.
bool IsReadableEncoding(TextEncoding encoding);

// The encoding of a text whose first count bytes these are.
TextEncoding DetectTextEncoding(const char* bytes, int count);

// The bytes of the mark that begins a text in the encoding: 4, 3, 2 or 0.
int MarkLength(TextEncoding encoding);

enum class Replaced {
  kNotInCp932,         // code: the character
  kUnpairedSurrogate,  // code: the surrogate
  kNoCharacter,        // code: the first of the bytes
};

// A 〓 of the converted text and what it stands for.
struct TextReplacement {
  int position;  // of its first byte in the converted text
  Replaced what;
  uint32_t code;
  bool operator==(const TextReplacement&) const = default;
};

// What a conversion tells besides the text, for those who report on it.
struct ConversionNotes {
  std::vector<TextReplacement> replacements;
  // For each byte of the converted text the offset of the bytes it came
  // from, and one more: the offset after the last bytes converted.
  std::vector<int> sourceOffsets;
};

// Converts count bytes of text in the encoding, its mark included, to
// Shift-JIS in out, and gives the number of bytes written: at most
// capacity, where the conversion stops, even inside a double-byte
// character. notes, when given, are filled; Shift-JIS is copied as it is and
// gives none. UTF-32 gives no text.
int ConvertToShiftJis(TextEncoding encoding, const char* bytes, int count, char* out, int capacity,
                      ConversionNotes* notes = nullptr);

}  // namespace kavo
