// What the companion tool's commands share: reading and writing dates,
// today's local date, JSON strings, and the usage error.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kavo::cli {

// A bad argument: the message is printed on one line and the tool exits 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The arguments of a command that takes only --json besides its dates.
struct JsonAndDates {
  bool json = false;
  std::vector<std::string> dates;
};
// Throws UsageError on any other option, naming the command.
JsonAndDates ReadJsonAndDates(const char* command, int argc, char** argv);

// YYYY-MM-DD of a real calendar day from 1583 to 9999, as a day number.
std::optional<int32_t> ParseIsoDate(const std::string& text);
// Like ParseIsoDate, but throws UsageError naming what was wrong.
int32_t RequireIsoDate(const std::string& text, const char* what);
std::string FormatIsoDate(int32_t dayNumber);
// English weekday name of a day number ("Sunday").
const char* WeekdayName(int32_t dayNumber);
// Japanese weekday name of a day number, one character ("日").
const char* JapaneseWeekday(int32_t dayNumber);
// The sex as one Japanese character: 男, 女, or － when not given.
const char* SexJapanese(uint16_t sex);
// The sex as the letter of a person entry: M, F, or N when not given.
const char* SexLetter(uint16_t sex);
// Today's local date as a day number.
int32_t TodayDayNumber();
// The command's status once standard output is flushed: 1, with one line
// on standard error, when the output could not be written.
int FinishOutput(int status);
// text as a JSON string literal, quotes included. Every control character
// (terminal_text.h) is a \u escape, C1 and bidirectional ones too, so that
// the JSON a terminal shows cannot act on it; a byte that is no UTF-8
// becomes U+FFFD.
std::string JsonString(std::string_view text);

}  // namespace kavo::cli
