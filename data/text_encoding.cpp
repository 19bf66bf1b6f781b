#include "data/text_encoding.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "data/cp932_table.h"

namespace kavo {
namespace {

using Byte = unsigned char;

constexpr uint16_t kGetaMark = 0x81AC;  // 〓
constexpr uint32_t kByteOrderMark = 0xFEFF;

enum class Decoding { kCharacter, kUnpairedSurrogate, kNoCharacter, kCutOff };

struct Decoded {
  uint32_t code;  // the character; for what is none, as Replaced says
  int length;     // bytes taken
  Decoding kind;
};

// One UTF-8 character at p. Bytes that are no character are taken as far
// as they begin a valid sequence, and at least one of them.
[[gnu::always_inline]] inline Decoded DecodeUtf8(const Byte* p, const Byte* end) {
  const Byte lead = p[0];
  if (lead < 0x80) return {lead, 1, Decoding::kCharacter};
  // Kana and kanji first: three bytes, none of them an edge case.
  if (lead >= 0xE1 && lead <= 0xEF && lead != 0xED && end - p >= 3 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80)
    return {(lead & 0x0Fu) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu), 3, Decoding::kCharacter};
  int length = 0;
  uint32_t code = 0;
  Byte low = 0x80, high = 0xBF;  // the range of the byte after the lead
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
    if (lead == 0xE0) low = 0xA0;   // no overlong form
    if (lead == 0xED) high = 0x9F;  // no surrogate
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
    if (lead == 0xF0) low = 0x90;   // no overlong form
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return {lead, 1, Decoding::kNoCharacter};
  }
  for (int i = 1; i < length; ++i) {
    if (p + i == end) return {lead, i, Decoding::kCutOff};
    if (p[i] < low || p[i] > high) return {lead, i, Decoding::kNoCharacter};
    code = code << 6 | (p[i] & 0x3Fu);
    low = 0x80;
    high = 0xBF;
  }
  return {code, length, Decoding::kCharacter};
}

template <bool kBigEndian>
uint32_t Utf16Unit(const Byte* p) {
  return kBigEndian ? (uint32_t{p[0]} << 8 | p[1]) : (uint32_t{p[1]} << 8 | p[0]);
}

// One UTF-16 character at p: a unit, or a pair of surrogates.
template <bool kBigEndian>
[[gnu::always_inline]] inline Decoded DecodeUtf16(const Byte* p, const Byte* end) {
  if (end - p < 2) return {p[0], 1, Decoding::kCutOff};
  const uint32_t unit = Utf16Unit<kBigEndian>(p);
  if (unit < 0xD800 || unit > 0xDFFF) return {unit, 2, Decoding::kCharacter};
  if (unit <= 0xDBFF && end - p >= 4) {
    const uint32_t low = Utf16Unit<kBigEndian>(p + 2);
    if (low >= 0xDC00 && low <= 0xDFFF)
      return {0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), 4, Decoding::kCharacter};
  }
  return {unit, 2, Decoding::kUnpairedSurrogate};
}

// The code page 932 code of every character of the Basic Multilingual
// Plane, 0 where there is none; codes below 0x100 are single bytes.
class Cp932Codes {
 public:
  Cp932Codes() {
    for (const Cp932Row& row : kCp932Rows)
      for (int i = 0; i < kCp932TrailCount; ++i)
        if (row.characters[i] != 0) codes_[row.characters[i]] = Code(row.lead, i);
    // The user-defined rows hold U+E000 to U+E757 in order.
    for (int lead = 0xF0; lead <= 0xF9; ++lead)
      for (int i = 0; i < kCp932TrailCount; ++i) codes_[0xE000 + (lead - 0xF0) * kCp932TrailCount + i] = Code(lead, i);
    for (uint16_t c = 0xFF61; c <= 0xFF9F; ++c) codes_[c] = static_cast<uint16_t>(c - 0xFF61 + 0xA1);  // ｡ to ﾟ
    for (const Cp932Extra& extra : kCp932Extras) codes_[extra.character] = extra.code;
  }
  // 0 for characters beyond the plane.
  uint16_t Of(uint32_t character) const { return character < 0x10000 ? codes_[character] : 0; }

 private:
  static uint16_t Code(int lead, int trailIndex) {
    const int trail = trailIndex < 0x3F ? 0x40 + trailIndex : 0x41 + trailIndex;
    return static_cast<uint16_t>(lead << 8 | trail);
  }
  uint16_t codes_[0x10000] = {};
};

