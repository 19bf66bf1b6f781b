/*
 * Converts between the text that commands read or print and the values they work with, such as day
 * numbers. A date passes ParseIsoDate's checks of form, digits and calendar before MakeDayNumber
 * sees it, and RequireIsoDate turns a failure into a UsageError. FinishOutput belongs after a
 * command's last output, since a failed write replaces the exit status.
 */
#include "tools/cli_support.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "calc/calendar.h"
#include "state/person_selection.h"
#include "tools/locale_output.h"
#include "tools/terminal_text.h"

namespace kavo::cli {
namespace {

// The caller makes sure that start + count lies within text, as no length is checked here.
bool ReadDigits(const std::string& text, size_t start, size_t count, int& value) {
  value = 0;
  for (size_t i = start; i < start + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

std::string JsonEscape(char32_t code, bool noUtf8) {
  if (noUtf8) return "\\ufffd";
  if (code == '\n') return "\\n";
  if (code == '\r') return "\\r";
  if (code == '\t') return "\\t";
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(code));
  return escaped;
}

}  // namespace

JsonAndDates ReadJsonAndDates(const char* command, int argc, char** argv) {
  JsonAndDates arguments;
  for (int i = 0; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--json")
      arguments.json = true;
    else if (arg.starts_with("-"))
      throw UsageError(std::string(command) + ": unknown option " + arg);
    else
      arguments.dates.push_back(arg);
  }
  return arguments;
}

std::optional<int32_t> ParseIsoDate(const std::string& text) {
  int year, month, day;
  // The length is tested first, so that the fixed positions read here and by ReadDigits exist.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) || !ReadDigits(text, 8, 2, day))
    return std::nullopt;
  // The month is known to be 1 to 12 before DaysInMonth is asked. 2023-02-29 fails here, as that
  // February has 28 days; four digits keep the year at 9999 or below.
  if (year < 1583 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(static_cast<uint16_t>(year), static_cast<uint16_t>(month)))
    return std::nullopt;
  return MakeDayNumber(static_cast<uint16_t>(year), static_cast<uint16_t>(month), static_cast<uint16_t>(day));
}

int32_t RequireIsoDate(const std::string& text, const char* what) {
  if (auto dayNumber = ParseIsoDate(text)) return *dayNumber;
  throw UsageError(std::string(what) + " '" + text + "' is not a date YYYY-MM-DD between 1583-01-01 and 9999-12-31");
}

std::string FormatIsoDate(int32_t dayNumber) {
  CalendarDate date = DateFromDayNumber(dayNumber);
  char text[24];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u", date.year, date.month, date.day);
  return text;
}

const char* WeekdayName(int32_t dayNumber) {
  // The order follows WeekdayIndex, whose 0 is a Wednesday; JapaneseWeekday keeps the same order.
  static const char* const kNames[7] = {"Wednesday", "Thursday", "Friday", "Saturday", "Sunday", "Monday", "Tuesday"};
  return kNames[WeekdayIndex(dayNumber)];
}

const char* JapaneseWeekday(int32_t dayNumber) {
  static const char* const kNames[7] = {"水", "木", "金", "土", "日", "月", "火"};
  return kNames[WeekdayIndex(dayNumber)];
}

const char* SexJapanese(uint16_t sex) { return sex == kSexMale ? "男" : sex == kSexFemale ? "女" : "－"; }
const char* SexLetter(uint16_t sex) { return sex == kSexMale ? "M" : sex == kSexFemale ? "F" : "N"; }

int32_t TodayDayNumber() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0: 124 and 0 mean January 2024.
  return MakeDayNumber(static_cast<uint16_t>(local.tm_year + 1900), static_cast<uint16_t>(local.tm_mon + 1),
                       static_cast<uint16_t>(local.tm_mday));
}

int FinishOutput(int status) {
  int error = EndLocaleOutput();
  if (error == 0) return status;
  std::fprintf(stderr, "kavo-cli: cannot write the output: %s\n", std::strerror(error));
  return 1;
}

std::string JsonString(std::string_view text) {
  std::string quoted;
  for (char c : text) {
    // Quotes and backslashes are escaped before EscapeControls runs; afterwards, the backslashes
    // of its own escapes would be doubled.
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return "\"" + EscapeControls(quoted, JsonEscape) + "\"";
}

}  // namespace kavo::cli
