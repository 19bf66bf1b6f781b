#include "tools/line_diagnosis.h"

#include <cstring>

#include "calc/calendar.h"
#include "data/birthday_file.h"
#include "win16.h"

namespace kavo::cli {
namespace {

// The probes follow the calendar's own rules: a year that gives no 1
// January is out of range, a month that gives no 1st, and else the day.
LineVerdict DateVerdict(const BirthdayLineReading& reading) {
  if (reading.year == 0 && reading.month == 0) return LineVerdict::kNoDate;
  if (reading.year == 0) return LineVerdict::kNoYear;
  if (reading.month == 0) return LineVerdict::kNoMonth;
  if (reading.day == 0) return LineVerdict::kNoDay;
  if (MakeDayNumber(reading.year, 1, 1) == 0) return LineVerdict::kYearOutOfRange;
  if (MakeDayNumber(reading.year, reading.month, 1) == 0) return LineVerdict::kMonthOutOfRange;
  // Only the day is left to blame: 30 February 1963 has a valid year and a valid month.
  return LineVerdict::kDayOutOfRange;
}

// True if some character is not a separator; a line such as ", -" counts as empty.
bool HasToken(const char* text) { return std::strspn(text, " ,-/\t\"") < std::strlen(text); }

LineVerdict Verdict(const char* text, const BirthdayLineReading& reading) {
  // Tested first, so a usable date decides even for a line that begins with TITLE=.
  if (reading.dayNumber > 0) return LineVerdict::kTaken;
  if (std::strncmp(text, "TITLE=", 6) == 0) return LineVerdict::kTitle;
  if (!HasToken(text)) return LineVerdict::kEmpty;
  return DateVerdict(reading);
}

}  // namespace

FileDiagnosis DiagnoseBirthdayRead(const BirthdayRead& read, uint32_t firstSequence) {
  FileDiagnosis diagnosis;
  const BirthdayDataSource& source = read.source;
  diagnosis.encoding = source.encoding;
  diagnosis.size = source.size;
  if (!read.readable) return diagnosis;
  diagnosis.readable = true;
  const char* data = read.buffer.bytes();
  const std::vector<TextReplacement>& replacements = source.notes.replacements;
  size_t nextReplacement = 0;
  uint32_t sequence = firstSequence;
  // A line takes the marks that lie before the byte after its terminator.
  auto add = [&](LineVerdict verdict, const char* text, int length, int next, bool lostFirstByte,
                 const BirthdayLineReading& reading) {
    DiagnosedLine line{static_cast<int>(diagnosis.lines.size()) + 1,
                       verdict,
                       {},
                       text,
                       length,
                       reading.year,
                       reading.month,
                       reading.day,
                       0};
    line.notes.cut = length > kLineBytes;
    line.notes.lostFirstByte = lostFirstByte;
    if (verdict == LineVerdict::kTaken) line.sequence = sequence++;
    for (; nextReplacement < replacements.size() && replacements[nextReplacement].position < next; ++nextReplacement)
      diagnosis.replaced.push_back(
          {line.number, replacements[nextReplacement].what, replacements[nextReplacement].code});
    diagnosis.lines.push_back(line);
  };
  BirthdayDataEnd end = ScanBirthdayData(data, source.encoding, [&](const BirthdayDataLine& line) {
    // The zero bytes after a short text end the data as a last empty line
    // that is no line of the file.
    if (line.start >= source.textLength) return;
    BirthdayLineReading reading = ReadBirthdayLine(line.text);
    add(Verdict(line.text, reading), line.text, line.length, line.next, line.lostFirstByte, reading);
  });
  if (end.openLineStart >= 0) {
    std::string text(data + end.openLineStart,
                     static_cast<size_t>(std::min(kDataLimit - end.openLineStart, kLineBytes)));
    add(LineVerdict::kAfterLimit, text.c_str(), kDataLimit - end.openLineStart, kDataLimit, end.openLineLostFirstByte,
        {});
  }
  diagnosis.endedByNul = end.position < source.textLength;
  const long long readUpTo = source.FileOffsetOf(diagnosis.endedByNul ? end.position : source.textLength);
  // A size past what the reader can tell is more than it read.
  if (readUpTo < diagnosis.size || diagnosis.size < 0) diagnosis.unreadFrom = readUpTo;
  return diagnosis;
}

}  // namespace kavo::cli