const Cp932Codes& Cp932() {
  static const Cp932Codes codes;
  return codes;
}

Replaced ReplacedOf(Decoding kind) {
  switch (kind) {
    case Decoding::kCharacter: return Replaced::kNotInCp932;
    case Decoding::kUnpairedSurrogate: return Replaced::kUnpairedSurrogate;
    case Decoding::kNoCharacter:
    case Decoding::kCutOff: break;
  }
  return Replaced::kNoCharacter;
}

// A decoding function as a type of its own, so that Convert inlines it.
template <Decoded (*kDecode)(const Byte*, const Byte*)>
struct Decoder {
  Decoded operator()(const Byte* p, const Byte* end) const { return kDecode(p, end); }
};

// Converts the bytes from offset to count into out until it holds
// capacity bytes. Everything stays in locals: out may alias anything, and
// the loop runs once for each character of a file.
template <bool kNotes, typename Decode>
int Convert(const Byte* bytes, int offset, int count, char* out, int capacity, ConversionNotes* notes, Decode decode) {
  const Cp932Codes& cp932 = Cp932();
  int written = 0;
  while (offset < count && written < capacity) {
    const Decoded decoded = decode(bytes + offset, bytes + count);
    // The mark of a file joined to the one before it stands for nothing.
    if (decoded.kind == Decoding::kCharacter && decoded.code == kByteOrderMark) {
      offset += decoded.length;
      continue;
    }
    uint32_t code = decoded.code;
    if (decoded.kind != Decoding::kCharacter || code >= 0x80) {
      code = decoded.kind == Decoding::kCharacter ? cp932.Of(code) : 0;
      if (code == 0) {
        if constexpr (kNotes) notes->replacements.push_back({written, ReplacedOf(decoded.kind), decoded.code});
        code = kGetaMark;
      }
      if (code > 0xFF) {
        if constexpr (kNotes) notes->sourceOffsets.push_back(offset);
        out[written++] = static_cast<char>(code >> 8);
        if (written == capacity) break;
        code &= 0xFF;
      }
    }
    if constexpr (kNotes) notes->sourceOffsets.push_back(offset);
    out[written++] = static_cast<char>(code);
    offset += decoded.length;
  }
  if constexpr (kNotes) notes->sourceOffsets.push_back(offset);
  return written;
}

template <typename Decode>
int Convert(const Byte* bytes, int offset, int count, char* out, int capacity, ConversionNotes* notes, Decode decode) {
  return notes ? Convert<true>(bytes, offset, count, out, capacity, notes, decode)
               : Convert<false>(bytes, offset, count, out, capacity, notes, decode);
}

// Whether the eight bytes at p are all ASCII.
bool AsciiWord(const Byte* p) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return (word & 0x8080808080808080u) == 0;
}

// The code points of two UTF-8 bytes that Unicode leaves unassigned. A
// katakana of C2-DF followed by a Shift-JIS lead byte lands on some of
// them (ﾎ・ is U+0381, ﾞｲ U+07B2); an editor never writes them.
bool IsUnassignedTwoByteCode(uint32_t code) {
  // clang-format off
  static constexpr uint16_t kGaps[][2] = {
      {0x378, 0x379}, {0x380, 0x383}, {0x38B, 0x38B}, {0x38D, 0x38D}, {0x3A2, 0x3A2}, {0x530, 0x530},
      {0x557, 0x558}, {0x58B, 0x58C}, {0x590, 0x590}, {0x5C8, 0x5CF}, {0x5EB, 0x5EE}, {0x5F5, 0x5FF},
      {0x70E, 0x70E}, {0x74B, 0x74C}, {0x7B2, 0x7BF}, {0x7FB, 0x7FC},
  };
  // clang-format on
  return std::any_of(std::begin(kGaps), std::end(kGaps),
                     [code](const uint16_t(&gap)[2]) { return code >= gap[0] && code <= gap[1]; });
}

enum class Evidence { kNone, kForUtf8, kAgainstUtf8, kShiftJis };

// A trail byte of Shift-JIS that is ASCII as well.
bool IsAsciiTrailByte(Byte b) { return b >= 0x40 && b <= 0x7E; }

