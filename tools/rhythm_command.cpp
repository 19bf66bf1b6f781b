// kavo-cli rhythm BIRTH [DATE] [--json]: where a person stands in the three
// rhythms on a day, and when the next triple critical day comes.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/cli_support.h"
#include "tools/commands.h"
#include "tools/rhythm_report.h"

namespace kavo::cli {
namespace {

// The phases are right-aligned to two places so that the three rows line up. On a triple critical
// day the last line gives the current date, or the day before when the day is the second of a
// pair.
void PrintPlain(const RhythmReport& report) {
  std::printf("誕生日 %s  対象日 %s  経過日数 %u\n", FormatIsoDate(report.birth).c_str(),
              FormatIsoDate(report.day).c_str(), report.elapsed);
  for (int rhythm = 0; rhythm < kRhythmCount; ++rhythm) {
    RhythmState state = StateOf(report.phases[rhythm], static_cast<Rhythm>(rhythm));
    std::printf("%s (%2u日周期)  位相 %2u  %s\n", kRhythmJapaneseNames[rhythm], kRhythmPeriods[rhythm],
                report.phases[rhythm], kStateJapaneseNames[static_cast<int>(state)]);
  }
  std::printf("次のトリプルクリティカル日 %s%s\n", FormatIsoDate(report.next.firstDay).c_str(),
              report.next.pair ? "（翌日と2日続き）" : "");
}

}  // namespace

int RunRhythmCommand(int argc, char** argv) {
  auto [json, dates] = ReadJsonAndDates("rhythm", argc, argv);
  if (dates.empty() || dates.size() > 2) throw UsageError("usage: kavo-cli rhythm BIRTH [DATE] [--json]");
  int32_t birth = RequireIsoDate(dates[0], "birth date");
  int32_t day = dates.size() == 2 ? RequireIsoDate(dates[1], "date") : TodayDayNumber();
  // Has to precede the report, which counts the elapsed days unsigned: a date one day before birth
  // would become 4294967295 days.
  if (day < birth) throw UsageError("rhythm: the date lies before the birth date");
  RhythmReport report = MakeRhythmReport(birth, day);
  // The braces are added here because the members come without them, which lets the today command
  // put its own members into the same object.
  if (json)
    std::printf("{%s}\n", RhythmJsonMembers(report).c_str());
  else
    PrintPlain(report);
  return 0;
}

}  // namespace kavo::cli
