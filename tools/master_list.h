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

// Called after each file is read, with its path in the Shift-JIS form the
// reader was given and the sequence number its first entry took, if any.
using AfterRead = std::function<void(const std::string& shiftJisPath, uint32_t firstSequence)>;

// paths are native (UTF-8 on Linux).
MasterData ReadIntoMasterList(const std::vector<std::string>& paths, const AfterRead& afterRead = nullptr);

// Reads the files as ReadIntoMasterList does; unreadable gets the native
// paths of those that could not be read at all.
MasterData ReadIntoMasterList(const std::vector<std::string>& paths, std::vector<std::string>& unreadable);

// Whether the reader can read the file at all; it says nothing itself.
bool BirthdayFileReadable(const std::string& shiftJisPath);

// The name (Shift-JIS) as the lists show it: up to the TAB, without the
// space that follows every name word.
std::string EntryName(const std::string& entryText);

}  // namespace kavo::cli
