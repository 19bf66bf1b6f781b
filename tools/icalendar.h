// Writing iCalendar text (RFC 5545): content lines ended by CR LF and folded
// so that no line is longer than 75 octets, and TEXT values escaped. It
// knows nothing of events; the ics command builds them from these.
#pragma once

#include <string>
#include <string_view>

namespace kavo::cli {

// A UTF-8 text as a TEXT value: backslash, semicolon, comma and newline
// escaped; any other control character (terminal_text.h: C1 and the
// bidirectional ones too), which a TEXT value may not hold or a calendar
// should not show, and any byte that is no UTF-8 become U+FFFD.
std::string EscapeText(std::string_view utf8);

// "NAME:value" as it goes into the file: folded before 75 octets, never
// inside a UTF-8 character, each continuation starting with a space, and
// ended by CR LF.
std::string ContentLine(std::string_view line);

}  // namespace kavo::cli
