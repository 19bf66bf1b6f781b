/*
 * Prepares iCalendar text in two steps: a value goes through EscapeText first, then the whole line
 * through ContentLine, which folds and ends it.
 */
#include "tools/icalendar.h"

#include "tools/terminal_text.h"

namespace kavo::cli {
namespace {

constexpr size_t kMaxOctets = 75;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string EscapeText(std::string_view utf8) {
  std::string out;
  for (char c : utf8) {
    if (c == '\\' || c == ';' || c == ',') out += '\\';
    out += c;
  }
  // Runs after the loop; a newline turned into \n any earlier would have its backslash doubled.
  return EscapeControls(
      out, [](char32_t code, bool noUtf8) -> std::string { return !noUtf8 && code == '\n' ? "\\n" : "\xEF\xBF\xBD"; });
}

std::string ContentLine(std::string_view line) {
  std::string out;
  size_t room = kMaxOctets;
  while (line.size() > room) {
    size_t cut = room;
    while (cut > 0 && IsContinuationByte(line[cut])) --cut;
    if (cut == 0) cut = room;  // not UTF-8: any cut is as good
    out.append(line.substr(0, cut));
    out += "\r\n ";
    line.remove_prefix(cut);
    // The first piece holds up to 75 octets, later ones 74.
    room = kMaxOctets - 1;  // the leading space counts
  }
  out.append(line);
  return out + "\r\n";
}

}  // namespace kavo::cli
