// Lining up UTF-8 text in a terminal: how many columns a text takes, where
// Japanese characters take two and ASCII, half-width katakana and the
// Latin, Greek and Cyrillic letters one, as terminals show them.
#pragma once

#include <string>
#include <string_view>

namespace kavo::cli {

int TerminalWidth(std::string_view utf8);

// text followed by the spaces that make it `width` columns wide; a wider
// text stays as it is.
std::string PadToWidth(const std::string& utf8, int width);

}  // namespace kavo::cli
