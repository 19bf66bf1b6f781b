#include "data/birthday_file.h"

#include <cstring>

#include "state/app_state.h"

namespace kavo {
namespace {

constexpr char kTitlePrefix[] = "TITLE=";
constexpr int kTitlePrefixLength = 6;
using DataTitleBuffer = decltype(AppState::DataTitle);
constexpr int kTitleBytes = sizeof(DataTitleBuffer) - 1;
constexpr int kTitlePathBytes = 60;

void SetBracketedPath(const char* path, DataTitleBuffer& dataTitle) {
  size_t length = strnlen(path, kTitlePathBytes);
  dataTitle[0] = '[';
  std::memcpy(dataTitle + 1, path, length);
  dataTitle[length + 1] = ']';
  dataTitle[length + 2] = '\0';
}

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

}  // namespace

BirthdayBuffer::BirthdayBuffer()
    : memory_(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kDataLimit + 1)),
      bytes_(static_cast<char*>(GlobalLock(memory_))) {}

BirthdayBuffer::~BirthdayBuffer() {
  if (!memory_) return;
  GlobalUnlock(memory_);
  GlobalFree(memory_);
}

bool ReadBirthdayData(const char* path, char* buffer) {
  HFILE file = _lopen(path, OF_READ | OF_SHARE_DENY_WRITE);
  if (file == HFILE_ERROR) return false;
  // The count is not needed: what was not read stays zero.
  _lread(file, buffer, kDataLimit);
  _lclose(file);
  return true;
}

void LoadBirthdayFile(HWND masterList, const char* path) {
  DataTitleBuffer& dataTitle = App().DataTitle;
  dataTitle[0] = '\0';
  BirthdayBuffer buffer;
  if (!buffer.bytes() || !ReadBirthdayData(path, buffer.bytes())) return;
  SetBracketedPath(path, dataTitle);
  ScanBirthdayData(buffer.bytes(), [&](const BirthdayDataLine& line) { TakeLine(masterList, line.text, dataTitle); });
}

}  // namespace kavo
