// The filter pairs of the open-file dialog and their patterns in any case.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "win16/commdlg.h"
#include "win16/native_text.h"

namespace platform {

// The input is a run of NUL-terminated strings, a name and then its patterns, closed by an empty
// string. "Text\0*.TXT;*.DOC\0\0" gives one pair with the patterns "*.TXT" and "*.DOC". A null or
// empty filter gives an empty list.
std::vector<FileFilter> ParseFileFilter(const char* filter) {
  std::vector<FileFilter> filters;
  while (filter && *filter) {
    FileFilter pair{ShiftJisToUtf8(filter), {}};
    filter += std::strlen(filter) + 1;
    std::string patterns = ShiftJisToUtf8(filter);
    for (size_t begin = 0; begin <= patterns.size();) {
      // With no semicolon left, end is the size of the text, so begin passes it and the loop
      // stops. Empty pieces, as in "a;;b", are dropped.
      size_t end = std::min(patterns.find(';', begin), patterns.size());
      if (end > begin) pair.patterns.push_back(patterns.substr(begin, end - begin));
      begin = end + 1;
    }
    filters.push_back(std::move(pair));
    // An empty pattern text is already the end of the list; stepping over it would read past the
    // buffer.
    if (!*filter) break;
    filter += std::strlen(filter) + 1;
  }
  return filters;
}

std::string CaseInsensitivePattern(const std::string& pattern) {
  std::string result;
  for (char c : pattern) {
    unsigned char letter = static_cast<unsigned char>(c);
    // The bound keeps the bytes of multi-byte UTF-8 characters whole in any locale. "*.txt"
    // becomes "*.[tT][xX][tT]".
    if (std::isalpha(letter) && letter < 0x80) {
      result += '[';
      result += static_cast<char>(std::tolower(letter));
      result += static_cast<char>(std::toupper(letter));
      result += ']';
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace platform
