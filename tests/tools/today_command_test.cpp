/*
 * Runs the today command on small birthday files and checks its output and exit status. The
 * fixture writes the files into its own temporary folder and splits the output of a successful run
 * into lines, which the tests then address by position. JSON output has a bracket line, one line a
 * person and a closing bracket; plain output has a line with date and file, a line of column
 * headings, then the people in file order. Runs meant to fail bypass the splitter, which expects
 * status 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/row_name.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/cli_run.h"
#include "tools/terminal_text.h"

namespace {

class TodayCommandTest : public ::testing::Test {
 protected:
  // The counter gives each file of a test its own name, 1.bir, then 2.bir, so a second call
  // doesn't overwrite the first.
  std::string Write(const std::string& bytes) { return temp.Write(std::to_string(++files) + ".bir", bytes); }
  // A failed run is recorded but still returns its lines, as ASSERT can't be used in a function
  // with a result. Callers therefore check the number of lines before they index them.
  std::vector<std::string> Lines(const std::string& arguments) {
    CliResult result = RunCli("today " + arguments);
    EXPECT_EQ(result.status, 0) << arguments;
    std::vector<std::string> lines;
    // Empty lines are kept, but text after the last line feed is dropped: "a\nb" gives just "a".
    for (size_t at = 0, end; (end = result.out.find('\n', at)) != std::string::npos; at = end + 1)
      lines.push_back(result.out.substr(at, end - at));
    return lines;
  }
  kavo::test::TempFolder temp;
  // Must stay below temp: members are initialized in the order they are declared, and this one
  // reads it.
  const std::string folder = temp.path();
  int files = 0;
};

// A birthday line, the day and reach asked for, and JSON members that must appear. With a reach of
// 7 from 2025-01-01, a birthday on the 8th is 7 days off and counts, one on the 9th gives null.
// Born on 29 February 1988, a person turns 37 on 28 February 2025, but the birthday of 2028 is on
// the 29th.
struct DayCase {
  const char* name;
  const char* line;  // one birthday line, ASCII
  const char* date;
  const char* days;
  std::vector<std::string> members;  // parts of the person's JSON object
};
void PrintTo(const DayCase& row, std::ostream* out) { *out << row.name; }

// 1990-01-01 + 3416 days is the single triple critical day 1999-05-10;
// + 4059 and + 4060 are the pair 2001-02-11 and 2001-02-12.
const DayCase kDayCases[] = {
    {"OnTheDayOfBirthEverythingIsCritical",
     "A 1990-01-01 M",
     "1990-01-01",
     "7",
     {"\"sex\": \"M\"", "\"elapsed_days\": 0", "\"triple_critical\": true", "\"birthday_in_days\": 0",
      "\"birthday_age\": 0"}},
    {"SingleTripleCriticalDay",
     "A 1990-01-01 F",
     "1999-05-10",
     "7",
     {"\"sex\": \"F\"", "\"next_triple_critical\": {\"date\": \"1999-05-10\", \"kind\": \"single\"}",
      "\"triple_critical\": true"}},
    {"TheDayBeforeAPairIsNotCritical",
     "A 1990-01-01",
     "2001-02-10",
     "7",
     {"\"sex\": \"N\"", "\"triple_critical\": false"}},
    {"FirstDayOfAPair",
     "A 1990-01-01",
     "2001-02-11",
     "7",
     {"\"next_triple_critical\": {\"date\": \"2001-02-11\", \"kind\": \"pair\"}", "\"triple_critical\": true"}},
    {"SecondDayOfAPair",
     "A 1990-01-01",
     "2001-02-12",
     "7",
     {"\"next_triple_critical\": {\"date\": \"2001-02-11\", \"kind\": \"pair\"}", "\"triple_critical\": true"}},
    {"BirthdayOnTheLastDayAskedFor",
     "A 1990-01-08",
     "2025-01-01",
     "7",
     {"\"birthday_in_days\": 7", "\"birthday_age\": 35"}},
    {"BirthdayOneDayTooFar",
     "A 1990-01-09",
     "2025-01-01",
     "7",
     {"\"birthday_in_days\": null", "\"birthday_age\": null"}},
    {"NoDaysMeansOnlyToday", "A 1990-01-02", "2025-01-01", "0", {"\"birthday_in_days\": null"}},
    {"BirthdayInTheNextYear", "A 1990-01-02", "2029-12-30", "7", {"\"birthday_in_days\": 3", "\"birthday_age\": 40"}},
    {"TwentyNinthOfFebruaryIsThe28thInOtherYears",
     "A 1988-02-29",
     "2025-02-27",
     "7",
     {"\"birthday_in_days\": 1", "\"birthday_age\": 37"}},
    {"TwentyNinthOfFebruaryInALeapYear", "A 1988-02-29", "2028-02-27", "7", {"\"birthday_in_days\": 2"}},
    {"NotBornYet",
     "A 2030-01-03",
     "2029-12-30",
     "7",
     {"\"elapsed_days\": -4", "\"phases\": null",
      "\"next_triple_critical\": {\"date\": \"2030-01-03\", \"kind\": \"single\"}", "\"triple_critical\": false",
      "\"birthday_in_days\": 4", "\"birthday_age\": 0"}},
};

// Takes the parameter through WithParamInterface because TestWithParam would bring in a second
// ::testing::Test beside the fixture's.
class TodayDayTest : public TodayCommandTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(TodayDayTest, ReportsThePerson) {
  const DayCase& row = GetParam();
  std::vector<std::string> lines =
      Lines(Write(std::string(row.line) + "\r\n") + " --json --date " + row.date + " --days " + row.days);
  ASSERT_EQ(lines.size(), 3u) << "an array of one object a line";
  EXPECT_EQ(lines[0], "[");
  EXPECT_EQ(lines[2], "]");
  EXPECT_TRUE(lines[1].starts_with("  {\"name\": \"A\", ")) << lines[1];
  for (const std::string& member : row.members)
    EXPECT_NE(lines[1].find(member), std::string::npos) << member << "\n" << lines[1];
}

INSTANTIATE_TEST_SUITE_P(Cases, TodayDayTest, ::testing::ValuesIn(kDayCases), kavo::test::RowName());

TEST_F(TodayCommandTest, JsonHoldsTheRhythmCommandsObject) {
  CliResult result = RunCli("rhythm 1965-04-12 2026-12-20 --json");
  const std::string& rhythm = result.out;
  ASSERT_TRUE(rhythm.starts_with("{") && rhythm.ends_with("}\n")) << rhythm;
  // Takes off the opening brace and the closing brace with its line feed: "{a}\n" has 4
  // characters, so 1 is left. The check above ensures at least 3, so the subtraction can't wrap.
  std::string members = rhythm.substr(1, rhythm.size() - 3);
  std::vector<std::string> lines = Lines(Write("Yamada 1965-04-12 M\r\n") + " --json --date 2026-12-20");
  ASSERT_EQ(lines.size(), 3u);
  // Compares the whole line, so the order of keys and the spacing count too.
  EXPECT_EQ(lines[1], "  {\"name\": \"Yamada\", \"sex\": \"M\", " + members +
                          ", \"triple_critical\": false, \"birthday_in_days\": null, \"birthday_age\": null}");
}

TEST_F(TodayCommandTest, PlainLinesUpEveryColumnWhateverTheNames) {
  // Kanji (two columns each), ASCII and half-width katakana (one each).
  std::string file = Write(
      "\x8E\x52\x93\x63\x89\xD4\x8E\x71 1970-10-03 F\r\nKimura Daisuke 1985-06-15 M\r\n"
      "\xB6\xC5 2001-08-30\r\nLater 2030-01-01\r\n");
  std::vector<std::string> lines = Lines(file + " --date 2025-06-15 --days 0");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "2025-06-15（日）  [" + file + "]");
  std::vector<std::string> births = {"誕生日", "1970-10-03", "1985-06-15", "2001-08-30", "2030-01-01"};
  for (size_t i = 1; i < lines.size(); ++i) {
    size_t birth = lines[i].find(births[i - 1]);
    ASSERT_NE(birth, std::string::npos) << lines[i];
    // Measured in terminal columns, as bytes would differ with the script: 14 for the longest
    // name, Kimura Daisuke, 2 for the full-width sex and a gap of 2 after each.
    EXPECT_EQ(kavo::cli::TerminalWidth(lines[i].substr(0, birth)), 20) << lines[i];
    EXPECT_EQ(lines[i].back() == ' ', false) << "no trailing spaces: " << lines[i];
  }
  EXPECT_TRUE(lines[2].starts_with("山田花子        女  1970-10-03")) << lines[2];
  EXPECT_NE(lines[3].find("2025-08-29（2日続き）   今日で40歳"), std::string::npos) << lines[3];
  EXPECT_NE(lines[5].find("－            －            －            2030-01-01"), std::string::npos) << lines[5];
  size_t triple = lines[1].find("トリプルクリティカル日");
  ASSERT_NE(triple, std::string::npos);
  // Past the 20 columns before the birth date come 10 for the date with a gap of 2, then three
  // curve columns of 14.
  EXPECT_EQ(kavo::cli::TerminalWidth(lines[1].substr(0, triple)), 20 + 12 + 3 * 14) << lines[1];
}

// A name's controls are escaped before the columns are measured, so they
// still line up as the terminal shows them.
TEST_F(TodayCommandTest, EscapedNamesLineUpToo) {
  std::string file = Write("A\x1b[31mB 1970-10-03\r\nLonger Name 1985-06-15\r\n");
  std::vector<std::string> lines = Lines(file + " --date 2025-06-15 --days 0");
  ASSERT_EQ(lines.size(), 4u);
  // The escaped name takes 10 columns and Longer Name 11, so three spaces here match two there.
  EXPECT_TRUE(lines[2].starts_with("A\\x1b[31mB   －  1970-10-03")) << lines[2];
  EXPECT_TRUE(lines[3].starts_with("Longer Name  －  1985-06-15")) << lines[3];
  // Byte offsets will do here: both names print as ASCII and the sex marks are the same.
  EXPECT_EQ(lines[2].find("1970"), lines[3].find("1985"));
}

TEST_F(TodayCommandTest, ATripleCriticalDayStandsOut) {
  std::string file = Write("Single 1990-01-01\r\nPair 1990-01-02\r\nSecond 1989-12-31\r\n");
  // On this day Single is 4059 days old, the first day of a pair, and Second, born a day earlier,
  // 4060, its second day.
  std::vector<std::string> lines = Lines(file + " --date 2001-02-11");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_NE(lines[2].find("★今日と明日"), std::string::npos) << lines[2];
  EXPECT_NE(lines[4].find("★昨日と今日"), std::string::npos) << lines[4];
  std::vector<std::string> single = Lines(file + " --date 1999-05-10");
  EXPECT_NE(single[2].find("★今日"), std::string::npos) << single[2];
}

TEST_F(TodayCommandTest, AnUnreadableFileExitsOneAfterTheOthers) {
  CliResult result =
      RunCli("today " + Write("Here 1990-01-01\r\n") + " " + folder + "/missing.bir --json --date 2025-01-01");
  // The missing file decides the status, yet the person of the readable one must still be printed.
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.out.find("\"name\": \"Here\""), std::string::npos) << result.out;
}

TEST_F(TodayCommandTest, BadArgumentsExitTwo) {
  std::string file = Write("Here 1990-01-01\r\n");
  // The vector type is spelled out because a bare list mixing literals and strings has no common
  // type to loop over. Every row must give 2, not the 1 of an unreadable file.
  for (const std::string& arguments : std::vector<std::string>{
           "today", "today --json", "today " + file + " --date", "today " + file + " --date 2025-02-30",
           "today " + file + " --days 367", "today " + file + " --days -1", "today " + file + " --days x",
           "today " + file + " --frobnicate"})
    EXPECT_EQ(RunCli(arguments).status, 2) << arguments;
}

}  // namespace
