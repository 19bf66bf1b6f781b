// Nothing a birthday file or a command line holds reaches a terminal as a
// control: not in plain output, JSON, iCalendar or on standard error.
#include "tools/terminal_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/row_name.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/cli_run.h"
#include "tools/cli_support.h"
#include "tools/icalendar.h"

namespace {

struct EscapeCase {
  const char* name;
  std::string text;
  std::string visible;  // VisibleText
  std::string json;     // JsonString, without its quotes
  std::string ics;      // EscapeText
};

void PrintTo(const EscapeCase& row, std::ostream* out) { *out << row.name; }

// U+FFFD. These strings are built at start-up in the order written, so they must stand above the
// tables that join them into rows.
const std::string kReplacement = "\xEF\xBF\xBD";
const std::string kCsi = "\xC2\x9B";           // U+009B
const std::string kOverride = "\xE2\x80\xAE";  // U+202E, right-to-left

// Each byte that is no UTF-8, the cut-off lead byte \xC2 included, keeps its value in plain text
// but becomes one U+FFFD in JSON and iCalendar. In the last row plain text changes nothing, JSON
// escapes the quote and the backslash, and iCalendar the backslash, semicolon and comma.
const EscapeCase kEscapeCases[] = {
    {"EscapeSequence", "\x1b]0;owned\x07", "\\x1b]0;owned\\x07", "\\u001b]0;owned\\u0007",
     kReplacement + "]0\\;owned" + kReplacement},
    {"LineEndsAndTab", "a\nb\r\tc", "a\\nb\\x0d\\tc", "a\\nb\\r\\tc", "a\\nb" + kReplacement + kReplacement + "c"},
    {"Delete", "a\x7f", "a\\x7f", "a\\u007f", "a" + kReplacement},
    {"C1ControlSequenceIntroducer", kCsi + "2J", "\\x9b2J", "\\u009b2J", kReplacement + "2J"},
    {"RightToLeftOverride", "a" + kOverride + "b", "a\\u202eb", "a\\u202eb", "a" + kReplacement + "b"},
    {"RightToLeftIsolate", "\xE2\x81\xA7", "\\u2067", "\\u2067", kReplacement},
    {"PopDirectionalIsolate", "\xE2\x81\xA9", "\\u2069", "\\u2069", kReplacement},
    {"LeftToRightMark", "\xE2\x80\x8E", "\\u200e", "\\u200e", kReplacement},
    {"ArabicLetterMark", "\xD8\x9C", "\\u061c", "\\u061c", kReplacement},
    {"BytesThatAreNoUtf8", "a\xFF\xC2", "a\\xff\\xc2", "a\\ufffd\\ufffd", "a" + kReplacement + kReplacement},
    {"TextStaysAsItIs", "山田 ﾀﾛｳ Ё é ‐ 〓 😀", "山田 ﾀﾛｳ Ё é ‐ 〓 😀", "山田 ﾀﾛｳ Ё é ‐ 〓 😀", "山田 ﾀﾛｳ Ё é ‐ 〓 😀"},
    {"FormatCharactersOfTheirOwn", "\"\\;,", "\"\\;,", "\\\"\\\\;,", "\"\\\\\\;\\,"},
};

class EscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeTest, WritesEveryControlAsItsFormatDoes) {
  const EscapeCase& row = GetParam();
  EXPECT_EQ(kavo::cli::VisibleText(row.text), row.visible);
  EXPECT_EQ(kavo::cli::JsonString(row.text), "\"" + row.json + "\"");
  EXPECT_EQ(kavo::cli::EscapeText(row.text), row.ics);
}

INSTANTIATE_TEST_SUITE_P(Texts, EscapeTest, ::testing::ValuesIn(kEscapeCases), kavo::test::RowName());

// Walks all 1,114,112 values, surrogates too, so a character escaped needlessly fails just as a
// missed one does: U+2066 must be a control, its neighbour U+2065 must not.
TEST(EscapeTest, EveryControlCharacterIsEscaped) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
                         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    // ASSERT stops at the first mismatch, where EXPECT could report thousands. The cast is needed
    // because C++20 lets no char32_t into a narrow stream.
    ASSERT_EQ(kavo::cli::IsControlCharacter(c), control) << std::hex << static_cast<uint32_t>(c);
  }
}

// ---- What the commands print.

enum class Stream { kOut, kError };

struct PrintCase {
  const char* name;
  std::string fileName;  // in the test's folder; written when bytes are given
  std::string bytes;
  std::string arguments;  // FILE stands for the file's path
  Stream stream;
  std::string expected;  // FOLDER stands for the test's folder
};

void PrintTo(const PrintCase& row, std::ostream* out) { *out << row.name; }

const std::string kUtf8Mark = "\xEF\xBB\xBF";
const std::string kOsc52 = "\x1b]52;c;SGk=\x07";  // writes the clipboard
const std::string kTitleAndClear = "\x1b]0;OWNED\x07\x1b[2J";

