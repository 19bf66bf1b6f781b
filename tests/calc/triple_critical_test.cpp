// Triple critical days: the table is checked against a brute-force search of
// one 21252-day cycle for the zero crossings, and FindNextTripleCritical
// against a forward scan of the days that search finds.
#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/rhythm.h"
#include "tests/support/row_name.h"

namespace kavo {
namespace {

// Times are counted in half days, h = 2 t. A rhythm of period P crosses zero
// at phases 0 and P / 2, that is exactly when h is a multiple of P.
bool CrossesAt(int64_t halfDay, int rhythm) { return halfDay % kRhythmPeriods[rhythm] == 0; }

// Shift negative times by whole cycles; 2 * 21252 is a multiple of every P.
int64_t Wrap(int64_t halfDay) { return halfDay + 4 * int64_t{kTripleCycle}; }

// Every rhythm crosses within half a day of day d.
bool IsSingleDay(int64_t d) {
  for (int rhythm = 0; rhythm < kRhythmCount; ++rhythm) {
    const int64_t h = Wrap(2 * d);
    if (!CrossesAt(h - 1, rhythm) && !CrossesAt(h, rhythm) && !CrossesAt(h + 1, rhythm)) {
      return false;
    }
  }
  return true;
}

// Days d - 1 and d: one rhythm crosses at d - 1, one at d - 0.5, one at d,
// and neither day is a single day.
bool IsPairSecondDay(int64_t d) {
  if (IsSingleDay(d - 1) || IsSingleDay(d)) return false;
  const int64_t h = Wrap(2 * d);
  const std::array<int64_t, 3> times = {h - 2, h - 1, h};
  std::array<int, 3> order = {0, 1, 2};
  do {
    if (CrossesAt(times[0], order[0]) && CrossesAt(times[1], order[1]) && CrossesAt(times[2], order[2])) {
      return true;
    }
  } while (std::next_permutation(order.begin(), order.end()));
  return false;
}

enum class Kind { kNone, kSingle, kPair };

Kind KindOf(int64_t d) {
  if (IsSingleDay(d)) return Kind::kSingle;
  return IsPairSecondDay(d) ? Kind::kPair : Kind::kNone;
}

// The kind of every day of one cycle, by elapsed days.
const std::vector<Kind>& CycleKinds() {
  static const std::vector<Kind> kinds = [] {
    std::vector<Kind> result(kTripleCycle);
    for (uint32_t d = 0; d < kTripleCycle; ++d) result[d] = KindOf(d);
    return result;
  }();
  return kinds;
}

bool IsPairIndex(int index) { return (index >= 5 && index <= 8) || (index >= 18 && index <= 21); }

TEST(TripleCriticalTableTest, ListsExactlyTheEventsOfOneCycle) {
  std::vector<uint32_t> found;
  std::vector<Kind> foundKinds;
  for (uint32_t d = 0; d < kTripleCycle; ++d) {
    if (CycleKinds()[d] == Kind::kNone) continue;
    found.push_back(d);
    foundKinds.push_back(CycleKinds()[d]);
  }
  ASSERT_EQ(found.size(), static_cast<size_t>(kTripleCriticalCount - 1));
  for (int i = 0; i + 1 < kTripleCriticalCount; ++i) {
    EXPECT_EQ(TripleCriticalTable[i], found[i]) << "entry " << i;
    EXPECT_EQ(foundKinds[i], IsPairIndex(i) ? Kind::kPair : Kind::kSingle) << "entry " << i;
  }
  // The closing entry is day 0 of the next cycle.
  EXPECT_EQ(TripleCriticalTable[kTripleCriticalCount - 1], kTripleCycle);
}

// Where each rhythm crosses relative to an entry, in half days.
std::array<int, kRhythmCount> CrossingOffsets(int64_t d) {
  std::array<int, kRhythmCount> offsets{};
  for (int rhythm = 0; rhythm < kRhythmCount; ++rhythm) {
    offsets[rhythm] = 99;
    for (int k = -2; k <= 1; ++k) {
      if (CrossesAt(Wrap(2 * d + k), rhythm)) offsets[rhythm] = k;
    }
  }
  return offsets;
}

TEST(TripleCriticalTableTest, EntriesHaveTheirDocumentedCrossings) {
  // Physical, emotional, intellectual, in half days before (-) or after the entry.
  // clang-format off
  const std::array<int, kRhythmCount> expected[kTripleCriticalCount] = {
      {0, 0, 0},   {0, 0, -1},   {-1, 0, 1},  {-1, 0, 0},  {-1, 0, -1}, {-1, 0, -2},
      {0, -2, -1}, {-2, 0, -1},  {-1, -2, 0}, {1, 0, 1},   {1, 0, 0},   {1, 0, -1},
      {0, 0, 1},   {0, 0, 0},    {0, 0, -1},  {-1, 0, 1},  {-1, 0, 0},  {-1, 0, -1},
      {-1, 0, -2}, {0, -2, -1},  {-2, 0, -1}, {-1, -2, 0}, {1, 0, 1},   {1, 0, 0},
      {1, 0, -1},  {0, 0, 1},    {0, 0, 0},
  };
  // clang-format on
  for (int i = 0; i < kTripleCriticalCount; ++i) {
    EXPECT_EQ(CrossingOffsets(TripleCriticalTable[i]), expected[i]) << "entry " << i;
  }
}

TEST(TripleCriticalTableTest, NearMissIsNoEvent) {
  // Intellectual crosses on 1287, physical and emotional on 1288: close, but
  // neither a single day nor a pair.
  EXPECT_EQ(CrossingOffsets(1288), (std::array<int, 3>{0, 0, -2}));
  EXPECT_EQ(KindOf(1287), Kind::kNone);
  EXPECT_EQ(KindOf(1288), Kind::kNone);
}

TEST(TripleCriticalTableTest, PairsFollowExactlyTheTwoRanges) {
  for (uint32_t b = 0; b < kTripleCycle; ++b) {
    int index = 0;
    while (TripleCriticalTable[index] < b) ++index;
    const bool inRange = (b > 3416 && b <= 6567) || (b > 14042 && b <= 17193);
    ASSERT_EQ(IsPairIndex(index), inRange) << b;
  }
}

struct NextCase {
  const char* name;
  uint32_t elapsedDays;
  uint16_t code;
};
void PrintTo(const NextCase& c, std::ostream* os) { *os << c.name; }

class FindNextTripleCriticalTest : public testing::TestWithParam<NextCase> {};

TEST_P(FindNextTripleCriticalTest, GivesCode) {
  EXPECT_EQ(FindNextTripleCritical(GetParam().elapsedDays), GetParam().code);
}

const NextCase kNextCases[] = {
    {"BirthDay", 0, 0},
    {"DayAfterBirth", 1, 643},
    {"OnSingleDay", 644, 0},
    {"OnLastSingleBeforePairs", 3416, 0},
    {"PairAhead", 3417, kPairFlag + 642},
    {"PairStartsToday", 4059, kPairFlag},
    {"OnPairSecondDay", 4060, 0},
    {"OnLastPairOfRun", 6567, 0},
    {"SingleAfterPairRun", 6568, 642},
    {"PairAheadInSecondRun", 14043, kPairFlag + 642},
    {"SingleAfterSecondPairRun", 17194, 642},
    {"LastDayOfCycle", 21251, 1},
    {"NextCycleStart", 21252, 0},
    {"PairStartsTodayNextCycle", 21252 + 4059, kPairFlag},
    {"LargestElapsedDays", 0xFFFFFFFFu, 277},
};

INSTANTIATE_TEST_SUITE_P(Days, FindNextTripleCriticalTest, testing::ValuesIn(kNextCases), kavo::test::RowName());

// What the chart needs, found by walking forward day by day.
uint16_t ScanForward(uint32_t elapsedDays) {
  const uint32_t b = elapsedDays % kTripleCycle;
  for (uint32_t k = 0;; ++k) {
    const Kind kind = CycleKinds()[(b + k) % kTripleCycle];
    if (kind == Kind::kSingle || (kind == Kind::kPair && k == 0)) return static_cast<uint16_t>(k);
    if (kind == Kind::kPair) return static_cast<uint16_t>(kPairFlag + k - 1);
  }
}

TEST(FindNextTripleCriticalTest, AgreesWithForwardScan) {
  std::vector<uint32_t> days;
  for (uint32_t e = 0; e <= 2 * kTripleCycle; ++e) days.push_back(e);
  for (uint32_t e = 0xFFFFFFFFu - 3 * kTripleCycle; e != 0; ++e) days.push_back(e);
  for (uint32_t e : days) {
    const uint16_t code = FindNextTripleCritical(e);
    ASSERT_EQ(code, ScanForward(e)) << "E = " << e;
    ASSERT_LT(code & 0x7FFF, 1749) << "E = " << e;
  }
}

}  // namespace
}  // namespace kavo
