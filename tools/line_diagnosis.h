// Why the reader passed over a line of a birthday file, for the entries
// command: the reader's own read, looked at again with the same scan and
// line reading, without making entries or moving the sequence counter; and
// which encoding the file was read in, and which of its characters became
// 〓.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/birthday_file.h"
#include "data/text_encoding.h"

namespace kavo::cli {

enum class LineVerdict {
  kTaken,
  kEmpty,
  kTitle,
  kNoDate,
  kNoYear,
  kNoMonth,
  kNoDay,
  kYearOutOfRange,
  kMonthOutOfRange,
  kDayOutOfRange,
  kAfterLimit,  // not closed within the first 32000 bytes
};

struct LineNotes {
  bool cut = false;            // longer than 127 bytes
  bool lostFirstByte = false;  // the line before ended in CR or NUL without LF
};

struct DiagnosedLine {
  int number;  // from 1, counting the lines as the reader cuts them
  LineVerdict verdict;
  LineNotes notes;
  std::string text;  // the bytes the reader saw, at most 127 (Shift-JIS)
  int length;        // the line's bytes before its terminator
  uint16_t year, month, day;
  uint32_t sequence;  // for a taken line: the number it was given
};

// A character of the file that the text holds as 〓.
struct ReplacedCharacter {
  int line;  // the number of the line it stands in
  Replaced what;
  uint32_t code;
};

struct FileDiagnosis {
  bool readable = false;
  // Also that of a UTF-32 file, which is not read.
  TextEncoding encoding = TextEncoding::kShiftJis;
  long long size = -1;        // the file's size in bytes; -1: not known
  long long unreadFrom = -1;  // the file's bytes from here on are not read; -1: all are
  bool endedByNul = false;    // why: a line end followed by a NUL byte (else the limit)
  std::vector<DiagnosedLine> lines;
  std::vector<ReplacedCharacter> replaced;  // of the lines read, in order
};

// What the reader made of the read; firstSequence is the number that its
// first taken line was given.
FileDiagnosis DiagnoseBirthdayRead(const BirthdayRead& read, uint32_t firstSequence);

}  // namespace kavo::cli