// The mark FF FE 00 00, then each byte followed by three zeros: "A" gives 41 00 00 00. Right for
// ASCII alone. The zeros need the counted constructor, as a literal "\0" would add nothing.
std::string Utf32Le(const std::string& ascii) {
  std::string bytes = "\xFF\xFE" + std::string(2, '\0');
  for (char c : ascii) bytes += c + std::string(3, '\0');
  return bytes;
}

// The expected text is a piece of the output, not all of it. Rows without bytes leave their file
// unwritten, which is what makes the cannot-read rows fail; the UTF-32 file exists and is refused
// for its encoding.
const PrintCase kPrintCases[] = {
    {"TodayTitle", "t.bir", "TITLE=" + kTitleAndClear + "\r\nA 1990 1 1\r\n", "today FILE --date 2025-01-01",
     Stream::kOut, "（水）  \\x1b]0;OWNED\\x07\\x1b[2J\n"},
    {"TodayName", "n.bir", kOsc52 + " 1990 1 1\r\n", "today FILE --date 2025-01-01", Stream::kOut,
     "\n\\x1b]52;c;SGk=\\x07  －"},
    {"EntriesPath", "a\x1b[2Jb.bir", "A 1990 1 1\r\n", "entries FILE", Stream::kOut, "A  (FOLDER/a\\x1b[2Jb.bir:1)\n"},
    {"EntriesC1CharacterThatBecameAMark", "c1.bir", kUtf8Mark + "A" + kCsi + "31m 1990 1 1\n", "entries FILE",
     Stream::kOut, ":1: U+009B \\x9b (Shift-JIS にない文字)\n"},
    {"EntriesOverrideThatBecameAMark", "o.bir", kUtf8Mark + "A" + kOverride + "B 1990 1 1\n", "entries FILE",
     Stream::kOut, ":1: U+202E \\u202e (Shift-JIS にない文字)\n"},
    {"EntriesJsonOverrideThatBecameAMark", "o.bir", kUtf8Mark + "A" + kOverride + "B 1990 1 1\n", "entries --json FILE",
     Stream::kOut, "\"code\": \"U+202E\", \"character\": \"\\u202e\"}"},
    {"EntriesCannotRead", "x\x1b]0;t\x07\xE2\x80\xAE.bir", "", "entries FILE", Stream::kError,
     "kavo-cli: entries: cannot read FOLDER/x\\x1b]0;t\\x07\\u202e.bir\n"},
    {"TodayCannotRead", "x\x1b[2J.bir", "", "today FILE", Stream::kError,
     "kavo-cli: today: cannot read FOLDER/x\\x1b[2J.bir\n"},
    {"IcsCannotRead", "x\x1b[2J.bir", "", "ics FILE", Stream::kError,
     "kavo-cli: ics: cannot read FOLDER/x\\x1b[2J.bir\n"},
    {"Utf32FileCannotBeRead", "u\x1b[2J.bir", Utf32Le("A 1990 1 1\r\n"), "today FILE", Stream::kError,
     "kavo-cli: today: cannot read FOLDER/u\\x1b[2J.bir: UTF-32LE is not an encoding of birthday files\n"},
    {"ArgumentInAUsageError", "a.bir", "A 1990 1 1\r\n", "today FILE --date '\x1b[2J'", Stream::kError,
     "kavo-cli: today: --date '\\x1b[2J' is not a date"},
    {"UnknownCommand", "a.bir", "", "'" + kCsi + "2J'", Stream::kError, "kavo-cli: unknown command '\\x9b2J'"},
};

class CommandOutputTest : public ::testing::TestWithParam<PrintCase> {};

// The search goes on behind the inserted value, so a value that contains the placeholder isn't
// expanded again: "A" to "AA" in "A" ends after one step. The placeholder must not be empty, or it
// would match forever.
std::string Replaced(std::string text, const std::string& placeholder, const std::string& value) {
  for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
  return text;
}

TEST_P(CommandOutputTest, PrintsNoControlOfTheFileOrTheCommandLine) {
  const PrintCase& row = GetParam();
  kavo::test::TempFolder temp;
  const std::string path = row.bytes.empty() ? temp.Path(row.fileName) : temp.Write(row.fileName, row.bytes);
  // The order matters for standard error: 2>&1 first points it at the captured output, then
  // standard output alone is dropped. The other way round both would be lost.
  const std::string redirect = row.stream == Stream::kOut ? " 2>/dev/null" : " 2>&1 >/dev/null";
  // The quotes keep the shell from acting on the semicolon, brackets and ESC in some file names.
  const std::string arguments = Replaced(row.arguments, "FILE", "'" + path + "'");
  const std::string printed = RunShell(std::string(KAVO_CLI_PATH) + " " + arguments + redirect).out;
  // This has to come with the checks below, which an empty output would pass. The exit status
  // isn't looked at, since rows of failing commands run here too.
  EXPECT_NE(printed.find(Replaced(row.expected, "FOLDER", temp.path())), std::string::npos) << printed;
  for (const std::string& control : {std::string("\x1b"), std::string("\x07"), kCsi, kOverride})
    EXPECT_EQ(printed.find(control), std::string::npos) << printed;
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandOutputTest, ::testing::ValuesIn(kPrintCases), kavo::test::RowName());

}  // namespace
