// Birthday files read as the program reads them, for the commands that
// work on a file's people: into a master list box of the platform core, the
// first file as the open command reads it and every further one as the add
// command does (one list, one sequence counter, the title of the last
// read), then every entry read back with its selection.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/birthday_file.h"
#include "state/person_selection.h"

namespace kavo::cli {

struct MasterEntry {
  std::string text;  // as the master list holds it (Shift-JIS)
  PersonSelection person;
};

struct MasterData {
  std::string title;  // the data title after the last read (Shift-JIS)
  std::vector<MasterEntry> entries;
};

// One file as the reader read it, for those who report on it: what they
// say comes from the bytes the entries came from.
struct FileRead {
  const std::string& path;  // native, as given
  uint32_t firstSequence;   // the number its first entry took, if any
  const BirthdayRead& read;
};

// Called after each file is read.
using AfterRead = std::function<void(const FileRead&)>;

// paths are native (UTF-8 on Linux).
MasterData ReadIntoMasterList(const std::vector<std::string>& paths, const AfterRead& afterRead = nullptr);

// Reads the files as ReadIntoMasterList does; cannotRead gets COMMAND's
// CannotReadLine for each file that could not be read at all.
MasterData ReadIntoMasterList(const std::vector<std::string>& paths, const char* command,
                              std::vector<std::string>& cannotRead);

// Whether the file at shiftJisPath reads as a birthday file at all.
bool BirthdayFileReadable(const std::string& shiftJisPath);

// The names of an encoding: for JSON ("utf-16le") and for people
// ("UTF-16LE").
struct EncodingNames {
  const char* code;
  const char* text;
};
EncodingNames NamesOf(TextEncoding encoding);

// "kavo-cli: COMMAND: cannot read PATH" and why, when the reader tells
// more than that the file could not be opened; the line ends in LF.
std::string CannotReadLine(const char* command, const FileRead& file);

// The name (Shift-JIS) as the lists show it: up to the TAB, without the
// space that follows every name word.
std::string EntryName(const std::string& entryText);

}  // namespace kavo::cli
