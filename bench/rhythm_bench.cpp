// What one chart needs of the rhythm arithmetic at every repaint: the
// window start, the elapsed days of cell 0, three phases and the next
// triple critical day.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "calc/calendar.h"
#include "calc/rhythm.h"

namespace {

void BM_ChartRhythmPerPerson(benchmark::State& state) {
  // Births spread over a century so that the table scan varies.
  std::vector<int32_t> births;
  for (int i = 0; i < 1024; ++i) births.push_back(kavo::MakeDayNumber(1930, 1, 1) + i * 37);
  const int32_t start = kavo::MonthWindowStart(2026, 12);
  size_t next = 0;
  for (auto _ : state) {
    uint32_t elapsed = static_cast<uint32_t>(start - births[next++ & 1023]);
    uint16_t p23 = kavo::Phase(elapsed, kavo::kPhysical);
    uint16_t p28 = kavo::Phase(elapsed, kavo::kEmotional);
    uint16_t p33 = kavo::Phase(elapsed, kavo::kIntellectual);
    uint16_t marker = kavo::FindNextTripleCritical(elapsed);
    benchmark::DoNotOptimize(p23 + p28 + p33 + marker);
  }
}
BENCHMARK(BM_ChartRhythmPerPerson);

}  // namespace
