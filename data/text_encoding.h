// Tells the encoding of a birthday file from its bytes and converts its
// text to the Shift-JIS that the reader cuts into lines.
//
// A mark at the start decides: EF BB BF is UTF-8, FF FE UTF-16LE, FE FF
// UTF-16BE; the mark is no part of the text. Without one the bytes are
// UTF-8 when they are valid UTF-8 (no overlong form, no surrogate, nothing
// above U+10FFFF; a sequence cut off at the end of the bytes does not count
// against them) and hold at least one multi-byte character that Shift-JIS
// cannot read as well: of three or four bytes, or of two whose second is
// below A1. Two bytes C2-DF A1-BF are also two half-width katakana, and
// Shift-JIS files of names such as ﾏｷ, ﾕｷ or ﾌｼﾞｲ are valid UTF-8 made of
// nothing else. Anything else is Shift-JIS, taken byte for byte.
//
// Each character becomes the code that code page 932 has for it, as
// glibc's iconv ("CP932") writes it; so the JIS symbols that Unicode
// editors type become the codes that show them (WAVE DASH U+301C gives
// 0x81 0x60, MINUS SIGN U+2212 0x81 0x7C). A character that code page 932
// cannot hold, an unpaired UTF-16 surrogate and bytes that are no character
// each become one 〓 (0x81 0xAC).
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

enum class TextEncoding { kShiftJis, kUtf8, kUtf8Bom, kUtf16Le, kUtf16Be };

// The encoding of a text whose first count bytes these are.
TextEncoding DetectTextEncoding(const char* bytes, int count);

// The bytes of the mark that begins a text in the encoding: 3, 2 or 0.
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
// gives none.
int ConvertToShiftJis(TextEncoding encoding, const char* bytes, int count, char* out, int capacity,
                      ConversionNotes* notes = nullptr);

}  // namespace kavo
