// Reading a full birthday file of typical lines into the master list, as
// the open command does: empty the list, then read the file. The file is
// 32000 bytes of Shift-JIS, or the same text in UTF-8 or UTF-16, which the
// reader converts back to those 32000 bytes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "data/birthday_file.h"
#include "state/app_state.h"
#include "tests/support/unicode_text.h"
#include "win16.h"
#include "win16/native_text.h"

namespace {

// Measures LoadBirthdayFile with the same text in five encodings. Each run builds the bytes,
// writes them to a temporary file and creates a list box before the timed loop, so that only
// emptying the list and reading the file are measured. The sample lines mix separators, quotes,
// era years and missing fields to exercise different ways through the parser.
const char* const kLines[] = {
    "山田 太郎 1965/4/12 男\r\n",  "Ito Akiko,1988-02-29,female\r\n", "佐藤花子,S45-10-3,女性\r\n",
    "\"鈴木 一郎\" H8 3 15 M\r\n", "Takahashi Ken 1990 12 25\r\n",    "たなか みどり R2.4 1 F\r\n",
};

std::string FullShiftJisText() {
  std::string bytes = "TITLE=ベンチマーク\r\n";
  for (size_t i = 0;; ++i) {
    std::string line = kLines[i % std::size(kLines)];
    // Stops before a line that would pass the limit, so no entry is cut in half; the blanks added
    // below bring the text to exactly kDataLimit bytes.
    if (bytes.size() + line.size() > static_cast<size_t>(kavo::kDataLimit)) break;
    bytes += line;
  }
  bytes.resize(kavo::kDataLimit, ' ');
  return bytes;
}

std::string FileBytes(kavo::TextEncoding encoding) {
  std::string shiftJis = FullShiftJisText();
  std::string utf8 = platform::ShiftJisToUtf8(shiftJis);
  switch (encoding) {
    case kavo::TextEncoding::kShiftJis: return shiftJis;
    case kavo::TextEncoding::kUtf8: return utf8;
    case kavo::TextEncoding::kUtf8Bom: return kavo::testing::kUtf8Mark + utf8;
    // The last argument of Utf16Bytes selects the byte order, false for little and true for big
    // endian, and has to match the mark in front.
    case kavo::TextEncoding::kUtf16Le: return kavo::testing::kUtf16LeMark + kavo::testing::Utf16Bytes(utf8, false);
    case kavo::TextEncoding::kUtf16Be: return kavo::testing::kUtf16BeMark + kavo::testing::Utf16Bytes(utf8, true);
    case kavo::TextEncoding::kUtf32Le:
    case kavo::TextEncoding::kUtf32Be: break;  // not read
  }
  return {};
}

std::string WriteFile(const std::string& bytes) {
  char path[] = "/tmp/kavo-bench-XXXXXX";
  // mkstemp creates the file and writes its name over the X characters in path; the descriptor is
  // not needed, since the stream opens the file by name.
  close(mkstemp(path));
  // The temporary stream is destroyed at the end of this statement, so the bytes are written out
  // before the path is returned. The caller removes the file.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

void ReadFullFileIntoMasterList(benchmark::State& state, kavo::TextEncoding encoding) {
  const std::string bytes = FileBytes(encoding);
  const std::string path = WriteFile(bytes);
  HWND master = CreateWindow("LISTBOX", "NAMELIST_0", 0, 0, 0, 1, 1, 0, 200, 1, nullptr);
  for (auto _ : state) {
    // Without the reset the entries of earlier rounds would pile up, and the count reported after
    // the loop would not be that of one file.
    SendMessage(master, LB_RESETCONTENT, 0, 0);
    kavo::LoadBirthdayFile(master, path.c_str());
  }
  state.counters["entries"] = static_cast<double>(SendMessage(master, LB_GETCOUNT, 0, 0));
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
  DestroyWindow(master);
  std::remove(path.c_str());
}
BENCHMARK_CAPTURE(ReadFullFileIntoMasterList, ShiftJis, kavo::TextEncoding::kShiftJis)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadFullFileIntoMasterList, Utf8, kavo::TextEncoding::kUtf8)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadFullFileIntoMasterList, Utf8Bom, kavo::TextEncoding::kUtf8Bom)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadFullFileIntoMasterList, Utf16Le, kavo::TextEncoding::kUtf16Le)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadFullFileIntoMasterList, Utf16Be, kavo::TextEncoding::kUtf16Be)->Unit(benchmark::kMicrosecond);

}  // namespace
