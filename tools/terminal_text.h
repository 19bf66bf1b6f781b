// Text on its way to a terminal. What a file or a command line holds
// reaches the output only through EscapeControls, so that no title, name or
// path can move, retitle, clear or reorder the user's terminal, and one line
// of output stays one line; and lining up the text that remains: how many
// columns it takes, where Japanese characters take two and ASCII,
// half-width katakana and the Latin, Greek and Cyrillic letters one, as
// terminals show them.
#pragma once

#include <string>
#include <string_view>

namespace kavo::cli {

// Whether the character acts on a terminal or on the order of the text
// around it rather than showing: the C0 controls, DEL, the C1 controls
// (U+009B is CSI) and the bidirectional controls U+061C, U+200E, U+200F,
// U+202A to U+202E and U+2066 to U+2069.
bool IsControlCharacter(char32_t character);

// How one format writes what may not stand as it is: a control character,
// or (noUtf8) one byte that is no part of valid UTF-8, given as code.
using ControlEscape = std::string (*)(char32_t code, bool noUtf8);

// text with every control character and every byte that is no UTF-8
// written as escape says; everything else is copied.
std::string EscapeControls(std::string_view text, ControlEscape escape);

// Text from a file or the command line for plain output: LF and TAB as \n
// and \t, the other controls and the bytes that are no UTF-8 as \xNN, the
// bidirectional controls as \uNNNN.
std::string VisibleText(std::string_view text);

int TerminalWidth(std::string_view utf8);

// text followed by the spaces that make it `width` columns wide; a wider
// text stays as it is.
std::string PadToWidth(const std::string& utf8, int width);

}  // namespace kavo::cli
