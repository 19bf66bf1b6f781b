#include "data/birthday_file.h"

#include <algorithm>
#include <cstring>

#include "state/app_state.h"

namespace kavo {
namespace {

constexpr char kTitlePrefix[] = "TITLE=";
constexpr int kTitlePrefixLength = 6;
using DataTitleBuffer = decltype(AppState::DataTitle);
constexpr int kTitleBytes = sizeof(DataTitleBuffer) - 1;
// With two brackets and the terminator, the title buffer must hold at least 63 bytes.
constexpr int kTitlePathBytes = 60;

void SetBracketedPath(const char* path, DataTitleBuffer& dataTitle) {
  size_t length = strnlen(path, kTitlePathBytes);
  dataTitle[0] = '[';
  std::memcpy(dataTitle + 1, path, length);
  dataTitle[length + 1] = ']';
  dataTitle[length + 2] = '\0';
}

// Each further title line overwrites the one before, so the last one stands.
void TakeLine(HWND masterList, const char* line, DataTitleBuffer& dataTitle) {
  char entry[kEntrySize];
  if (ParseBirthdayLine(line, entry)) {
    // An entry the list cannot take is lost; reading goes on.
    SendMessage(masterList, LB_ADDSTRING, 0, FarPointer(entry));
  } else if (std::strncmp(line, kTitlePrefix, kTitlePrefixLength) == 0) {
    size_t length = strnlen(line + kTitlePrefixLength, kTitleBytes);
    std::memcpy(dataTitle, line + kTitlePrefixLength, length);
    dataTitle[length] = '\0';
  }
}

// _lread's count; an error reads nothing.
int CountRead(UINT result) { return result == static_cast<UINT>(HFILE_ERROR) ? 0 : result; }

// Reads a UTF-8 or UTF-16 file on after the count bytes in buffer, for
// three times 32000 bytes after its mark, and converts it into buffer.
// Gives the length of the text, -1 when there is no memory for the bytes.
int ConvertUnicodeFile(HFILE file, TextEncoding encoding, char* buffer, int count, ConversionNotes* notes) {
  // Three times, because a half-width katakana takes three bytes in UTF-8 but one in Shift-JIS.
  const int limit = MarkLength(encoding) + 3 * kDataLimit;
  BirthdayBuffer bytes(limit);
  if (!bytes.bytes()) return -1;
  // The copy is needed because buffer also receives the converted text.
  std::memcpy(bytes.bytes(), buffer, static_cast<size_t>(count));
  int total = count;
  // A first read below the limit has already met the end of the file.
  if (count == kDataLimit) total += CountRead(_lread(file, bytes.bytes() + count, static_cast<UINT>(limit - count)));
  const int length = ConvertToShiftJis(encoding, bytes.bytes(), total, buffer, kDataLimit, notes);
  // Clears what is left of the unconverted bytes, which would otherwise follow the text.
  std::memset(buffer + length, 0, static_cast<size_t>(kDataLimit - length));
  return length;
}

}  // namespace

// bytes_ is locked from memory_, so memory_ must be declared first in the class.
BirthdayBuffer::BirthdayBuffer(int size)
    : memory_(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<DWORD>(size))),
      bytes_(static_cast<char*>(GlobalLock(memory_))) {}

BirthdayBuffer::~BirthdayBuffer() {
  if (!memory_) return;
  GlobalUnlock(memory_);
  GlobalFree(memory_);
}

bool ReadBirthdayData(const char* path, char* buffer, BirthdayDataSource* source, bool notes) {
  HFILE file = _lopen(path, OF_READ | OF_SHARE_DENY_WRITE);
  if (file == HFILE_ERROR) return false;
  const int count = CountRead(_lread(file, buffer, kDataLimit));
  const TextEncoding encoding = DetectTextEncoding(buffer, count);
  if (source) *source = {encoding, count, -1, {}};
  int length = count;
  if (!IsReadableEncoding(encoding)) {
    std::memset(buffer, 0, static_cast<size_t>(count));
    length = -1;
  } else if (encoding != TextEncoding::kShiftJis) {
    length = ConvertUnicodeFile(file, encoding, buffer, count, source && notes ? &source->notes : nullptr);
  }
  // The size of the file as it was read, whatever its name holds by now.
  const LONG size = _llseek(file, 0, 2);
  _lclose(file);
  if (source) {
    source->textLength = std::max(length, 0);
    source->size = size;
  }
  return length >= 0;
}

void LoadBirthdayFile(HWND masterList, const char* path, BirthdayRead* read) {
  DataTitleBuffer& dataTitle = App().DataTitle;
  dataTitle[0] = '\0';
  std::optional<BirthdayRead> own;
  BirthdayRead& kept = read ? *read : own.emplace();
  kept.readable = kept.buffer.bytes() && ReadBirthdayData(path, kept.buffer.bytes(), &kept.source, read != nullptr);
  if (!kept.readable) return;
  SetBracketedPath(path, dataTitle);
  ScanBirthdayData(kept.buffer.bytes(), kept.source.encoding,
                   [&](const BirthdayDataLine& line) { TakeLine(masterList, line.text, dataTitle); });
}

}  // namespace kavo
