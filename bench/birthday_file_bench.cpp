// Reading a full 32000-byte birthday file of typical lines into the master
// list, as the open command does: empty the list, then read the file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "data/birthday_file.h"
#include "state/app_state.h"
#include "win16.h"

namespace {

const char* const kLines[] = {
    "山田 太郎 1965/4/12 男\r\n",  "Ito Akiko,1988-02-29,female\r\n", "佐藤花子,S45-10-3,女性\r\n",
    "\"鈴木 一郎\" H8 3 15 M\r\n", "Takahashi Ken 1990 12 25\r\n",    "たなか みどり R2.4 1 F\r\n",
};

std::string WriteFullFile() {
  std::string bytes = "TITLE=ベンチマーク\r\n";
  for (size_t i = 0;; ++i) {
    std::string line = kLines[i % std::size(kLines)];
    if (bytes.size() + line.size() > static_cast<size_t>(kavo::kDataLimit)) break;
    bytes += line;
  }
  bytes.resize(kavo::kDataLimit, ' ');
  char path[] = "/tmp/kavo-bench-XXXXXX";
  close(mkstemp(path));
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

void ReadFullFileIntoMasterList(benchmark::State& state) {
  const std::string path = WriteFullFile();
  HWND master = CreateWindow("LISTBOX", "NAMELIST_0", 0, 0, 0, 1, 1, 0, 200, 1, nullptr);
  for (auto _ : state) {
    SendMessage(master, LB_RESETCONTENT, 0, 0);
    kavo::LoadBirthdayFile(master, path.c_str());
  }
  state.counters["entries"] = static_cast<double>(SendMessage(master, LB_GETCOUNT, 0, 0));
  DestroyWindow(master);
  std::remove(path.c_str());
}
BENCHMARK(ReadFullFileIntoMasterList)->Unit(benchmark::kMicrosecond);

}  // namespace
