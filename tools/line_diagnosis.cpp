#include "tools/line_diagnosis.h"

#include <cstring>
#include <filesystem>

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
  return LineVerdict::kDayOutOfRange;
}

bool HasToken(const char* text) { return std::strspn(text, " ,-/\t\"") < std::strlen(text); }

LineVerdict Verdict(const char* text, const BirthdayLineReading& reading) {
  if (reading.dayNumber > 0) return LineVerdict::kTaken;
  if (std::strncmp(text, "TITLE=", 6) == 0) return LineVerdict::kTitle;
  if (!HasToken(text)) return LineVerdict::kEmpty;
  return DateVerdict(reading);
}

}  // namespace

FileDiagnosis DiagnoseBirthdayFile(const std::string& shiftJisPath, uint32_t firstSequence) {
  FileDiagnosis diagnosis;
  BirthdayBuffer buffer;
  if (!buffer.bytes() || !ReadBirthdayData(shiftJisPath.c_str(), buffer.bytes())) return diagnosis;
  diagnosis.readable = true;
  std::error_code error;
  auto size = std::filesystem::file_size(platform::NativePathOf(shiftJisPath), error);
  diagnosis.size = error ? 0 : static_cast<long long>(size);
  const long long bytesRead = std::min<long long>(diagnosis.size, kDataLimit);
  const char* data = buffer.bytes();
  uint32_t sequence = firstSequence;
  auto add = [&](LineVerdict verdict, const char* text, int start, int length, const BirthdayLineReading& reading) {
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
    line.notes.holdsLf = std::memchr(data + start, '\n', static_cast<size_t>(std::min(length, kDataLimit - start)));
    line.notes.lostFirstByte = start > 0 && data[start - 1] != '\n';
    if (verdict == LineVerdict::kTaken) line.sequence = sequence++;
    diagnosis.lines.push_back(line);
  };
  BirthdayDataEnd end = ScanBirthdayData(data, [&](const BirthdayDataLine& line) {
    // The zero bytes after a short file end the data as a last empty line
    // that is no line of the file.
    if (line.start >= bytesRead) return;
    BirthdayLineReading reading = ReadBirthdayLine(line.text);
    add(Verdict(line.text, reading), line.text, line.start, line.length, reading);
  });
  if (end.openLineStart >= 0) {
    std::string text(data + end.openLineStart,
                     static_cast<size_t>(std::min(kDataLimit - end.openLineStart, kLineBytes)));
    add(LineVerdict::kAfterLimit, text.c_str(), end.openLineStart, kDataLimit - end.openLineStart, {});
  }
  diagnosis.endedByNul = end.position < bytesRead;
  if (diagnosis.endedByNul || diagnosis.size > kDataLimit)
    diagnosis.unreadFrom = diagnosis.endedByNul ? end.position : kDataLimit;
  return diagnosis;
}

}  // namespace kavo::cli
