/*
 * Turns one free-form line into a person entry in two steps: the line is cut at delimiters and its
 * tokens are sorted into a reading, then the reading is written out as tab-separated text. A token
 * is tried as a number first, then as a sex keyword, and what is neither joins the name. Only the
 * second step touches the sequence counter, so a line can be read without using up a number.
 */
#include "data/birthday_line.h"

#include <array>
#include <cstring>
#include <string_view>

#include "calc/calendar.h"

namespace kavo {
namespace {

// Copied into entries byte for byte, so the compiled literal must be Shift-JIS, 14 bytes; the sex
// keywords depend on the same encoding to match.
constexpr char kDefaultName[] = "名無しのゴンベ";

uint32_t sequenceCounter = 1;

constexpr auto kDelimiters = [] {
  std::array<bool, 256> table{};
  for (unsigned char c : {' ', ',', '-', '/', '\t', '"'}) table[c] = true;
  return table;
}();

// The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
bool IsDelimiter(char c) { return kDelimiters[static_cast<unsigned char>(c)]; }

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Upper-cases a-z where they stand as characters of their own; the second
// byte of a double-byte character is never touched.
void UpperCase(const char* word, int length, char* out) {
  for (int i = 0; i < length; ++i) {
    unsigned char c = static_cast<unsigned char>(word[i]);
    out[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
    // In the bytes 83 61 the 61 is a trail byte, not the letter a, and must stay 61.
    if (IsLeadByte(c) && i + 1 < length) {
      ++i;
      out[i] = word[i];
    }
  }
  out[length] = '\0';
}

// The longest keyword, "FEMALE", has six bytes.
SexCode SexKeyword(const char* word, int length) {
  static constexpr std::string_view kMale[] = {"M", "MALE", "男性", "男"};
  static constexpr std::string_view kFemale[] = {"F", "FEMALE", "女性", "女"};
  if (length > 6) return kSexNotGiven;
  char upper[7];
  UpperCase(word, length, upper);
  // Tokens hold at least one byte, which makes reading key[0] below valid.
  const std::string_view key(upper, static_cast<size_t>(length));
  // Most words differ from every keyword in length or first byte.
  auto matches = [&](std::string_view keyword) { return key[0] == keyword[0] && key == keyword; };
  for (std::string_view keyword : kMale)
    if (matches(keyword)) return kSexMale;
  for (std::string_view keyword : kFemale)
    if (matches(keyword)) return kSexFemale;
  return kSexNotGiven;
}

// Sorts one token into the reading. token is NUL-terminated in the copy.
void TakeToken(const char* token, int length, BirthdayLineReading& reading) {
  uint16_t value = static_cast<uint16_t>(ParseEraYear(token));
  if (value > 1500) {
    // The first year wins; a later one is dropped and does not join the name. A third small number
    // goes the same way, whereas the last sex keyword wins.
    if (reading.year == 0) reading.year = value;
  } else if (value >= 1) {
    if (reading.month == 0)
      reading.month = value;
    else if (reading.day == 0)
      reading.day = value;
  } else if (SexCode sex = SexKeyword(token, length); sex != kSexNotGiven) {
    reading.sex = sex;
  } else {
    // Words and their delimiters lie within 127 bytes, so the name, one
    // space per word, never passes 128 bytes.
    std::memcpy(reading.name + reading.nameLength, token, static_cast<size_t>(length));
    reading.nameLength += length;
    reading.name[reading.nameLength++] = ' ';
  }
}

char* Append(char* out, const char* text, size_t length) {
  std::memcpy(out, text, length);
  return out + length;
}

// No sign, no leading zeros.
char* AppendDecimal(char* out, uint32_t value) {
  char digits[10];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) *out++ = digits[--count];
  return out;
}

}  // namespace

BirthdayLineReading ReadBirthdayLine(const char* line) {
  char copy[kLineBytes + 1];
  int length = static_cast<int>(strnlen(line, kLineBytes));
  std::memcpy(copy, line, static_cast<size_t>(length));
  copy[length] = '\0';
  BirthdayLineReading reading;
  for (int i = 0; i < length;) {
    if (IsDelimiter(copy[i])) {
      ++i;
      continue;
    }
    int start = i;
    while (i < length && !IsDelimiter(copy[i])) ++i;
    // Ends the token for ParseEraYear, which gets no length. At the end of the line this rewrites
    // the terminator at copy[length], still inside the array.
    copy[i] = '\0';
    TakeToken(copy + start, i - start, reading);
    ++i;
  }
  reading.name[reading.nameLength] = '\0';
  reading.dayNumber = MakeDayNumber(reading.year, reading.month, reading.day);
  return reading;
}

int ParseBirthdayLine(const char* line, char (&entry)[kEntrySize]) {
  BirthdayLineReading reading = ReadBirthdayLine(line);
  entry[0] = '\0';
  // Rejected lines leave here, before the counter moves, which keeps the numbers of accepted
  // entries consecutive.
  if (reading.dayNumber <= 0) return 0;
  const bool named = reading.nameLength > 0;
  const char letter = reading.sex == kSexMale ? 'M' : reading.sex == kSexFemale ? 'F' : 'N';
  char* out = entry;
  // A given name keeps the space after its last word.
  out = named ? Append(out, reading.name, static_cast<size_t>(reading.nameLength))
              : Append(out, kDefaultName, sizeof kDefaultName - 1);
  *out++ = '\t';
  out = AppendDecimal(out, static_cast<uint32_t>(reading.dayNumber));
  *out++ = '\t';
  *out++ = letter;
  *out++ = '\t';
  out = AppendDecimal(out, sequenceCounter);
  *out = '\0';
  ++sequenceCounter;
  return 1;
}

uint32_t NextSequenceNumber() { return sequenceCounter; }

}  // namespace kavo
