/*
 * Gathers the contents of a month sheet as UTF-8 data, without drawing anything. MakeMonthSheet
 * builds the heading and one SheetPerson per entry, with the triple critical days that fall in the
 * month. TripleCriticalLines then regroups those days by date, for the range of people its caller
 * chooses.
 */
#include "tools/month_sheet.h"

#include <map>

#include "app/window_caption.h"
#include "calc/calendar.h"
#include "tools/cli_support.h"
#include "win16.h"

namespace kavo::cli {
namespace {

// The program's name, for data without a title (Shift-JIS).
constexpr char kProgramName[] = "\x83\x4A\x83\x7B\x83\x89";

std::string JapaneseDate(int32_t dayNumber) {
  CalendarDate date = DateFromDayNumber(dayNumber);
  return std::to_string(date.year) + "年" + std::to_string(date.month) + "月" + std::to_string(date.day) + "日";
}

// Any other sex value leaves the birth date standing alone.
std::string Details(int32_t birth, uint16_t sex) {
  std::string details = JapaneseDate(birth) + "生まれ";
  if (sex == kSexMale) details += "　男性";
  if (sex == kSexFemale) details += "　女性";
  return details;
}

const char* KindNote(DayKind kind) {
  return kind == DayKind::kPairFirst ? "（2日続きの1日目）" : kind == DayKind::kPairSecond ? "（2日続きの2日目）" : "";
}

}  // namespace

MonthSheet MakeMonthSheet(const MasterData& data, uint16_t year, uint16_t month, int32_t today) {
  char caption[kCaptionSize];
  // The caption is built in Shift-JIS, which is why the fallback name is Shift-JIS too, and
  // converted as a whole afterwards.
  BuildWindowTitle(caption, data.title.empty() ? kProgramName : data.title.c_str(), year, month);
  MonthSheet sheet{platform::ShiftJisToUtf8(caption), year, month, today, {}};
  // end is the first day of the next month and is left out: for June it is first + 30.
  const int32_t first = MakeDayNumber(year, month, 1), end = first + DaysInMonth(year, month);
  sheet.people.reserve(data.entries.size());
  for (const MasterEntry& entry : data.entries) {
    const PersonSelection& person = entry.person;
    SheetPerson sheetPerson{platform::ShiftJisToUtf8(EntryName(entry.text)),
                            Details(person.birth, person.sex),
                            person.birth,
                            person.sex,
                            {}};
    ForEachTripleCriticalDay(person.birth, first, end,
                             [&](const CriticalDay& day) { sheetPerson.tripleDays.push_back(day); });
    sheet.people.push_back(std::move(sheetPerson));
  }
  return sheet;
}

// The caller must keep last within sheet.people.
std::vector<std::string> TripleCriticalLines(const MonthSheet& sheet, size_t first, size_t last) {
  std::map<int32_t, std::string> names;
  for (size_t i = first; i < last; ++i)
    for (const CriticalDay& day : sheet.people[i].tripleDays) {
      // The first name of a day creates its empty line; later names are joined on with "、" in list
      // order. A day without names gets no entry and so no line.
      std::string& line = names[day.day];
      line += (line.empty() ? "" : "、") + sheet.people[i].name + KindNote(day.kind);
    }
  std::vector<std::string> lines;
  for (const auto& [day, who] : names) {
    CalendarDate date = DateFromDayNumber(day);
    lines.push_back(std::to_string(date.month) + "月" + std::to_string(date.day) + "日（" + JapaneseWeekday(day) +
                    "）　" + who);
  }
  return lines;
}

}  // namespace kavo::cli
