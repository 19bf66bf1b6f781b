/*
 * Builds one PersonDay for each entry read from the birthday files and prints the list either as
 * JSON or as aligned columns. RunTodayCommand parses the arguments, reads the files and fills in
 * report and birthday before it chooses PrintJson or PrintPlain. PersonDay holds the name
 * unescaped, and each output applies its own escaping. A missing report means a birth after the
 * day, which both outputs handle in a branch of their own.
 */
#include "tools/today_command.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "tools/birthday_ahead.h"
#include "tools/cli_support.h"
#include "tools/day_arguments.h"
#include "tools/master_list.h"
#include "tools/rhythm_report.h"
#include "tools/terminal_text.h"
#include "win16.h"

namespace kavo::cli {
namespace {

constexpr char kUsage[] = "usage: kavo-cli today FILE [MORE_FILES...] [--date YYYY-MM-DD] [--days N] [--json]";

struct PersonDay {
  std::string name;  // UTF-8
  uint16_t sex;
  int32_t birth;
  std::optional<RhythmReport> report;  // none before the person is born
  std::optional<Birthday> birthday;
};

// ---- JSON: the members of rhythm --json and the person's own.

std::string JsonObject(const PersonDay& person, int32_t day) {
  std::string json = "{\"name\": " + JsonString(person.name) + ", \"sex\": \"" + SexLetter(person.sex) + "\", ";
  // Both branches write the same five keys and leave off the trailing comma, which the next member
  // brings. elapsed_days is negative in the second: -3 for a birth three days ahead.
  if (person.report) {
    json += RhythmJsonMembers(*person.report);
  } else {
    // Not born yet: no phases, and the day of birth is the next triple
    // critical day.
    json += "\"birth\": \"" + FormatIsoDate(person.birth) + "\", \"date\": \"" + FormatIsoDate(day) +
            "\", \"elapsed_days\": " + std::to_string(day - person.birth) +
            ", \"phases\": null, \"next_triple_critical\": {\"date\": \"" + FormatIsoDate(person.birth) +
            "\", \"kind\": \"single\"}";
  }
  json += std::string(", \"triple_critical\": ") +
          (person.report && IsTripleCriticalDay(*person.report) ? "true" : "false");
  json += ", \"birthday_in_days\": " + (person.birthday ? std::to_string(person.birthday->inDays) : "null");
  json += ", \"birthday_age\": " + (person.birthday ? std::to_string(person.birthday->age) : "null");
  return json + "}";
}

void PrintJson(const std::vector<PersonDay>& people, int32_t day) {
  std::string out = "[";
  // The comma goes before every object but the first, so an empty list still prints a valid array.
  for (size_t i = 0; i < people.size(); ++i) out += (i ? ",\n  " : "\n  ") + JsonObject(people[i], day);
  std::printf("%s\n]\n", out.c_str());
}

// ---- Plain: one line a person, in columns.

constexpr int kRhythmColumn = 12;
// The heading of this column is 11 full-width characters, 22 columns; a date with （2日続き） takes 21.
constexpr int kTripleColumn = 22;
constexpr int kMaxNameColumn = 24;

std::string RhythmCell(const PersonDay& person, int rhythm) {
  if (!person.report) return "－";
  uint16_t phase = person.report->phases[rhythm];
  char cell[32];
  std::snprintf(cell, sizeof cell, "%2u %s", phase,
                kStateJapaneseNames[static_cast<int>(StateOf(phase, static_cast<Rhythm>(rhythm)))]);
  return cell;
}

// An unborn person's day of birth stands as the next triple critical day, as in the JSON. In a
// current pair, a first day other than the report's day must be yesterday.
std::string TripleCell(const PersonDay& person) {
  if (!person.report) return FormatIsoDate(person.birth);
  const RhythmReport& report = *person.report;
  if (IsTripleCriticalDay(report))
    return !report.next.pair ? "★今日" : report.next.firstDay == report.day ? "★今日と明日" : "★昨日と今日";
  return FormatIsoDate(report.next.firstDay) + (report.next.pair ? "（2日続き）" : "");
}

// Age 0 marks the day of birth itself. Three days ahead gives 3日後に生まれる or 3日後に30歳, and today gives
// 今日生まれる or 今日で30歳.
std::string BirthdayCell(const PersonDay& person) {
  if (!person.birthday) return "";
  const Birthday& birthday = *person.birthday;
  std::string when = birthday.inDays == 0 ? "今日" : std::to_string(birthday.inDays) + "日後に";
  if (birthday.age == 0) return when + "生まれる";
  return when + (birthday.inDays == 0 ? "で" : "") + std::to_string(birthday.age) + "歳";
}

void PrintLine(std::vector<std::string> cells, const std::vector<int>& widths) {
  std::string line;
  for (size_t i = 0; i < cells.size(); ++i)
    line += i + 1 < cells.size() ? PadToWidth(cells[i], widths[i]) + "  " : cells[i];
  // Clears the padding left before an empty birthday cell. For a line of spaces alone, npos + 1
  // wraps to 0 and the whole line goes.
  line.erase(line.find_last_not_of(' ') + 1);
  std::printf("%s\n", line.c_str());
}

// The title and the names come from the file: they are escaped before
// they are measured, so that the columns line up as the terminal shows them.
void PrintPlain(const std::string& title, const std::vector<PersonDay>& people, int32_t day) {
  std::printf("%s（%s）  %s\n", FormatIsoDate(day).c_str(), JapaneseWeekday(day),
              VisibleText(platform::ShiftJisToUtf8(title)).c_str());
  std::vector<std::string> names;
  int nameColumn = TerminalWidth("名前");
  for (const PersonDay& person : people) {
    names.push_back(VisibleText(person.name));
    nameColumn = std::max(nameColumn, std::min(TerminalWidth(names.back()), kMaxNameColumn));
  }
  // One width per cell; PrintLine never pads the last cell, so its 0 is not read.
  const std::vector<int> widths = {nameColumn, 2, 10, kRhythmColumn, kRhythmColumn, kRhythmColumn, kTripleColumn, 0};
  PrintLine({"名前", "性", "誕生日", "身体", "感情", "知性", "トリプルクリティカル日", "誕生日"}, widths);
  for (size_t i = 0; i < people.size(); ++i) {
    const PersonDay& person = people[i];
    PrintLine({names[i], SexJapanese(person.sex), FormatIsoDate(person.birth), RhythmCell(person, 0),
               RhythmCell(person, 1), RhythmCell(person, 2), TripleCell(person), BirthdayCell(person)},
              widths);
  }
}

}  // namespace

int RunTodayCommand(int argc, char** argv) {
  DayArguments arguments = ParseDayArguments("today", kUsage, {"--json"}, argc, argv);
  std::vector<std::string> unreadable;  // lines for standard error
  MasterData data = ReadIntoMasterList(arguments.files, "today", unreadable);
  std::vector<PersonDay> people;
  people.reserve(data.entries.size());
  for (const MasterEntry& entry : data.entries) {
    PersonDay person{platform::ShiftJisToUtf8(EntryName(entry.text)), entry.person.sex, entry.person.birth,
                     std::nullopt, NextBirthday(entry.person.birth, arguments.day, arguments.days)};
    // MakeRhythmReport must not get a day before birth. On the day of birth itself the report
    // exists, with 0 elapsed days.
    if (person.birth <= arguments.day) person.report = MakeRhythmReport(person.birth, arguments.day);
    people.push_back(std::move(person));
  }
  if (arguments.Has("--json"))
    PrintJson(people, arguments.day);
  else
    PrintPlain(data.title, people, arguments.day);
  // File errors come after the report, and one unreadable file makes the status 1 even though the
  // other people were printed.
  for (const std::string& line : unreadable) std::fputs(line.c_str(), stderr);
  return unreadable.empty() ? 0 : 1;
}

}  // namespace kavo::cli
