// The main window's caption: the shown month in full-width digits and the
// data title, or the program name alone when there is no title.
#pragma once

#include <cstdint>

namespace kavo {

inline constexpr int kCaptionSize = 100;

// out must hold kCaptionSize bytes; dataTitle has at most 64 bytes.
void BuildWindowTitle(char* out, const char* dataTitle, uint16_t year, uint16_t month);
// Writes number in full-width Shift-JIS digits and a terminator; out must
// hold 11 bytes.
void ToFullWidthDigits(uint16_t number, char* out);

}  // namespace kavo
