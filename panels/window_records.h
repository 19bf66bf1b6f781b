// The per-window records of a panel class, found by window handle: zero
// when the window is created, dropped when it is destroyed, so that a
// handle used again starts afresh.
#pragma once

#include <unordered_map>

#include "win16.h"

namespace kavo {

template <typename Record>
class WindowRecords {
 public:
  void Create(HWND hwnd) { records_[hwnd] = Record{}; }
  void Destroy(HWND hwnd) { records_.erase(hwnd); }
  // A window whose creation was not seen reads as a zero record.
  Record& Of(HWND hwnd) { return records_[hwnd]; }

 private:
  std::unordered_map<HWND, Record> records_;
};

}  // namespace kavo
