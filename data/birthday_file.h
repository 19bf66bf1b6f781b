// The birthday file reader: reads a file as Shift-JIS text of at most 32000
// bytes, cuts it into lines and appends one person entry per accepted line
// to the master list, and sets the data title.
//
// A Shift-JIS file gives its first 32000 bytes. A UTF-8 or UTF-16 file
// (text_encoding.h tells them from the first 32000 bytes) is read on for
// three times 32000 bytes after its mark, as many as 32000 bytes of
// Shift-JIS can need, and converted; the text is cut at 32000 bytes. A
// UTF-32 file is not read at all, as a file that cannot be opened.
//
// A line ends at a CR, a NUL or an LF byte. After an LF nothing is skipped.
// In a Shift-JIS file the byte right after a CR or a NUL is skipped unread,
// whatever it is: that is the file format's CR LF, and a file of CR alone
// loses the first byte of each line after the first. A converted file
// follows the line ends of the editor that wrote it: the byte after a CR or
// a NUL is skipped only when it is the LF of CR LF, for the skip comes after
// the conversion, and a skipped byte there could be the first half of a
// double-byte character (山 would become R). A line keeps its first 127
// bytes. The data end at a CR or NUL followed by a NUL byte, or at byte
// 32000; a line still open there is dropped. The reader reports nothing: its
// outcome is what the master list and the title hold.
#pragma once

#include <algorithm>
#include <optional>

#include "data/birthday_line.h"
#include "data/text_encoding.h"
#include "win16.h"

namespace kavo {

inline constexpr int kDataLimit = 32000;

// The reader's pieces, for those who look at a file line by line.

// Zeroed bytes of global memory, 32001 unless told, locked while the
// object lives; bytes() is nullptr when no memory could be had.
class BirthdayBuffer {
 public:
  explicit BirthdayBuffer(int size = kDataLimit + 1);
  ~BirthdayBuffer();
  BirthdayBuffer(const BirthdayBuffer&) = delete;
  BirthdayBuffer& operator=(const BirthdayBuffer&) = delete;
  char* bytes() const { return bytes_; }

 private:
  HGLOBAL memory_;
  char* bytes_;
};

// What a read found out about the file besides its text.
struct BirthdayDataSource {
  TextEncoding encoding = TextEncoding::kShiftJis;
  int textLength = 0;     // bytes of text in the buffer
  long long size = -1;    // of the file that was read; -1: not known
  ConversionNotes notes;  // of a converted file
  // The offset in the file of the bytes that gave the text's byte at
  // position (textLength: after the last bytes that became text).
  int FileOffsetOf(int position) const {
    return notes.sourceOffsets.empty() ? position : notes.sourceOffsets[static_cast<size_t>(position)];
  }
};

// Reads the file into a BirthdayBuffer's bytes as Shift-JIS text, at most
// 32000 bytes; what the text does not fill stays zero. False when the file
// cannot be opened, is UTF-32, or is UTF-8 or UTF-16 and finds no memory to
// be read into. source, when given, learns what the read found (the
// encoding of a UTF-32 file too), and the conversion notes unless told not:
// they take as long again as the conversion.
bool ReadBirthdayData(const char* path, char* buffer, BirthdayDataSource* source = nullptr, bool notes = true);

// One read of a file: the text the reader took its lines from, kept for
// those who report on them, so that what they say comes from the same
// bytes as the entries.
struct BirthdayRead {
  BirthdayBuffer buffer;
  BirthdayDataSource source;
  bool readable = false;
};

// Appends the accepted lines of the file at path (Shift-JIS) to
// masterList with LB_ADDSTRING; the list is never emptied here. The data
// title of the application state becomes empty when the file cannot be
// read, else "[" the path's first 60 bytes "]", replaced by the text of each
// title line, "TITLE=" and at most 64 bytes, in turn. read, when given,
// keeps the read, conversion notes included.
void LoadBirthdayFile(HWND masterList, const char* path, BirthdayRead* read = nullptr);

struct BirthdayDataLine {
  const char* text;    // NUL-terminated: the line's first 127 bytes
  int start;           // offset of the line's first byte
  int length;          // bytes before the terminator, dropped ones included
  int next;            // offset of the byte after the terminator
  bool lostFirstByte;  // the byte before start, no LF, was skipped unread
};

struct BirthdayDataEnd {
  int position;       // where the data end: a NUL after a terminator, or 32000
  int openLineStart;  // offset of a line dropped at byte 32000, or -1
  bool openLineLostFirstByte = false;
};

// Hands every line of a BirthdayBuffer's data, text in the encoding, to
// visit, in order.
template <typename Visit>
BirthdayDataEnd ScanBirthdayData(const char* data, TextEncoding encoding, Visit&& visit) {
  const bool converted = encoding != TextEncoding::kShiftJis;
  char line[kLineBytes + 1];
  int length = 0;
  int start = 0;
  bool lostFirstByte = false;
  for (int j = 0; j < kDataLimit;) {
    const char b = data[j];
    if (b != '\r' && b != '\0' && b != '\n') {
      if (length < kLineBytes) line[length] = b;
      ++length;
      ++j;
      continue;
    }
    line[std::min(length, kLineBytes)] = '\0';
    ++j;
    visit(BirthdayDataLine{line, start, length, j, lostFirstByte});
    length = 0;
    lostFirstByte = false;
    if (b == '\n') {
      start = j;
      continue;
    }
    // Byte 32000 of the buffer is always zero, so j never runs past it.
    if (data[j] == '\0') return {j, -1};
    if (!converted || data[j] == '\n') {
      lostFirstByte = data[j] != '\n';
      ++j;
    }
    start = j;
  }
  if (length == 0) return {kDataLimit, -1};
  return {kDataLimit, start, lostFirstByte};
}

}  // namespace kavo
