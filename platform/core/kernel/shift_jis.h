// Walking Shift-JIS text character by character: a lead byte (0x81 to 0x9F
// or 0xE0 to 0xFC) begins a double-byte character when a byte follows it.
// Only the platform layer includes this header.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

constexpr bool IsLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The length in bytes of the character at i: 2 for a lead byte with a byte
// after it, else 1.
constexpr size_t CharLength(std::string_view text, size_t i) {
  return IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

}  // namespace platform
