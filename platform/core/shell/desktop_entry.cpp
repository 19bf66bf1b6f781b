// Reading a desktop entry's keys, and the Exec line's quoting and field
// codes.
#include "core/shell/desktop_entry.h"

#include <cstring>

namespace platform {
namespace {

// The escapes of a desktop file's string values.
std::string Unescape(std::string_view value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    // A backslash that ends the value has nothing to escape and is kept.
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    char next = value[++i];
    out += next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
  }
  return out;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// How well a Name key's locale suffix fits the locale: 0 not at all, 1
// for plain Name, 2 for the language, 3 for language and country.
int NameFit(std::string_view key, std::string_view locale) {
  if (key == "Name") return 1;
  if (!key.starts_with("Name[") || !key.ends_with(']')) return 0;
  // "Name[" takes 5 characters and "]" one more, so "Name[ja]" with its 8 gives the 2 from
  // position 5, "ja".
  std::string_view wanted = key.substr(5, key.size() - 6);
  // The encoding and modifier are cut off: "ja_JP.UTF-8" leaves "ja_JP" here and "ja" as the
  // language. An empty locale leaves both empty, and the checks below then let only plain Name
  // fit.
  std::string_view full = locale.substr(0, locale.find_first_of(".@"));
  std::string_view language = full.substr(0, full.find('_'));
  if (!full.empty() && wanted == full) return 3;
  return !language.empty() && wanted == language ? 2 : 0;
}

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  // Between single quotes a shell treats only the quote itself as special, so it is written by
  // closing, adding an escaped quote and opening again: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

bool IsFileCode(char code) { return code == 'f' || code == 'F' || code == 'u' || code == 'U'; }

// What one field code stands for.
std::vector<std::string> FieldValues(char code, const DesktopEntry& entry, const std::string& file, bool& fileGiven) {
  if (IsFileCode(code)) {
    // An empty file leaves fileGiven false, and a second file code gives nothing.
    if (fileGiven || file.empty()) return {};
    fileGiven = true;
    return {file};
  }
  if (code == 'i' && !entry.icon.empty()) return {"--icon", entry.icon};
  if (code == 'c' && !entry.name.empty()) return {entry.name};
  if (code == 'k' && !entry.location.empty()) return {entry.location};
  return {};
}

std::string Joined(const std::vector<std::string>& values) {
  std::string joined;
  for (const std::string& value : values) joined += (joined.empty() ? "" : " ") + value;
  return joined;
}

}  // namespace

std::optional<DesktopEntry> ParseDesktopEntry(std::string_view text, std::string_view locale) {
  DesktopEntry entry;
  bool inMainGroup = false, hasExec = false;
  // The best fit so far. A Name line must beat it to replace the name, so the order of the
  // translations does not matter and the first of two equal ones stays.
  int nameFit = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.starts_with('[')) {
      // Another group's header turns this off again, so an Exec or Name key of such a group cannot
      // replace the main one.
      inMainGroup = Trim(line) == "[Desktop Entry]";
      continue;
    }
    size_t equals = line.find('=');
    if (!inMainGroup || equals == std::string_view::npos) continue;
    std::string_view key = Trim(line.substr(0, equals)), value = Trim(line.substr(equals + 1));
    if (key == "Exec") {
      entry.exec = Unescape(value);
      hasExec = true;
    } else if (key == "TryExec") {
      entry.tryExec = Unescape(value);
    } else if (key == "Icon") {
      entry.icon = Unescape(value);
    } else if (key == "Terminal") {
      entry.terminal = value == "true";
    } else if (key == "Hidden") {
      entry.hidden = value == "true";
    } else if (int fit = NameFit(key, locale); fit > nameFit) {
      entry.name = Unescape(value);
      nameFit = fit;
    }
  }
  if (!hasExec) return std::nullopt;
  return entry;
}

std::vector<std::string> ExecArguments(const DesktopEntry& entry, const std::string& file) {
  const std::string_view exec = entry.exec;
  std::vector<std::string> arguments;
  std::string word;
  // inWord tells an empty argument from none: a pair of quotes with nothing inside sets it and
  // yields an empty argument, while a run of spaces yields nothing.
  bool inWord = false, quoted = false, fileGiven = false;
  for (size_t i = 0; i < exec.size(); ++i) {
    char c = exec[i];
    if (c == '%' && i + 1 < exec.size() && exec[i + 1] != '%') {
      char code = exec[++i];
      std::vector<std::string> values = FieldValues(code, entry, file, fileGiven);
      // An opening quote has already set inWord, so a code inside quotes never counts as alone.
      // Neither does the one in --file=%f, whose value joins the word.
      bool alone = !inWord && (i + 1 == exec.size() || exec[i + 1] == ' ');
      if (alone) {
        // Alone, %i adds two arguments, and a code without values adds none, not even an empty
        // one.
        arguments.insert(arguments.end(), values.begin(), values.end());
      } else if (!values.empty()) {
        // With the file "/a b", the quoted argument "edit %f" becomes the single argument edit '/a
        // b'. The values go straight into the word and are not scanned again, so a % or a quote in
        // a file name stays literal.
        word += quoted ? ShellQuoted(Joined(values)) : Joined(values);
        inWord = true;
      }
    } else if (c == '%') {
      word += exec[++i];
      inWord = true;
    } else if (quoted) {
      // Before a character outside this set the backslash is ordinary text and stays in the word.
      if (c == '\\' && i + 1 < exec.size() && std::strchr("\"`$\\", exec[i + 1]))
        word += exec[++i];
      else if (c == '"')
        quoted = false;
      else
        word += c;
    } else if (c == ' ') {
      if (inWord) arguments.push_back(word);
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
  if (inWord) arguments.push_back(word);
  if (!fileGiven && !file.empty()) arguments.push_back(file);
  return arguments;
}

}  // namespace platform
