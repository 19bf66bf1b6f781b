// Birthday files as Unicode editors write them, for tests compiled with
// Shift-JIS narrow literals: UTF-8 bytes from u8 literals, and UTF-16 bytes
// in either order from valid UTF-8 or from u literals.
#pragma once

#include <string>
#include <string_view>

namespace kavo::testing {

inline const std::string kUtf8Mark = "\xEF\xBB\xBF";
inline const std::string kUtf16LeMark = "\xFF\xFE";
inline const std::string kUtf16BeMark = "\xFE\xFF";

inline std::string Utf8(std::u8string_view text) { return {text.begin(), text.end()}; }

// The UTF-16 units of a valid UTF-8 text.
inline std::u16string Utf16Units(std::string_view utf8) {
  std::u16string units;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (size_t k = 1; k < length; ++k) code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    i += length;
    if (code < 0x10000) {
      units += static_cast<char16_t>(code);
    } else {
      units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    }
  }
  return units;
}

inline std::string Utf16Bytes(std::u16string_view units, bool bigEndian) {
  std::string bytes;
  for (char16_t unit : units) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

inline std::string Utf16Bytes(std::string_view utf8, bool bigEndian) { return Utf16Bytes(Utf16Units(utf8), bigEndian); }

}  // namespace kavo::testing
