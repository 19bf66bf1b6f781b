/*
 * Turns one birthday file into an iCalendar text on standard output. RunIcsCommand checks the
 * arguments and reads the file into a master list, and only then lets WriteCalendar print, so a
 * failed read leaves no half calendar behind. PeopleOf gives each entry a UID stem, and Event
 * joins it with the day, so that a later run gives the same event the same UID.
 */
#include "tools/ics_command.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "calc/calendar.h"
#include "calc/rhythm.h"
#include "tools/cli_support.h"
#include "tools/icalendar.h"
#include "tools/master_list.h"
#include "tools/triple_critical_days.h"
#include "win16.h"

namespace kavo::cli {
namespace {

constexpr char kUsage[] = "usage: kavo-cli ics FILE [--from YYYY-MM-DD] [--months N]";
constexpr int kMaxMonths = 1200;

struct Arguments {
  std::string file;
  // A day number; 0 means not given, and ParseArguments then puts in today.
  int32_t from = 0;
  int months = 12;
};

int ParseMonths(const std::string& text) {
  int months = 0;
  for (char c : text) {
    // Testing months before the multiplication keeps it at 1200 * 10 + 9 = 12009 at most, so a
    // long row of digits cannot overflow.
    if (c < '0' || c > '9' || months > kMaxMonths) throw UsageError("ics: --months takes a number from 1 to 1200");
    months = months * 10 + (c - '0');
  }
  // An empty text leaves months at 0 and is refused here.
  if (months < 1 || months > kMaxMonths) throw UsageError("ics: --months takes a number from 1 to 1200");
  return months;
}

Arguments ParseArguments(int argc, char** argv) {
  Arguments arguments;
  std::vector<std::string> files;
  for (int i = 0; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--from" || arg == "--months") {
      if (i + 1 == argc) throw UsageError("ics: " + arg + " needs a value; " + kUsage);
      // The next argument is the value whatever it looks like; when an option is repeated, the
      // last value counts.
      std::string value = argv[++i];
      if (arg == "--from")
        arguments.from = RequireIsoDate(value, "ics: --from");
      else
        arguments.months = ParseMonths(value);
    } else if (arg.size() > 1 && arg[0] == '-') {
      throw UsageError("ics: unknown option " + arg + "; " + kUsage);
    } else {
      // A lone "-" also ends up here, as a file name.
      files.push_back(arg);
    }
  }
  if (files.size() != 1) throw UsageError(kUsage);
  arguments.file = files[0];
  if (arguments.from == 0) arguments.from = TodayDayNumber();
  return arguments;
}

// The day after the last one shown: the same day of the month `months`
// later, or that month's last day; the calendar ends with 9999.
int32_t EndOfRange(int32_t from, int months) {
  CalendarDate date = DateFromDayNumber(from);
  // Counting in months lets the division carry into the year: 2025-01-31 and 1 month give 24301,
  // which is year 2025, month 2, and the day drops from 31 to 28.
  int index = date.year * 12 + date.month - 1 + months;
  uint16_t year = static_cast<uint16_t>(index / 12), month = static_cast<uint16_t>(index % 12 + 1);
  // The end is exclusive, so 31 December 9999 itself is still within the range.
  if (year > 9999) return MakeDayNumber(9999, 12, 31) + 1;
  return MakeDayNumber(year, month, std::min(date.day, DaysInMonth(year, month)));
}

std::string BasicDate(int32_t dayNumber) {
  CalendarDate date = DateFromDayNumber(dayNumber);
  char text[16];
  std::snprintf(text, sizeof text, "%04u%02u%02u", date.year, date.month, date.day);
  return text;
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// FNV-1a: a short fingerprint that stays the same as long as the person's
// line says the same.
uint32_t Fingerprint(const std::string& bytes) {
  // Another start value or step would change every UID, and calendars that already hold the events
  // would take them for new ones.
  uint32_t hash = 2166136261u;
  for (unsigned char c : bytes) hash = (hash ^ c) * 16777619u;
  return hash;
}

struct Person {
  std::string name;  // UTF-8
  int32_t birth;
  std::string uidStem;
};

// The entry without its sequence number identifies the person across
// reads; identical lines are told apart by their order.
std::vector<Person> PeopleOf(const MasterData& data) {
  std::vector<Person> people;
  std::map<std::string, int> seen;
  for (const MasterEntry& entry : data.entries) {
    // The sequence number stands after the last TAB. With it in the key, a line added higher up in
    // the file would change the UIDs of the people below.
    std::string key = entry.text.substr(0, entry.text.rfind('\t'));
    char stem[64];
    std::snprintf(stem, sizeof stem, "%s-%08x", BasicDate(entry.person.birth).c_str(), Fingerprint(key));
    std::string uidStem = stem;
    // The first of several identical lines keeps the plain stem, the second gets "-2", the third
    // "-3", so a copy added later leaves the first one's UIDs alone.
    if (int count = ++seen[key]; count > 1) uidStem += "-" + std::to_string(count);
    people.push_back({platform::ShiftJisToUtf8(EntryName(entry.text)), entry.person.birth, uidStem});
  }
  return people;
}

std::string Description(const Person& person, const CriticalDay& day) {
  std::string text = "誕生日 " + FormatIsoDate(person.birth) + "、経過日数 " + std::to_string(day.day - person.birth);
  if (day.kind == DayKind::kPairFirst) text += "、2日続きの1日目";
  if (day.kind == DayKind::kPairSecond) text += "、2日続きの2日目";
  return text;
}

// The UID is made of the day, the birth date and the fingerprint, so it is unique per person and
// day. DTEND is exclusive in iCalendar: an event on 20250603 ends on 20250604. Only the free texts
// are escaped, as the other values are built here from digits and fixed words.
std::string Event(const Person& person, const CriticalDay& day, const std::string& stamp) {
  return ContentLine("BEGIN:VEVENT") + ContentLine("UID:" + BasicDate(day.day) + "-" + person.uidStem + "@kavo") +
         ContentLine("DTSTAMP:" + stamp) + ContentLine("DTSTART;VALUE=DATE:" + BasicDate(day.day)) +
         ContentLine("DTEND;VALUE=DATE:" + BasicDate(day.day + 1)) +
         ContentLine("SUMMARY:" + EscapeText("トリプルクリティカル日: " + person.name)) +
         ContentLine("DESCRIPTION:" + EscapeText(Description(person, day))) + ContentLine("TRANSP:TRANSPARENT") +
         ContentLine("END:VEVENT");
}

// Writes each event as soon as it is made, so that memory stays the same
// however long the calendar grows.
void WriteCalendar(FILE* out, const MasterData& data, int32_t from, int32_t end) {
  auto write = [out](const std::string& text) { std::fwrite(text.data(), 1, text.size(), out); };
  // Taken once, so that all events of a run bear the same stamp.
  std::string stamp = UtcStamp();
  write(ContentLine("BEGIN:VCALENDAR") + ContentLine("VERSION:2.0") + ContentLine("PRODID:-//KAVO//kavo-cli//JA") +
        ContentLine("CALSCALE:GREGORIAN") +
        ContentLine("X-WR-CALNAME:" +
                    EscapeText(data.title.empty() ? "カボラ" : "カボラ " + platform::ShiftJisToUtf8(data.title))));
  for (const Person& person : PeopleOf(data))
    ForEachTripleCriticalDay(person.birth, from, end,
                             [&](const CriticalDay& day) { write(Event(person, day, stamp)); });
  write(ContentLine("END:VCALENDAR"));
}

}  // namespace

int RunIcsCommand(int argc, char** argv) {
  Arguments arguments = ParseArguments(argc, argv);
  std::string cannotRead;
  // CannotReadLine never returns an empty text, so an empty cannotRead afterwards means that the
  // file was read.
  MasterData data = ReadIntoMasterList({arguments.file}, [&](const FileRead& file) {
    if (!file.read.readable) cannotRead = CannotReadLine("ics", file);
  });
  if (!cannotRead.empty()) {
    std::fputs(cannotRead.c_str(), stderr);
    return 1;
  }
  WriteCalendar(stdout, data, arguments.from, EndOfRange(arguments.from, arguments.months));
  return 0;
}

}  // namespace kavo::cli
