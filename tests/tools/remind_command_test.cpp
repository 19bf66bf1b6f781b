/*
 * Runs kavo-cli remind on small birthday files and checks which notifications it would show and
 * how it fails. Write puts the lines of a case into a file of the test's temporary folder, and the
 * path it returns goes into the command line. DryRun turns what is printed into a list with one
 * notification each, which is compared whole, so a missing, extra or misplaced one fails. A table
 * of dates runs through this path as a parameterized suite; the tests after it take defaults,
 * several files and bad arguments, and use ErrorOf where standard error or a changed environment
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/row_name.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/cli_run.h"

namespace {

// Only text closed by a newline counts as a line: "a\nb" gives just "a", and empty text gives an
// empty list. A message that lacks its newline therefore shows up as a missing line.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(text.substr(at, end - at));
  return lines;
}

// GoogleTest builds a new fixture for each test, so every test starts with a folder of its own and
// files at 0.
class RemindCommandTest : public ::testing::Test {
 protected:
  // A birthday file in UTF-8, one line each.
  std::string Write(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\n";
    // The counter goes up before it is used, so the files are 1.bir, 2.bir and so on, and a second
    // Write in one test does not replace the first file.
    return temp.Write(std::to_string(++files) + ".bir", bytes);
  }
  std::vector<std::string> DryRun(const std::string& arguments) {
    CliResult result = RunCli("remind --dry-run " + arguments);
    // EXPECT, since ASSERT cannot be used in a function that returns a value; after a wrong status
    // the lines are still returned and compared.
    EXPECT_EQ(result.status, 0) << arguments;
    return LinesOf(result.out);
  }
  // Standard error, and the status, of kavo-cli run in an environment
  // changed as the command line before it says.
  CliResult ErrorOf(const std::string& environment, const std::string& arguments) {
    // The order of the redirections matters: standard error first takes the place of the captured
    // output, and only then does standard output go to /dev/null. The other way round both would
    // be lost. So out holds the error text here.
    return RunShell(environment + " '" + KAVO_CLI_PATH + "' " + arguments + " 2>&1 >/dev/null");
  }
  kavo::test::TempFolder temp;
  int files = 0;
};

// One run of the table: date is the day taken as today, and days is how many days after it still
// count. From 2029-12-30 with 7 days, a birthday on 2 January is 3 days ahead, and 1990 gives the
// age 2030 - 1990 = 40. An empty notifications means that nothing may be printed.
struct DayCase {
  const char* name;
  std::vector<std::string> file;  // the lines of a UTF-8 birthday file
  const char* date;
  const char* days;
  std::vector<std::string> notifications;  // as --dry-run prints them
};
// GoogleTest finds this by the type's namespace and prints the name of a failing row with it,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const DayCase& row, std::ostream* out) { *out << row.name; }

// Born 1990-01-01: 1999-05-10 (+3416) is a single triple critical day,
// 2001-02-11 and 2001-02-12 (+4059, +4060) are a pair.
const DayCase kDayCases[] = {
    {"SingleTripleCriticalDay",
     {"森川 みのり 1990-01-01 F"},
     "1999-05-10",
     "0",
     {"トリプルクリティカル日：今日は森川 みのりのトリプルクリティカル日です"}},
    {"ALatinNameStandsApartFromTheJapanese",
     {"Aoyama Rin 1990-01-01 F"},
     "1999-05-10",
     "0",
     {"トリプルクリティカル日：今日は Aoyama Rin のトリプルクリティカル日です"}},
    {"TheDayBeforeAPairIsNothing", {"森川 みのり 1990-01-01"}, "2001-02-10", "0", {}},
    {"FirstDayOfAPair",
     {"森川 みのり 1990-01-01"},
     "2001-02-11",
     "0",
     {"トリプルクリティカル日：今日と明日は森川 みのりのトリプルクリティカル日です"}},
    {"SecondDayOfAPair",
     {"森川 みのり 1990-01-01"},
     "2001-02-12",
     "0",
     {"トリプルクリティカル日：昨日と今日は森川 みのりのトリプルクリティカル日です"}},
    {"TheDayAfterAPairIsNothing", {"森川 みのり 1990-01-01"}, "2001-02-13", "0", {}},
    {"BirthdayAhead", {"Aoyama Rin 2021-01-05 F"}, "2024-01-01", "7", {"誕生日：Aoyama Rin は4日後に3歳"}},
    {"BirthdayTomorrow", {"森川 健一 1963-07-21 M"}, "2025-07-20", "7", {"誕生日：森川 健一は明日で62歳"}},
    {"BirthdayToday", {"Kimura Daisuke 1985-06-15 M"}, "2025-06-15", "0", {"誕生日：Kimura Daisuke は今日で40歳"}},
    {"BirthdayOnTheLastDayAskedFor", {"A 1990-01-08"}, "2025-01-01", "7", {"誕生日：A は7日後に35歳"}},
    {"BirthdayOneDayTooFar", {"A 1990-01-09"}, "2025-01-01", "7", {}},
    {"NoDaysMeansOnlyToday", {"A 1990-01-02"}, "2025-01-01", "0", {}},
    {"BirthdayInTheNextYear", {"A 1990-01-02"}, "2029-12-30", "7", {"誕生日：A は3日後に40歳"}},
    {"TwentyNinthOfFebruaryIsThe28thInOtherYears", {"A 1988-02-29"}, "2025-02-25", "7", {"誕生日：A は3日後に37歳"}},
    {"TwentyNinthOfFebruaryInALeapYear", {"A 1988-02-29"}, "2028-02-25", "7", {"誕生日：A は4日後に40歳"}},
    {"TwentyNinthOfFebruaryIsNotOnThe1stOfMarch", {"A 1988-02-29"}, "2025-03-01", "0", {}},
    {"BornAfterTheDate", {"橋本 あおい 2030-01-03"}, "2029-12-30", "7", {"誕生日：橋本 あおいは4日後に生まれる"}},
    {"BornTomorrow", {"橋本 あおい 2030-01-03"}, "2030-01-02", "7", {"誕生日：橋本 あおいは明日生まれる"}},
    {"BornTooFarAheadIsNothing", {"橋本 あおい 2030-01-03"}, "2029-12-01", "7", {}},
    // The day of birth is the first triple critical day.
    {"TheDayOfBirth",
     {"橋本 あおい 2030-01-03"},
     "2030-01-03",
     "7",
     {"トリプルクリティカル日：今日は橋本 あおいのトリプルクリティカル日です",
      "誕生日：今日は橋本 あおいの生まれる日です"}},
    // Triple critical days first, in the order of the file, then the
    // birthdays, the nearest first and, on one day, in the order of the
    // file; nobody twice unless both come.
    {"ManyEvents",
     {"Later 1990-02-16", "SecondDay 1989-12-31", "Soon 1960-02-12", "Nothing 1970-06-01", "Single 1991-10-06",
      "FirstDay 1990-01-01", "AlsoSoon 1980-02-12"},
     "2001-02-11",
     "5",
     {"トリプルクリティカル日：昨日と今日は SecondDay のトリプルクリティカル日です",
      "トリプルクリティカル日：今日は Single のトリプルクリティカル日です",
      "トリプルクリティカル日：今日と明日は FirstDay のトリプルクリティカル日です", "誕生日：Soon は明日で41歳",
      "誕生日：AlsoSoon は明日で21歳", "誕生日：Later は5日後に11歳"}},
    // What the file says reaches the desktop as text, never as markup or
    // as control characters.
    {"MarkupInANameIsText",
     {"Tom & <Jerry> 1990-01-01"},
     "1999-05-10",
     "0",
     {"トリプルクリティカル日：今日は Tom &amp; &lt;Jerry&gt; のトリプルクリティカル日です"}},
    {"AControlCharacterInANameIsEscaped",
     {"Esc\x1bName 1990-01-01"},
     "1999-05-10",
     "0",
     {"トリプルクリティカル日：今日は Esc\\x1bName のトリプルクリティカル日です"}},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// beside the one that RemindCommandTest already has.
class RemindDayTest : public RemindCommandTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(RemindDayTest, ShowsTheDaysEvents) {
  const DayCase& row = GetParam();
  EXPECT_EQ(DryRun(Write(row.file) + " --date " + row.date + " --days " + row.days), row.notifications);
}

INSTANTIATE_TEST_SUITE_P(Cases, RemindDayTest, ::testing::ValuesIn(kDayCases), kavo::test::RowName());

// Seen from 2025-01-01, 8 January is 7 days ahead and still shown, while 9 January is 8 days ahead
// and is not.
TEST_F(RemindCommandTest, TheDaysAheadAreSevenWhenNotGiven) {
  std::string file = Write({"In7 1990-01-08", "In8 1990-01-09"});
  EXPECT_EQ(DryRun(file + " --date 2025-01-01"), std::vector<std::string>{"誕生日：In7 は7日後に35歳"});
}

// The files are given with the later birthday first, yet Second, whose day is today, must come out
// before First: the events of all files are sorted together, not file by file.
TEST_F(RemindCommandTest, EveryFileCounts) {
  std::string first = Write({"First 1990-01-02"});
  std::string second = Write({"Second 1990-01-01"});
  EXPECT_EQ(DryRun(first + " " + second + " --date 2025-01-01 --days 1"),
            (std::vector<std::string>{"誕生日：Second は今日で35歳", "誕生日：First は明日で35歳"}));
}

TEST_F(RemindCommandTest, AnUnreadableFileIsNamedAndTheOthersStillRemind) {
  std::string file = Write({"Here 1990-01-01"});
  std::string missing = temp.Path("missing.bir");
  CliResult out = RunCli("remind --dry-run " + file + " " + missing + " --date 2025-01-01");
  EXPECT_EQ(out.status, 1);
  EXPECT_EQ(out.out, "誕生日：Here は今日で35歳\n");
  // The same command runs again because ErrorOf throws standard output away; the first run checks
  // the reminder, this one the error.
  CliResult error = ErrorOf("", "remind --dry-run " + file + " " + missing + " --date 2025-01-01");
  EXPECT_EQ(error.out, "kavo-cli: remind: cannot read " + missing + "\n");
}

TEST_F(RemindCommandTest, WithoutASessionBusItSaysSoAndStartsNone) {
  std::string file = Write({"Here 1990-01-01"});
  // Both ways to a bus are closed: the address is unset, and the runtime folder, where a socket
  // named bus would be looked for, is the test's own and holds only the birthday file.
  const std::string noBus = "env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR='" + temp.path() + "'";
  CliResult result = ErrorOf(noBus, "remind " + file + " --date 2025-01-01");
  EXPECT_EQ(result.status, 1);
  ASSERT_EQ(LinesOf(result.out).size(), 1u) << result.out;
  EXPECT_TRUE(result.out.starts_with("kavo-cli: remind: no session bus")) << result.out;
  // A dry run needs no bus.
  EXPECT_EQ(RunShell(noBus + " '" + KAVO_CLI_PATH + "' remind --dry-run " + file + " --date 2025-01-01").out,
            "誕生日：Here は今日で35歳\n");
}

TEST_F(RemindCommandTest, WithoutNotifySendItSaysSo) {
  std::string file = Write({"Here 1990-01-01"});
  // PATH names a folder without notify-send. The bus address is set, though nothing listens there,
  // because the error expected here is the one about starting the program, not the one about a
  // missing bus.
  CliResult result = ErrorOf("PATH='" + temp.path() + "' DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent",
                             "remind " + file + " --date 2025-01-01");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out,
            "kavo-cli: remind: cannot start notify-send (Debian's libnotify-bin): No such file or directory\n");
}

// Here notify-send itself must start and fail, so it has to be installed on the machine. Only the
// start of the line is compared, as the rest is its own wording.
TEST_F(RemindCommandTest, ABusThatIsNotThereIsNamed) {
  std::string file = Write({"Here 1990-01-01"});
  CliResult result = ErrorOf("DBUS_SESSION_BUS_ADDRESS='unix:path=" + temp.Path("no-bus") + "'",
                             "remind " + file + " --date 2025-01-01");
  EXPECT_EQ(result.status, 1);
  ASSERT_EQ(LinesOf(result.out).size(), 1u) << result.out;
  EXPECT_TRUE(result.out.starts_with("kavo-cli: remind: notify-send: ")) << result.out;
}

TEST_F(RemindCommandTest, BadArgumentsExitTwo) {
  std::string file = Write({"Here 1990-01-01"});
  // In turn: no file, twice; --days without its number; 367 days; 29 February in 2025, which is no
  // leap year; and an option that the command does not take, twice. Status 2 keeps these apart
  // from the 1 of a run that fails later.
  for (const std::string& arguments : std::vector<std::string>{
           "remind", "remind --dry-run", "remind " + file + " --days", "remind " + file + " --days 367",
           "remind " + file + " --date 2025-02-29", "remind " + file + " --json", "today " + file + " --dry-run"})
    EXPECT_EQ(RunCli(arguments).status, 2) << arguments;
}

}  // namespace
