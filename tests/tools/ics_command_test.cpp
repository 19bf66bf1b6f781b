/*
 * Checks the ics command by reading its output back. A test writes people to a file,
 * IcsCommandTest::Run calls the program and hands the text to Parse, which undoes the folding and
 * collects format problems beside the properties and events. Run checks what each calendar needs,
 * and the tests then look at dates, texts and UIDs. Values stay escaped until a test calls
 * Unescape, so the escaping can be tested too. The tests at the end call ContentLine and
 * EscapeText directly, without the program.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "calc/calendar.h"
#include "tests/support/row_name.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/cli_run.h"
#include "tools/cli_support.h"
#include "tools/icalendar.h"

namespace {

// Shift-JIS bytes of the names the files hold.
const std::string kYamadaHanako = "\x8E\x52\x93\x63\x89\xD4\x8E\x71";  // 山田花子
const std::string kYama = "\x8E\x52";                                  // 山

// The key includes the parameters, so an all-day start is found under DTSTART;VALUE=DATE and not
// under DTSTART. A name that occurs twice keeps its last value, and Get gives an empty string for
// an absent one.
struct Event {
  std::map<std::string, std::string> properties;  // name with parameters -> raw value
  std::string Get(const std::string& name) const {
    auto found = properties.find(name);
    return found == properties.end() ? "" : found->second;
  }
};

// Parsing does not stop at a fault; it is noted in problems and the rest is still read, so one
// failure message can show several.
struct Calendar {
  std::vector<std::string> problems;  // what breaks the format
  std::map<std::string, std::string> properties;
  std::vector<Event> events;
};

// The bytes after the first of a UTF-8 character have the form 10xxxxxx. 山 is E5 B1 B1: E5 begins
// it, both B1 continue it.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Reads the file back as a calendar program would, and notes every line
// end that is not CR LF, every line over 75 octets and every fold inside a
// UTF-8 character.
Calendar Parse(const std::string& text) {
  Calendar calendar;
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    // First pass: physical lines are cut at CR LF and joined to logical ones. A last line without
    // its line end is noted, but still read up to the end of the text.
    size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      calendar.problems.push_back("no CR LF after the last line");
      end = text.size();
    }
    std::string physical = text.substr(at, end - at);
    if (physical.find_first_of("\r\n") != std::string::npos) calendar.problems.push_back("bare CR or LF: " + physical);
    // The limit counts octets without the line end, but with the space that begins a continuation.
    if (physical.size() > 75) calendar.problems.push_back("longer than 75 octets: " + physical);
    // A leading space marks a continuation. That one space belongs to the fold and is removed;
    // what follows goes to the line before. If the first octet after it continues a UTF-8
    // character, the cut was made inside that character.
    if (physical.starts_with(" ")) {
      if (lines.empty()) calendar.problems.push_back("continuation first");
      if (physical.size() > 1 && IsContinuationByte(physical[1]))
        calendar.problems.push_back("fold inside a character");
      if (!lines.empty()) lines.back() += physical.substr(1);
    } else {
      lines.push_back(physical);
    }
    at = end + 2;
  }
  // Second pass: open holds the components not yet ended, outermost first. Its depth decides
  // whether a property belongs to the calendar or to the newest event.
  std::vector<std::string> open;
  for (const std::string& line : lines) {
    // Splits at the first colon, so later colons stay in the value. A line without one becomes a
    // name with an empty value.
    size_t colon = line.find(':');
    std::string name = line.substr(0, colon), value = colon == std::string::npos ? "" : line.substr(colon + 1);
    if (name == "BEGIN") {
      open.push_back(value);
      if (value == "VEVENT") calendar.events.emplace_back();
    } else if (name == "END") {
      if (open.empty() || open.back() != value) calendar.problems.push_back("END without BEGIN: " + value);
      // A wrong END is noted above but still closes the innermost component.
      if (!open.empty()) open.pop_back();
    } else if (open.size() == 1 && open[0] == "VCALENDAR") {
      calendar.properties[name] = value;
    } else if (open.size() == 2 && open[1] == "VEVENT") {
      // There is an event to write to, since the BEGIN that opened this VEVENT also appended one.
      // A component nested in an event would make open three deep, and its properties would be
      // reported as a problem.
      calendar.events.back().properties[name] = value;
    } else {
      calendar.problems.push_back("property outside a component: " + line);
    }
  }
  if (!open.empty()) calendar.problems.push_back("not closed: " + open.back());
  if (lines.empty() || lines.front() != "BEGIN:VCALENDAR") calendar.problems.push_back("does not begin with VCALENDAR");
  return calendar;
}

// Reads an escape as a pair, so the three characters \\n give a backslash and an n, not a line
// break. A backslash at the very end has no partner and is kept.
std::string Unescape(const std::string& value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    char next = value[++i];
    out += next == 'n' || next == 'N' ? '\n' : next;
  }
  return out;
}

// Turns 1991-10-07 into 19911007. It cuts at fixed places, so the text has to be of the form
// YYYY-MM-DD.
std::string BasicDate(const char* iso) {
  std::string text = iso;
  return text.substr(0, 4) + text.substr(5, 2) + text.substr(8, 2);
}

// Runs the program on files in a temporary folder. Repeated calls of Run in one test overwrite the
// same people.bir, so its path does not differ between them.
class IcsCommandTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& bytes, const std::string& name = "people.bir") {
    return temp.Write(name, bytes);
  }
  // The calendar of a file, checked for what every calendar must have.
  Calendar Run(const std::string& bytes, const std::string& options) {
    // The options are not quoted, so the shell splits them into words; an empty string adds no
    // argument.
    CliResult result = RunCli("ics " + Write(bytes) + " " + options);
    EXPECT_EQ(result.status, 0) << options;
    Calendar calendar = Parse(result.out);
    EXPECT_EQ(calendar.problems, std::vector<std::string>{}) << result.out;
    // Indexing adds an empty value for a missing property, so a missing one fails the comparison
    // instead of ending the test.
    EXPECT_EQ(calendar.properties["VERSION"], "2.0");
    EXPECT_EQ(calendar.properties["CALSCALE"], "GREGORIAN");
    EXPECT_FALSE(calendar.properties["PRODID"].empty());
    for (const Event& event : calendar.events) {
      EXPECT_TRUE(std::regex_match(event.Get("DTSTAMP"), std::regex("[0-9]{8}T[0-9]{6}Z"))) << event.Get("DTSTAMP");
      EXPECT_FALSE(event.Get("UID").empty());
    }
    return calendar;
  }
  // Keeps the order of the output, so comparing the result also checks the order of events.
  static std::vector<std::string> StartDates(const Calendar& calendar) {
    std::vector<std::string> dates;
    for (const Event& event : calendar.events) dates.push_back(event.Get("DTSTART;VALUE=DATE"));
    return dates;
  }
  kavo::test::TempFolder temp;
  // Initialised from temp, so it has to stay declared after it.
  const std::string folder = temp.path();
};

TEST_F(IcsCommandTest, OneAllDayEventPerTripleCriticalDayAndTwoForAPair) {
  // Born 1990-01-01: 0, 644, 2128, 2772 and 3416 days on are single days,
  // 4059 and 4060 a pair.
  Calendar calendar = Run("TITLE=Family\r\n" + kYamadaHanako + " 1990 1 1 F\r\n", "--from 1990-01-01 --months 134");
  // 134 months from 1990-01-01 end before 2001-03-01, just wide enough to take in the pair of
  // February 2001.
  const char* const expected[] = {"1990-01-01", "1991-10-07", "1995-10-30", "1997-08-04",
                                  "1999-05-10", "2001-02-11", "2001-02-12"};
  // Has to stop the test on a wrong count, as the loop uses one index for both lists.
  ASSERT_EQ(calendar.events.size(), std::size(expected));
  for (size_t i = 0; i < calendar.events.size(); ++i) {
    const Event& event = calendar.events[i];
    EXPECT_EQ(event.Get("DTSTART;VALUE=DATE"), BasicDate(expected[i]));
    int32_t day = *kavo::cli::ParseIsoDate(expected[i]);
    // The end date of an all-day event is exclusive, so a single day ends on the next one.
    EXPECT_EQ(event.Get("DTEND;VALUE=DATE"), BasicDate(kavo::cli::FormatIsoDate(day + 1).c_str())) << "all day";
    EXPECT_EQ(Unescape(event.Get("SUMMARY")), "トリプルクリティカル日: 山田花子");
  }
  // Events 5 and 6 are the pair, 4059 and 4060 days after the birth. They are separate events, and
  // the description tells which half each is.
  EXPECT_EQ(Unescape(calendar.events[5].Get("DESCRIPTION")), "誕生日 1990-01-01、経過日数 4059、2日続きの1日目");
  EXPECT_EQ(Unescape(calendar.events[6].Get("DESCRIPTION")), "誕生日 1990-01-01、経過日数 4060、2日続きの2日目");
  EXPECT_EQ(Unescape(calendar.properties["X-WR-CALNAME"]), "カボラ Family");
}

struct RangeCase {
  const char* name;
  const char* line;
  const char* options;
  std::vector<std::string> dates;
};
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

// The range ends before the same day of a later month. One month from 2001-01-12 ends before
// 2001-02-12, so just the first day of the pair is left; from 1999-04-10 it misses 1999-05-10, and
// from 1999-04-11 it includes it. The day of birth counts as day 0. In the last row day 3416 falls
// in May 9999, before the range, and day 4059 would lie past the year 9999; the range running over
// the calendar's end is no error.
const RangeCase kRangeCases[] = {
    {"RangeEndsBetweenTheDaysOfAPair", "A 1990 1 1", "--from 2001-01-12 --months 1", {"20010211"}},
    {"RangeEndIsExcluded", "A 1990 1 1", "--from 1999-04-10 --months 1", {}},
    {"RangeEndIsIncludedTheDayBefore", "A 1990 1 1", "--from 1999-04-11 --months 1", {"19990510"}},
    {"BirthInsideTheRangeIsTheFirstDay", "A 2024 3 15", "--from 2024-01-01 --months 3", {"20240315"}},
    {"BirthAfterTheRangeGivesNothing", "A 2024 3 15", "--from 2023-01-01 --months 12", {}},
    {"LastYearOfTheCalendar", "A 9990 1 1", "--from 9999-06-01 --months 1200", {}},
};

class IcsRangeTest : public IcsCommandTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(IcsRangeTest, Dates) {
  EXPECT_EQ(StartDates(Run(std::string(GetParam().line) + "\r\n", GetParam().options)), GetParam().dates);
}

INSTANTIATE_TEST_SUITE_P(Cases, IcsRangeTest, ::testing::ValuesIn(kRangeCases), kavo::test::RowName());

// The position in a pair comes from the pair itself and not from the part of it in the range: with
// the first day cut off, the remaining one is still day 4060 and the second.
TEST_F(IcsCommandTest, ARangeStartingOnAPairsSecondDayStillCallsItTheSecond) {
  Calendar calendar = Run("A 1990 1 1\r\n", "--from 2001-02-12 --months 1");
  ASSERT_EQ(calendar.events.size(), 1u);
  EXPECT_EQ(calendar.events[0].Get("DTSTART;VALUE=DATE"), "20010212");
  EXPECT_EQ(Unescape(calendar.events[0].Get("DESCRIPTION")), "誕生日 1990-01-01、経過日数 4060、2日続きの2日目");
}

// A and B are 644 days old on 1991-10-07 and C is born on it, so the three events share a date and
// their order shows the order of the lines. The line without a date adds nothing.
TEST_F(IcsCommandTest, EveryPersonOfTheFileInItsOrder) {
  Calendar calendar =
      Run("A 1990 1 1\r\nnot a person\r\nB 1990 1 1\r\nC 1991 10 7\r\n", "--from 1991-10-07 --months 1");
  std::vector<std::string> summaries;
  for (const Event& event : calendar.events) summaries.push_back(Unescape(event.Get("SUMMARY")));
  EXPECT_EQ(summaries, (std::vector<std::string>{"トリプルクリティカル日: A", "トリプルクリティカル日: B",
                                                 "トリプルクリティカル日: C"}));
}

// The calendar of a UTF-8 file with LF line ends is the calendar of the
// same people in Shift-JIS.
TEST_F(IcsCommandTest, ReadsAUtf8FileAsItsShiftJisTwin) {
  auto summaries = [&](const std::string& bytes) {
    std::vector<std::string> found;
    for (const Event& event : Run(bytes, "--from 1991-10-07 --months 1").events)
      found.push_back(Unescape(event.Get("SUMMARY")));
    return found;
  };
  // 𠮷 has no Shift-JIS form and becomes 〓. The twin below therefore holds 〓 itself, the bytes 81
  // AC, in that place.
  std::vector<std::string> utf8 = summaries("TITLE=家族\n山田花子 1990 1 1\nB 1990 1 1\n𠮷野 1991 10 7\n");
  EXPECT_EQ(utf8, (std::vector<std::string>{"トリプルクリティカル日: 山田花子", "トリプルクリティカル日: B",
                                            "トリプルクリティカル日: 〓野"}));
  EXPECT_EQ(summaries("TITLE=\x89\xC6\x91\xB0\r\n" + kYamadaHanako +
                      " 1990 1 1\r\nB 1990 1 1\r\n\x81\xAC\x96\xEC 1991 10 7\r\n"),
            utf8);
}

TEST_F(IcsCommandTest, DefaultsToTwelveMonthsFromToday) {
  // Taken before the program runs, so a midnight in between can only make the program's day later.
  // Twelve months are at most 366 days with the end excluded, so the last day is today + 365 at
  // most, and the upper bound leaves one day for that midnight.
  int32_t today = kavo::cli::TodayDayNumber();
  // Triple critical days are at most 1749 days apart; five people born a
  // year apart have one in any year between them.
  Calendar calendar = Run("A 1990 1 1\r\nB 1991 1 1\r\nC 1992 1 1\r\nD 1993 1 1\r\nE 1994 1 1\r\n", "");
  // Without an event the loop below would check nothing and pass.
  ASSERT_FALSE(calendar.events.empty());
  // Dates of eight digits sort as text in the order of time.
  for (const std::string& date : StartDates(calendar)) {
    EXPECT_GE(date, BasicDate(kavo::cli::FormatIsoDate(today).c_str()));
    EXPECT_LE(date, BasicDate(kavo::cli::FormatIsoDate(today + 366).c_str()));
  }
}

TEST_F(IcsCommandTest, NamesAndTitleAreEscapedAsText) {
  // Commas separate the words of a birthday line, so only the title can
  // hold one.
  Calendar calendar = Run("TITLE=Family, friends; all\r\nA;B\\C D 1990 1 1\r\n", "--from 1990-01-01 --months 1");
  ASSERT_EQ(calendar.events.size(), 1u);
  // Compared without Unescape, so that the escapes themselves are checked: each semicolon, comma
  // and backslash has a backslash before it.
  EXPECT_EQ(calendar.events[0].Get("SUMMARY"), "トリプルクリティカル日: A\\;B\\\\C D");
  EXPECT_EQ(calendar.properties["X-WR-CALNAME"], "カボラ Family\\, friends\\; all");
}

TEST_F(IcsCommandTest, LongNamesAreFoldedBetweenCharacters) {
  std::string name;
  for (int i = 0; i < 50; ++i) name += kYama;  // 100 bytes of the 127: 150 octets in UTF-8
  // The property name takes 8 octets, the words before the name 35 and the name 150, 193 in all,
  // so at least two folds are needed. Run fails if one of them splits a 山 or leaves a line too
  // long.
  Calendar calendar = Run(name + " 1990 1 1\r\n", "--from 1990-01-01 --months 1");
  ASSERT_EQ(calendar.events.size(), 1u);
  std::string expected = "トリプルクリティカル日: ";
  for (int i = 0; i < 50; ++i) expected += "山";
  EXPECT_EQ(Unescape(calendar.events[0].Get("SUMMARY")), expected);
}

TEST_F(IcsCommandTest, UidsAreUniqueAndStayWithThePersonAndTheDay) {
  std::string a = "A 1990 1 1\r\n", b = "B 1990 1 1 F\r\n";
  // Maps what identifies an event to its UIDs. Events alike in all three texts share a key and
  // have their UIDs joined, while seen checks that no UID occurs twice in a calendar.
  auto uids = [&](const std::string& bytes) {
    std::map<std::string, std::string> bySummaryAndDay;
    std::set<std::string> seen;
    for (const Event& event : Run(bytes, "--from 2001-02-01 --months 1").events) {
      EXPECT_TRUE(seen.insert(event.Get("UID")).second) << "duplicate " << event.Get("UID");
      bySummaryAndDay[event.Get("SUMMARY") + event.Get("DTSTART;VALUE=DATE") + event.Get("DESCRIPTION")] +=
          event.Get("UID") + " ";
    }
    return bySummaryAndDay;
  };
  auto once = uids(a + b);
  // Two people with the two days of the pair, 2001-02-11 and 2001-02-12, make four keys.
  EXPECT_EQ(once.size(), 4u);
  EXPECT_EQ(uids(b + a), once) << "not tied to the line's place";
  // The four events fall on two keys with two UIDs each; had the UIDs been equal, seen would have
  // reported it.
  EXPECT_EQ(uids(a + a).size(), 2u);  // same person twice: told apart, not merged
}

TEST_F(IcsCommandTest, UnreadableFileExitsOneWithOneLine) {
  std::string missing = folder + "/missing.bir";
  // The order of the redirections matters: standard error first goes to where standard output is
  // captured, then standard output is thrown away. The other way round both would be lost. RunCli
  // cannot be used, as it drops standard error.
  std::string command = std::string(KAVO_CLI_PATH) + " ics " + missing + " 2>&1 >/dev/null";
  const CliResult run = RunShell(command);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "kavo-cli: ics: cannot read " + missing + "\n");
  EXPECT_EQ(RunCli("ics " + missing).out, "") << "nothing on standard output";
}

TEST_F(IcsCommandTest, BadArgumentsExitTwo) {
  std::string file = Write("A 1990 1 1\r\n");
  // The empty string means no file at all. The months go from 1 to 1200, which the last range case
  // uses, so 0 and 1201 lie just outside. 2001-02-30 is no date, 1582-12-31 is before the first
  // year accepted, and a second file is refused.
  for (std::string options : {"", "--months 0", "--months 1201", "--months 12x", "--months -1", "--months",
                              "--from 2001-02-30", "--from 1582-12-31", "--from", "--to 2001-01-01", "second.bir"}) {
    std::string arguments = options.empty() ? "ics" : "ics " + file + " " + options;
    CliResult result = RunCli(arguments);
    EXPECT_EQ(result.status, 2) << arguments;
    EXPECT_EQ(result.out, "") << arguments;
  }
}

struct FoldCase {
  const char* name;
  std::string line;
  std::vector<size_t> physicalLengths;  // octets of each line without CR LF
};
void PrintTo(const FoldCase& c, std::ostream* os) { *os << c.name; }

// A continuation spends one octet on its space and so carries 74. 76 letters become 75 and a space
// with one letter, 2. With 74 letters before 山 the three octets would end at 77, so the cut comes
// early and gives 74 and 4; with 72 letters 山 ends exactly at 75 and stays.
const FoldCase kFoldCases[] = {
    {"SeventyFiveOctetsStayWhole", std::string(75, 'a'), {75}},
    {"SeventySixAreFolded", std::string(76, 'a'), {75, 2}},
    {"ContinuationsCarryTheSpace", std::string(75 + 74 + 1, 'a'), {75, 75, 2}},
    {"NoCutInsideACharacter", std::string(74, 'a') + "山", {74, 4}},
    {"CharacterEndingAtTheLimitStays", std::string(72, 'a') + "山b", {75, 2}},
};

class FoldTest : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldTest, Lengths) {
  std::string folded = kavo::cli::ContentLine(GetParam().line);
  std::vector<size_t> lengths;
  std::string unfolded;
  for (size_t at = 0; at < folded.size();) {
    size_t end = folded.find("\r\n", at);
    // Has to stop the test: npos + 2 wraps round to 1, and the loop would start again from there.
    ASSERT_NE(end, std::string::npos);
    lengths.push_back(end - at);
    // The first line is taken whole, later ones without their leading space, so joining them must
    // give back the original line.
    unfolded += folded.substr(at == 0 ? at : at + 1, at == 0 ? end - at : end - at - 1);
    at = end + 2;
  }
  EXPECT_EQ(lengths, GetParam().physicalLengths);
  EXPECT_EQ(unfolded, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Cases, FoldTest, ::testing::ValuesIn(kFoldCases), kavo::test::RowName());

// Backslash, semicolon and comma get a backslash, and a line feed becomes \n; colon and double
// quote stay as they are. Other controls, DEL included, each become U+FFFD, the octets EF BF BD.
TEST(EscapeTextTest, EscapesTheFourAndReplacesOtherControls) {
  EXPECT_EQ(kavo::cli::EscapeText("a\\b;c,d\ne:f\"g"), "a\\\\b\\;c\\,d\\ne:f\"g");
  EXPECT_EQ(kavo::cli::EscapeText(std::string("x\x01y\x7F", 4)), "x\xEF\xBF\xBDy\xEF\xBF\xBD");
}

}  // namespace
