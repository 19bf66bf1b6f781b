/*
 * Builds the caption text in a buffer of the caller, writing year and month as two-byte digits.
 */
#include "app/window_caption.h"

#include <cstdio>
#include <cstring>

namespace kavo {
namespace {

constexpr char kProgramName[] = "カボラ";
constexpr char kYearMark[] = "年";
constexpr char kMonthMark[] = "月";
constexpr char kSeparator[] = " - ";
constexpr unsigned char kFullWidthLead = 0x82;
// The second byte counts up from here: 0 is 82 4F and 9 is 82 58.
constexpr unsigned char kFullWidthZero = 0x4F;

}  // namespace

void ToFullWidthDigits(uint16_t number, char* out) {
  // The largest number, 65535, needs five digits and a terminator, and so 11 bytes in full width.
  char ascii[6];
  std::snprintf(ascii, sizeof ascii, "%u", static_cast<unsigned>(number));
  char* next = out;
  for (const char* digit = ascii; *digit; ++digit) {
    *next++ = static_cast<char>(kFullWidthLead);
    *next++ = static_cast<char>(kFullWidthZero + (*digit - '0'));
  }
  *next = '\0';
}

void BuildWindowTitle(char* out, const char* dataTitle, uint16_t year, uint16_t month) {
  if (dataTitle[0] == '\0') {
    std::strcpy(out, kProgramName);
    return;
  }
  char yearDigits[11];
  char monthDigits[11];
  ToFullWidthDigits(year, yearDigits);
  ToFullWidthDigits(month, monthDigits);
  // The precision cuts the title at 64 bytes, which keeps the whole caption below kCaptionSize.
  std::snprintf(out, kCaptionSize, "%s%s%s%s%s%.64s", yearDigits, kYearMark, monthDigits, kMonthMark, kSeparator,
                dataTitle);
}

}  // namespace kavo