// What one character of a valid UTF-8 reading, at p, tells about the
// bytes (text_encoding.h gives the rules).
Evidence EvidenceOf(const Decoded& decoded, const Byte* p, const Byte* end) {
  if (decoded.length == 4) return Evidence::kForUtf8;
  const bool held = decoded.code == kByteOrderMark || Cp932().Of(decoded.code) != 0;
  if (decoded.length == 3) return held ? Evidence::kForUtf8 : Evidence::kAgainstUtf8;
  if (IsUnassignedTwoByteCode(decoded.code)) return Evidence::kShiftJis;
  if (p[1] >= 0xA1) return Evidence::kNone;  // two katakana just as well
  if (!held) return Evidence::kAgainstUtf8;
  // A katakana and a double-byte character such as ・, 　 or （ whose
  // second byte is ASCII: ﾐ・ is Ё and E.
  if (end - p > 2 && IsAsciiTrailByte(p[2])) return Evidence::kNone;
  return Evidence::kForUtf8;
}

// Whether the bytes are valid UTF-8 whose reading makes more sense than
// Shift-JIS; a character cut off at the end does not count against them.
bool IsUtf8(const Byte* p, const Byte* end) {
  int balance = 0;  // characters for UTF-8 less those against it
  while (p < end) {
    if (end - p >= 8 && AsciiWord(p)) {
      p += 8;
      continue;
    }
    if (*p < 0x80) {
      ++p;
      continue;
    }
    const Decoded decoded = DecodeUtf8(p, end);
    if (decoded.kind == Decoding::kCutOff) break;
    if (decoded.kind != Decoding::kCharacter) return false;
    switch (EvidenceOf(decoded, p, end)) {
      case Evidence::kNone: break;
      case Evidence::kForUtf8: ++balance; break;
      case Evidence::kAgainstUtf8: --balance; break;
      case Evidence::kShiftJis: return false;
    }
    p += decoded.length;
  }
  return balance > 0;
}

bool StartsWith(const Byte* bytes, int count, std::initializer_list<Byte> mark) {
  return count >= static_cast<int>(mark.size()) && std::equal(mark.begin(), mark.end(), bytes);
}

}  // namespace

bool IsReadableEncoding(TextEncoding encoding) {
  return encoding != TextEncoding::kUtf32Le && encoding != TextEncoding::kUtf32Be;
}

TextEncoding DetectTextEncoding(const char* bytes, int count) {
  const Byte* p = reinterpret_cast<const Byte*>(bytes);
  if (StartsWith(p, count, {0xEF, 0xBB, 0xBF})) return TextEncoding::kUtf8Bom;
  if (StartsWith(p, count, {0xFF, 0xFE, 0x00, 0x00})) return TextEncoding::kUtf32Le;
  if (StartsWith(p, count, {0x00, 0x00, 0xFE, 0xFF})) return TextEncoding::kUtf32Be;
  if (StartsWith(p, count, {0xFF, 0xFE})) return TextEncoding::kUtf16Le;
  if (StartsWith(p, count, {0xFE, 0xFF})) return TextEncoding::kUtf16Be;
  return IsUtf8(p, p + count) ? TextEncoding::kUtf8 : TextEncoding::kShiftJis;
}

int MarkLength(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kUtf32Le:
    case TextEncoding::kUtf32Be: return 4;
    case TextEncoding::kUtf8Bom: return 3;
    case TextEncoding::kUtf16Le:
    case TextEncoding::kUtf16Be: return 2;
    case TextEncoding::kShiftJis:
    case TextEncoding::kUtf8: break;
  }
  return 0;
}

int ConvertToShiftJis(TextEncoding encoding, const char* bytes, int count, char* out, int capacity,
                      ConversionNotes* notes) {
  const Byte* p = reinterpret_cast<const Byte*>(bytes);
  const int start = MarkLength(encoding);
  switch (encoding) {
    case TextEncoding::kShiftJis: {
      const int length = std::clamp(count, 0, capacity);
      std::memcpy(out, bytes, static_cast<size_t>(length));
      return length;
    }
    case TextEncoding::kUtf8:
    case TextEncoding::kUtf8Bom: return Convert(p, start, count, out, capacity, notes, Decoder<DecodeUtf8>());
    case TextEncoding::kUtf16Le: return Convert(p, start, count, out, capacity, notes, Decoder<DecodeUtf16<false>>());
    case TextEncoding::kUtf16Be: return Convert(p, start, count, out, capacity, notes, Decoder<DecodeUtf16<true>>());
    case TextEncoding::kUtf32Le:
    case TextEncoding::kUtf32Be: break;
  }
  return 0;
}

}  // namespace kavo
