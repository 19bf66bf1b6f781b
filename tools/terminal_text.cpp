#include "tools/terminal_text.h"

namespace kavo::cli {

int TerminalWidth(std::string_view utf8) {
  int width = 0;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char lead = static_cast<unsigned char>(utf8[i]);
    size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // U+FF61 to U+FF9F, the half-width katakana, are EF BD A1..EF BE 9F.
    bool halfWidth =
        length == 3 && i + 2 < utf8.size() && lead == 0xEF &&
        ((static_cast<unsigned char>(utf8[i + 1]) == 0xBD && static_cast<unsigned char>(utf8[i + 2]) >= 0xA1) ||
         static_cast<unsigned char>(utf8[i + 1]) == 0xBE);
    // Two-byte sequences are Latin, Greek and Cyrillic letters: one column.
    width += length <= 2 || halfWidth ? 1 : 2;
    i += length;
  }
  return width;
}

std::string PadToWidth(const std::string& utf8, int width) {
  int missing = width - TerminalWidth(utf8);
  return missing > 0 ? utf8 + std::string(static_cast<size_t>(missing), ' ') : utf8;
}

}  // namespace kavo::cli
