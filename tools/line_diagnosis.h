// Why the reader passed over a line of a birthday file, for the entries
// command: the same scan and line reading as the reader's, without making
// entries or moving the sequence counter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
  bool holdsLf = false;        // an LF inside: the file's lines end in LF alone
  bool lostFirstByte = false;  // the line before ended without CR LF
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

struct FileDiagnosis {
  bool readable = false;
  long long size = 0;         // the file's size in bytes
  long long unreadFrom = -1;  // the file's bytes from here on are not read; -1: all are
  bool endedByNul = false;    // why: a line end followed by a NUL byte (else the limit)
  std::vector<DiagnosedLine> lines;
};

// Reads the file at shiftJisPath again; firstSequence is the number that
// its first taken line was given.
FileDiagnosis DiagnoseBirthdayFile(const std::string& shiftJisPath, uint32_t firstSequence);

}  // namespace kavo::cli
