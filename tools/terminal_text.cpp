/*
 * Turns bytes from files or arguments into printable text and measures how many columns that text
 * fills. EscapeControls decodes one character at a time with Utf8Character and hands controls and
 * undecodable bytes to a callback, which for VisibleText is VisibleEscape. TerminalWidth works
 * from lead bytes and validates nothing, so text is to be escaped first and measured afterwards.
 */
#include "tools/terminal_text.h"

#include <cstdio>

namespace kavo::cli {
namespace {

// The length of the valid UTF-8 character at the start of text (no
// overlong form, no surrogate, nothing above U+10FFFF), 0 when there is
// none; code gets the character.
size_t Utf8Character(std::string_view text, char32_t& code) {
  // Byte 0 is read before any length check, so text must not be empty; the loop in EscapeControls
  // sees to that.
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                  : lead >= 0xE0 && lead <= 0xEF ? 3
                  : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                 : 0;
  if (length == 0 || text.size() < length) return 0;
  // Keeps the lead's payload bits: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E3 82 AB
  // gives 3, then 0xC2, then 0x30AB.
  code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i) & 0x3F);
  }
  // Indexed by length, so the first two entries only fill places. E0 80 80 decodes to 0, below
  // 0x800, and is refused as overlong.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

std::string VisibleEscape(char32_t code, bool noUtf8) {
  if (!noUtf8 && code == '\n') return "\\n";
  if (!noUtf8 && code == '\t') return "\\t";
  char escaped[12];
  std::snprintf(escaped, sizeof escaped, code < 0x100 ? "\\x%02x" : "\\u%04x", static_cast<unsigned>(code));
  return escaped;
}

}  // namespace

bool IsControlCharacter(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string EscapeControls(std::string_view text, ControlEscape escape) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    char32_t code = 0;
    size_t length = Utf8Character(text, code);
    if (length == 0)
      out += escape(static_cast<unsigned char>(text[0]), true);
    else if (IsControlCharacter(code))
      out += escape(code, false);
    else
      out.append(text.substr(0, length));
    // After a bad byte only that byte is dropped, so decoding resumes at the next one: E3 41
    // becomes \xe3 followed by A.
    text.remove_prefix(length == 0 ? 1 : length);
  }
  return out;
}

std::string VisibleText(std::string_view text) { return EscapeControls(text, VisibleEscape); }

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
