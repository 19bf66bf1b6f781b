// Reading a desktop entry's Exec and Terminal keys, and the Exec line's
// quoting and field codes.
#include "core/shell/desktop_entry.h"

#include <cstring>

namespace platform {
namespace {

// The escapes of a desktop file's string values.
std::string Unescape(std::string_view value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    char next = value[++i];
    out += next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
  }
  return out;
}

std::vector<std::string> SplitQuoted(std::string_view exec) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quoted = false;
  for (size_t i = 0; i < exec.size(); ++i) {
    char c = exec[i];
    if (quoted) {
      if (c == '\\' && i + 1 < exec.size() && std::strchr("\"`$\\", exec[i + 1]))
        word += exec[++i];
      else if (c == '"')
        quoted = false;
      else
        word += c;
    } else if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      inWord = true;
      if (c == '"')
        quoted = true;
      else
        word += c;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

bool IsFileCode(char code) { return code == 'f' || code == 'F' || code == 'u' || code == 'U'; }

}  // namespace

std::optional<DesktopEntry> ParseDesktopEntry(std::string_view text) {
  DesktopEntry entry;
  bool inMainGroup = false, hasExec = false;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.starts_with('[')) {
      inMainGroup = Trim(line) == "[Desktop Entry]";
      continue;
    }
    size_t equals = line.find('=');
    if (!inMainGroup || equals == std::string_view::npos) continue;
    std::string_view key = Trim(line.substr(0, equals)), value = Trim(line.substr(equals + 1));
    if (key == "Exec") {
      entry.exec = Unescape(value);
      hasExec = true;
    } else if (key == "Terminal") {
      entry.terminal = value == "true";
    }
  }
  if (!hasExec) return std::nullopt;
  return entry;
}

std::vector<std::string> ExecArguments(std::string_view exec, const std::string& file) {
  std::vector<std::string> arguments;
  bool fileGiven = false;
  for (const std::string& word : SplitQuoted(exec)) {
    std::string argument;
    bool hadCode = false;
    for (size_t i = 0; i < word.size(); ++i) {
      if (word[i] != '%' || i + 1 == word.size()) {
        argument += word[i];
        continue;
      }
      char code = word[++i];
      hadCode = true;
      if (code == '%') argument += '%';
      if (IsFileCode(code)) {
        argument += file;
        fileGiven = true;
      }
    }
    if (!argument.empty() || !hadCode) arguments.push_back(argument);
  }
  if (!fileGiven && !file.empty()) arguments.push_back(file);
  return arguments;
}

}  // namespace platform
