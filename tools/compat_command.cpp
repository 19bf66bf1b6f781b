// kavo-cli compat BIRTH1 BIRTH2 [--json]: the three compatibility
// percentages of two people, as the compatibility panel shows them.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/rhythm.h"
#include "tools/cli_support.h"
#include "tools/commands.h"

namespace kavo::cli {

// The result depends only on the number of days between the births, so swapping the two dates
// changes nothing.
int RunCompatCommand(int argc, char** argv) {
  auto [json, dates] = ReadJsonAndDates("compat", argc, argv);
  // Must come before dates[0] and dates[1] are used.
  if (dates.size() != 2) throw UsageError("usage: kavo-cli compat BIRTH1 BIRTH2 [--json]");
  int32_t first = RequireIsoDate(dates[0], "first birth date");
  int32_t second = RequireIsoDate(dates[1], "second birth date");
  // Accepted dates lie at most about three million days apart, so the subtraction cannot overflow.
  // Below, the distance is reduced to its remainder within each rhythm's period: 100 days under a
  // period of 30 would leave 10.
  uint32_t distance = static_cast<uint32_t>(std::abs(first - second));
  int percents[kRhythmCount];
  for (int rhythm = 0; rhythm < kRhythmCount; ++rhythm)
    percents[rhythm] =
        CompatibilityPercent(static_cast<Rhythm>(rhythm), static_cast<uint16_t>(distance % kRhythmPeriods[rhythm]));
  // Both formats take indexes 0, 1 and 2 as physical, emotional and intellectual, so the order of
  // Rhythm must agree.
  if (json)
    std::printf("{\"physical\": %d, \"emotional\": %d, \"intellectual\": %d}\n", percents[0], percents[1], percents[2]);
  else
    std::printf("相性率  身体 %d%%  感情 %d%%  知性 %d%%\n", percents[0], percents[1], percents[2]);
  return 0;
}

}  // namespace kavo::cli
