/*
 * Loads birthday files one after another into a list box of the platform core and copies its
 * entries out before destroying it. The list and the sequence counter carry over from file to
 * file, so the order of the paths matters. The remaining functions put encodings, read failures
 * and entry names into words for the commands.
 */
#include "tools/master_list.h"

#include "data/birthday_file.h"
#include "data/person_lists.h"
#include "state/app_state.h"
#include "tools/terminal_text.h"
#include "win16.h"

namespace kavo::cli {

MasterData ReadIntoMasterList(const std::vector<std::string>& paths, const AfterRead& afterRead) {
  MasterData data;
  HWND master = CreateWindow("LISTBOX", "NAMELIST_0", 0, 0, 0, 1, 1, 0, 200, 0, nullptr);
  for (const std::string& path : paths) {
    std::string shiftJis = platform::AdoptNativePath(path);
    // Must be asked before the load, which uses up numbers.
    uint32_t first = NextSequenceNumber();
    BirthdayRead read;
    LoadBirthdayFile(master, shiftJis.c_str(), &read);
    // The read lives for this pass only, and FileRead merely refers to it; a callback has to copy
    // what it wants to keep.
    if (afterRead) afterRead({path, first, read});
  }
  data.title = App().DataTitle;
  char text[kEntryTextBuffer];
  // The first index past the last entry gives LB_ERR, so an empty list yields no entries.
  for (WPARAM i = 0; SendMessage(master, LB_GETTEXT, i, FarPointer(text)) != LB_ERR; ++i) {
    // ReadSelection is given only the list box, so the entry has to be selected first.
    SendMessage(master, LB_SETCURSEL, i, 0);
    data.entries.push_back({text, ReadSelection(master)});
  }
  DestroyWindow(master);
  return data;
}

// Lines are appended to cannotRead; what it already holds stays.
MasterData ReadIntoMasterList(const std::vector<std::string>& paths, const char* command,
                              std::vector<std::string>& cannotRead) {
  return ReadIntoMasterList(paths, [&](const FileRead& file) {
    if (!file.read.readable) cannotRead.push_back(CannotReadLine(command, file));
  });
}

bool BirthdayFileReadable(const std::string& shiftJisPath) {
  BirthdayBuffer buffer;
  // The buffer may have no memory, which counts as not readable.
  return buffer.bytes() && ReadBirthdayData(shiftJisPath.c_str(), buffer.bytes(), nullptr, false);
}

EncodingNames NamesOf(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kShiftJis: return {"shift_jis", "Shift-JIS"};
    case TextEncoding::kUtf8: return {"utf-8", "UTF-8"};
    case TextEncoding::kUtf8Bom: return {"utf-8-bom", "UTF-8 (BOM)"};
    case TextEncoding::kUtf16Le: return {"utf-16le", "UTF-16LE"};
    case TextEncoding::kUtf16Be: return {"utf-16be", "UTF-16BE"};
    case TextEncoding::kUtf32Le: return {"utf-32le", "UTF-32LE"};
    case TextEncoding::kUtf32Be: return {"utf-32be", "UTF-32BE"};
  }
  // Reached only by a value outside the enumeration; the names are then empty, not null.
  return {"", ""};
}

std::string CannotReadLine(const char* command, const FileRead& file) {
  std::string line = std::string("kavo-cli: ") + command + ": cannot read " + VisibleText(file.path);
  const TextEncoding encoding = file.read.source.encoding;
  if (!IsReadableEncoding(encoding))
    line += std::string(": ") + NamesOf(encoding).text + " is not an encoding of birthday files";
  return line + "\n";
}

// Without a TAB the whole text is the name. Only one space is dropped: "A B " becomes "A B".
// Comparing bytes is enough, since neither TAB nor space occurs inside a Shift-JIS double-byte
// character.
std::string EntryName(const std::string& entryText) {
  std::string name = entryText.substr(0, entryText.find('\t'));
  if (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

}  // namespace kavo::cli
