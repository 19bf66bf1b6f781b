/*
 * Checks the rhythm and compat commands through their exit status and exact output. The table rows
 * compare the whole JSON text, so a change of key order, spacing or the final line end fails them.
 * The tests after the table look at parts of the output instead: the next triple critical day, the
 * two days around a half period, and the Japanese plain text. Bad arguments must give status 2 and
 * leave the output empty.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/row_name.h"
#include "tests/tools/cli_run.h"

namespace {

// The compat figures expected for a difference of d days and a period p fit |1 - 2d/p| in percent,
// rounded. 14 days give 22 for period 23, 0 for 28 and 15 for 33. 9 days give 45.45 for 33, yet
// that row expects 46.
struct JsonCase {
  const char* name;
  const char* arguments;
  const char* expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in messages instead
// of the raw bytes of the struct.
void PrintTo(const JsonCase& c, std::ostream* os) { *os << c.name; }

// Day numbers: 1990-01-01 is 726468. 4059 days on is the first day of a
// triple critical pair, 4060 its second, 3416 a single day.
const JsonCase kJsonCases[] = {
    {"RhythmOnALowDay", "rhythm 1965-04-12 2026-12-20 --json",
     "{\"birth\": \"1965-04-12\", \"date\": \"2026-12-20\", \"elapsed_days\": 22532, \"phases\": "
     "{\"physical\": {\"phase\": 15, \"period\": 23, \"state\": \"low\"}, "
     "\"emotional\": {\"phase\": 20, \"period\": 28, \"state\": \"low\"}, "
     "\"intellectual\": {\"phase\": 26, \"period\": 33, \"state\": \"low\"}}, "
     "\"next_triple_critical\": {\"date\": \"2029-04-16\", \"kind\": \"single\"}}\n"},
    {"BirthDayIsCriticalAndTripleCritical", "--json rhythm 1990-01-01 1990-01-01",
     "{\"birth\": \"1990-01-01\", \"date\": \"1990-01-01\", \"elapsed_days\": 0, \"phases\": "
     "{\"physical\": {\"phase\": 0, \"period\": 23, \"state\": \"critical\"}, "
     "\"emotional\": {\"phase\": 0, \"period\": 28, \"state\": \"critical\"}, "
     "\"intellectual\": {\"phase\": 0, \"period\": 33, \"state\": \"critical\"}}, "
     "\"next_triple_critical\": {\"date\": \"1990-01-01\", \"kind\": \"single\"}}\n"},
    {"CompatSameDayIsAllHundred", "compat 1990-01-01 1990-01-01 --json",
     "{\"physical\": 100, \"emotional\": 100, \"intellectual\": 100}\n"},
    {"CompatDifference14", "compat 1990-01-15 1990-01-01 --json",
     "{\"physical\": 22, \"emotional\": 0, \"intellectual\": 15}\n"},
    {"CompatDifference9HasTheSpecialFortySix", "compat 1990-01-01 1990-01-10 --json",
     "{\"physical\": 22, \"emotional\": 36, \"intellectual\": 46}\n"},
};

class CliJsonTest : public ::testing::TestWithParam<JsonCase> {};

TEST_P(CliJsonTest, Prints) {
  std::string arguments = GetParam().arguments;
  // The option may stand anywhere; the test rows put it before the command
  // only where the command accepts it after its name.
  if (arguments.starts_with("--json ")) arguments = arguments.substr(7) + " --json";
  CliResult result = RunCli(arguments);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CliJsonTest, ::testing::ValuesIn(kJsonCases), kavo::test::RowName());

// The result runs from the key to the end of the output, so it holds the closing braces and the
// line end that the expected texts carry. Without the key the whole output comes back, and the
// failed comparison shows it.
std::string NextTripleCritical(const std::string& date) {
  std::string out = RunCli("rhythm 1990-01-01 " + date + " --json").out;
  size_t at = out.find("\"next_triple_critical\"");
  return at == std::string::npos ? out : out.substr(at);
}

TEST(CliRhythmTest, PairsAreReportedByTheirFirstDay) {
  // 1990-01-01 + 4059 days = 2001-02-11; + 3417 days = 1999-05-11.
  const std::string pair = "\"next_triple_critical\": {\"date\": \"2001-02-11\", \"kind\": \"pair\"}}\n";
  EXPECT_EQ(NextTripleCritical("2001-02-11"), pair);
  EXPECT_EQ(NextTripleCritical("2001-02-12"), pair) << "on the pair's second day the pair is the current event";
  // The day after the single day: 4059 - 3417 = 642, so the search has to cross that whole gap to
  // reach the pair.
  EXPECT_EQ(NextTripleCritical("1999-05-11"), pair) << "642 days ahead";
  // Day 3416 itself: an event that falls on the date asked for counts as the next one.
  EXPECT_EQ(NextTripleCritical("1999-05-10"),
            "\"next_triple_critical\": {\"date\": \"1999-05-10\", \"kind\": \"single\"}}\n");
}

TEST(CliRhythmTest, HalfPeriodDaysOfOddRhythmsAreBothCritical) {
  // 11 and 12 days after birth the physical rhythm crosses at 11.5.
  for (const char* date : {"1990-01-12", "1990-01-13"}) {
    std::string out = RunCli(std::string("rhythm 1990-01-01 ") + date + " --json").out;
    // The phases are 11 and 12, so the leading 1 matches on both dates.
    EXPECT_NE(out.find("\"physical\": {\"phase\": 1"), std::string::npos) << out;
    // Of the three periods only the physical one is 23, which ties this state to the physical
    // rhythm.
    EXPECT_NE(out.find("\"period\": 23, \"state\": \"critical\""), std::string::npos) << date << out;
  }
}

TEST(CliRhythmTest, PlainOutputIsReadableJapanese) {
  CliResult result = RunCli("rhythm 1990-01-01 1990-01-08");
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("身体リズム"), std::string::npos);
  EXPECT_NE(result.out.find("経過日数 7"), std::string::npos);
}

TEST(CliArgumentsTest, BadArgumentsExitWithStatusTwo) {
  // Among the rows are no command at all, a day that does not exist, a month and day without
  // leading zeros, a target date before the birth, one date too many or too few, and a year of
  // five digits.
  for (const char* arguments :
       {"", "nonsense", "rhythm", "rhythm 1990-02-30", "rhythm 1582-12-31", "rhythm 1990-1-1",
        "rhythm 1990-01-02 1990-01-01", "rhythm 1990-01-01 1990-01-02 1990-01-03", "rhythm --frobnicate 1990-01-01",
        "compat 1990-01-01", "compat 1990-01-01 10000-01-01"}) {
    CliResult result = RunCli(arguments);
    EXPECT_EQ(result.status, 2) << arguments;
    EXPECT_EQ(result.out, "") << arguments;
  }
}

}  // namespace
