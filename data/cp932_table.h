// The tables of code page 932 that the text conversion reads: the
// double-byte rows by code, and the characters that convert to a code
// other than the one that reads back as them. text_encoding.h converts.
#pragma once

#include <cstdint>

namespace kavo {

// Trail bytes 0x40 to 0x7E and 0x80 to 0xFC, in that order.
inline constexpr int kCp932TrailCount = 188;
inline constexpr int kCp932RowCount = 43;
inline constexpr int kCp932ExtraCount = 9;

struct Cp932Row {
  uint8_t lead;
  uint16_t characters[kCp932TrailCount];  // 0: no character converts to this code
};

struct Cp932Extra {
  uint16_t character;
  uint16_t code;  // below 0x100: a single byte
};

extern const Cp932Row kCp932Rows[kCp932RowCount];
// The JIS symbols as Unicode editors type them (WAVE DASH, MINUS SIGN,
// ...), and YEN SIGN and OVERLINE, which convert to 0x5C and 0x7E.
extern const Cp932Extra kCp932Extras[kCp932ExtraCount];

}  // namespace kavo
