/*
 * Builds the report on one person and one day, and its JSON form. The elapsed days give the three
 * phases and the search for the next triple critical day, whose packed result is turned into a
 * date and a pair mark. The other functions read only the finished report.
 */
#include "tools/rhythm_report.h"

#include <cstdio>

#include "tools/cli_support.h"

namespace kavo::cli {
namespace {

const char* const kJsonNames[kRhythmCount] = {"physical", "emotional", "intellectual"};
// Indexed by the number of the RhythmState, so the order must follow that enumeration, as must
// kStateJapaneseNames.
const char* const kJsonStates[] = {"high", "low", "critical"};

// The code is an offset in days with kPairFlag set for a pair: kPairFlag | 5 means five and six
// days ahead. A plain 0 is ambiguous, so the day before is asked as well; if that starts a pair,
// day is its second half. The test elapsed > 0 keeps the unsigned subtraction from wrapping on the
// day of birth.
TripleCritical NextTripleCritical(int32_t day, uint32_t elapsed) {
  uint16_t code = FindNextTripleCritical(elapsed);
  // A day that is the second of a pair reports no offset; the pair began
  // the day before.
  if (code == 0 && elapsed > 0 && FindNextTripleCritical(elapsed - 1) == kPairFlag) return {day - 1, true};
  if (code & kPairFlag) return {day + (code & ~kPairFlag), true};
  return {day + code, false};
}

}  // namespace

const char* const kRhythmJapaneseNames[kRhythmCount] = {"身体リズム", "感情リズム", "知性リズム"};
const char* const kStateJapaneseNames[3] = {"高調期", "低調期", "要注意日"};

RhythmReport MakeRhythmReport(int32_t birth, int32_t day) {
  RhythmReport report{};
  report.birth = birth;
  report.day = day;
  report.elapsed = static_cast<uint32_t>(day - birth);
  for (int rhythm = 0; rhythm < kRhythmCount; ++rhythm)
    report.phases[rhythm] = Phase(report.elapsed, static_cast<Rhythm>(rhythm));
  report.next = NextTripleCritical(day, report.elapsed);
  return report;
}

// The second day of a pair is recognised because its report has firstDay set to the day before.
bool IsTripleCriticalDay(const RhythmReport& report) {
  return report.next.firstDay == report.day || (report.next.pair && report.next.firstDay + 1 == report.day);
}

std::string RhythmJsonMembers(const RhythmReport& report) {
  std::string json = "\"birth\": \"" + FormatIsoDate(report.birth) + "\", \"date\": \"" + FormatIsoDate(report.day) +
                     "\", \"elapsed_days\": " + std::to_string(report.elapsed) + ", \"phases\": {";
  for (int rhythm = 0; rhythm < kRhythmCount; ++rhythm) {
    RhythmState state = StateOf(report.phases[rhythm], static_cast<Rhythm>(rhythm));
    json += std::string(rhythm ? ", " : "") + "\"" + kJsonNames[rhythm] +
            "\": {\"phase\": " + std::to_string(report.phases[rhythm]) +
            ", \"period\": " + std::to_string(kRhythmPeriods[rhythm]) + ", \"state\": \"" +
            kJsonStates[static_cast<int>(state)] + "\"}";
  }
  return json + "}, \"next_triple_critical\": {\"date\": \"" + FormatIsoDate(report.next.firstDay) +
         "\", \"kind\": \"" + (report.next.pair ? "pair" : "single") + "\"}";
}

}  // namespace kavo::cli
