// The birthday file reader: reads the first 32000 bytes of a file, cuts
// them into lines and appends one person entry per accepted line to the
// master list, and sets the data title.
//
// A line ends at a CR or a NUL byte, and the byte right after that
// terminator is skipped unread (the LF of CR LF). A line keeps its first 127
// bytes. The data end at a terminator followed by a NUL byte, or at byte
// 32000; a line still open there is dropped. The reader reports nothing:
// its outcome is what the master list and the title hold.
#pragma once

#include <algorithm>

#include "data/birthday_line.h"
#include "win16.h"

namespace kavo {

inline constexpr int kDataLimit = 32000;

// Appends the accepted lines of the file at path (Shift-JIS) to
// masterList with LB_ADDSTRING; the list is never emptied here. The data
// title of the application state becomes empty when the file cannot be
// read, else "[" the path's first 60 bytes "]", replaced by the text of each
// title line, "TITLE=" and at most 64 bytes, in turn.
void LoadBirthdayFile(HWND masterList, const char* path);

// The reader's pieces, for those who look at a file line by line.

// 32001 zeroed bytes of global memory, locked while the object lives;
// bytes() is nullptr when no memory could be had.
class BirthdayBuffer {
 public:
  BirthdayBuffer();
  ~BirthdayBuffer();
  BirthdayBuffer(const BirthdayBuffer&) = delete;
  BirthdayBuffer& operator=(const BirthdayBuffer&) = delete;
  char* bytes() const { return bytes_; }

 private:
  HGLOBAL memory_;
  char* bytes_;
};

// Reads the first 32000 bytes of the file into buffer; what is not read
// stays zero. False when the file cannot be opened.
bool ReadBirthdayData(const char* path, char* buffer);

struct BirthdayDataLine {
  const char* text;  // NUL-terminated: the line's first 127 bytes
  int start;         // offset of the line's first byte
  int length;        // bytes before the terminator, dropped ones included
  int next;          // offset of the byte after the terminator
};

struct BirthdayDataEnd {
  int position;       // where the data end: a NUL after a terminator, or 32000
  int openLineStart;  // offset of a line dropped at byte 32000, or -1
};

// Hands every line of a BirthdayBuffer's data to visit, in order.
template <typename Visit>
BirthdayDataEnd ScanBirthdayData(const char* data, Visit&& visit) {
  char line[kLineBytes + 1];
  int length = 0;
  int start = 0;
  for (int j = 0; j < kDataLimit;) {
    const char b = data[j];
    if (b != '\r' && b != '\0') {
      if (length < kLineBytes) line[length] = b;
      ++length;
      ++j;
      continue;
    }
    line[std::min(length, kLineBytes)] = '\0';
    ++j;
    visit(BirthdayDataLine{line, start, length, j});
    length = 0;
    // Byte 32000 of the buffer is always zero, so j never runs past it.
    if (data[j] == '\0') return {j, -1};
    start = ++j;
  }
  return {kDataLimit, length > 0 ? start : -1};
}

}  // namespace kavo
