// kavo-cli rhythm BIRTH [DATE] [--json]: where a person stands in the three
// rhythms on a day, and when the next triple critical day comes.
#include <cstdio>
#include <string>
#include <vector>

#include "calc/rhythm.h"
#include "tools/cli_support.h"
#include "tools/commands.h"

namespace kavo::cli {
namespace {

struct TripleCritical {
  int32_t firstDay;
  bool pair;
};

TripleCritical NextTripleCritical(int32_t day, uint32_t elapsed) {
  uint16_t code = FindNextTripleCritical(elapsed);
  // A day that is the second of a pair reports no offset; the pair began
  // the day before.
  if (code == 0 && elapsed > 0 && FindNextTripleCritical(elapsed - 1) == kPairFlag) return {day - 1, true};
  if (code & kPairFlag) return {day + (code & ~kPairFlag), true};
  return {day + code, false};
}

struct RhythmReport {
  int32_t birth;
  int32_t day;
  uint32_t elapsed;
  uint16_t phases[kRhythmCount];
  TripleCritical next;
};

const char* const kJsonNames[kRhythmCount] = {"physical", "emotional", "intellectual"};
const char* const kJapaneseNames[kRhythmCount] = {"身体リズム", "感情リズム", "知性リズム"};
const char* const kJsonStates[] = {"high", "low", "critical"};
const char* const kJapaneseStates[] = {"高調期", "低調期", "要注意日"};

void PrintPlain(const RhythmReport& report) {
  std::printf("誕生日 %s  対象日 %s  経過日数 %u\n", FormatIsoDate(report.birth).c_str(),
              FormatIsoDate(report.day).c_str(), report.elapsed);
  for (int rhythm = 0; rhythm < kRhythmCount; ++rhythm) {
    RhythmState state = StateOf(report.phases[rhythm], static_cast<Rhythm>(rhythm));
    std::printf("%s (%2u日周期)  位相 %2u  %s\n", kJapaneseNames[rhythm], kRhythmPeriods[rhythm], report.phases[rhythm],
                kJapaneseStates[static_cast<int>(state)]);
  }
  std::printf("次のトリプルクリティカル日 %s%s\n", FormatIsoDate(report.next.firstDay).c_str(),
              report.next.pair ? "（翌日と2日続き）" : "");
}

void PrintJson(const RhythmReport& report) {
  std::printf("{\"birth\": \"%s\", \"date\": \"%s\", \"elapsed_days\": %u, \"phases\": {",
              FormatIsoDate(report.birth).c_str(), FormatIsoDate(report.day).c_str(), report.elapsed);
  for (int rhythm = 0; rhythm < kRhythmCount; ++rhythm) {
    RhythmState state = StateOf(report.phases[rhythm], static_cast<Rhythm>(rhythm));
    std::printf("%s\"%s\": {\"phase\": %u, \"period\": %u, \"state\": \"%s\"}", rhythm ? ", " : "", kJsonNames[rhythm],
                report.phases[rhythm], kRhythmPeriods[rhythm], kJsonStates[static_cast<int>(state)]);
  }
  std::printf("}, \"next_triple_critical\": {\"date\": \"%s\", \"kind\": \"%s\"}}\n",
              FormatIsoDate(report.next.firstDay).c_str(), report.next.pair ? "pair" : "single");
}

}  // namespace

int RunRhythmCommand(int argc, char** argv) {
  auto [json, dates] = ReadJsonAndDates("rhythm", argc, argv);
  if (dates.empty() || dates.size() > 2) throw UsageError("usage: kavo-cli rhythm BIRTH [DATE] [--json]");
  RhythmReport report{};
  report.birth = RequireIsoDate(dates[0], "birth date");
  report.day = dates.size() == 2 ? RequireIsoDate(dates[1], "date") : TodayDayNumber();
  if (report.day < report.birth) throw UsageError("rhythm: the date lies before the birth date");
  report.elapsed = static_cast<uint32_t>(report.day - report.birth);
  for (int rhythm = 0; rhythm < kRhythmCount; ++rhythm)
    report.phases[rhythm] = Phase(report.elapsed, static_cast<Rhythm>(rhythm));
  report.next = NextTripleCritical(report.day, report.elapsed);
  json ? PrintJson(report) : PrintPlain(report);
  return 0;
}

}  // namespace kavo::cli
