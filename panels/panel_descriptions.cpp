/*
 * Turns what the panels show into Japanese sentences and sets them as the windows' accessible
 * descriptions. DescribeChart and DescribeCompatibility also keep their words in the application
 * state, and DescribeNameList joins these kept pieces into the text of a list. A list is therefore
 * rewritten whenever its chart or one of its pairs is described, with the latest words kept for
 * the rest. The date bar feeds no list.
 */
#include "panels/panel_descriptions.h"

#include <cstring>
#include <string>

#include "calc/calendar.h"
#include "calc/rhythm.h"
#include "state/app_state.h"

namespace kavo {
namespace {

const char* const kPositionNames[3] = {"上", "中", "下"};
const char* const kRhythmNames[kRhythmCount] = {"身体", "感情", "知性"};
const char* const kStateNames[] = {"高調期", "低調期", "要注意日"};  // by RhythmState
// By WeekdayIndex: 0 is a Wednesday.
const char* const kWeekdayNames[7] = {"水曜日", "木曜日", "金曜日", "土曜日", "日曜日", "月曜日", "火曜日"};

// The index found doubles as the panel's position. For a window not in the array the result is -1,
// and the callers then leave all descriptions as they are.
template <size_t N>
int PositionOf(HWND hwnd, const HWND (&windows)[N]) {
  for (size_t i = 0; i < N; ++i)
    if (windows[i] == hwnd) return static_cast<int>(i);
  return -1;
}

std::string Number(long value) { return std::to_string(value); }

std::string YearMonth(uint16_t year, uint16_t month) { return Number(year) + "年" + Number(month) + "月"; }

// Going through the day number gives cells outside the month shown the name of their own month.
std::string MonthDay(int32_t dayNumber) {
  const CalendarDate date = DateFromDayNumber(dayNumber);
  return Number(date.month) + "月" + Number(date.day) + "日";
}

// The name of the list's selected entry, the text before its first TAB
// without the blanks that end it; empty when nothing is selected.
std::string SelectedName(HWND nameList) {
  const LRESULT index = SendMessage(nameList, LB_GETCURSEL, 0, 0);
  if (index == LB_ERR) return {};
  char text[kEntryTextBuffer];
  if (SendMessage(nameList, LB_GETTEXT, static_cast<WPARAM>(index), FarPointer(text)) == LB_ERR) return {};
  std::string name(text, std::strcspn(text, "\t"));
  // For a name of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // text is erased.
  return name.erase(name.find_last_not_of(' ') + 1);
}

// Where each rhythm stands today; nothing when today lies outside the
// month or before the birth.
std::string TodaysRhythms(int32_t birth) {
  const AppState& app = App();
  if (app.ShownYear != app.TodayYear || app.ShownMonth != app.TodayMonth) return {};
  const int32_t today = MakeDayNumber(app.TodayYear, app.TodayMonth, app.TodayDay);
  // A birth after today must stop here: the unsigned difference below would wrap to a huge number
  // of elapsed days.
  if (today == 0 || today < birth) return {};
  const auto elapsed = static_cast<uint32_t>(today - birth);
  std::string text = "今日" + Number(app.TodayDay) + "日：";
  for (Rhythm rhythm : {kPhysical, kEmotional, kIntellectual}) {
    const uint16_t phase = Phase(elapsed, rhythm);
    if (rhythm != kPhysical) text += "、";
    text += std::string(kRhythmNames[rhythm]) + " " + kStateNames[static_cast<int>(StateOf(phase, rhythm))] + "（位相" +
            Number(phase) + "）";
  }
  return text + "。";
}

std::string TripleCriticalDays(const BirthPlacement& placement, int32_t start) {
  const TripleCriticalCells marked = MarkedTripleCritical(placement);
  if (marked.count == 0) return "トリプルクリティカル日はありません。";
  std::string text;
  // A cell's day number is start plus its index, so cells 4 and 5 name the days start + 4 and
  // start + 5, joined by one "と".
  for (int i = 0; i < marked.count; ++i)
    text += (i ? "と" : "") + MonthDay(start + static_cast<int32_t>(marked.cells[i]));
  return text + " トリプルクリティカル日。";
}

// What a chart says after its person's name: the month and what it shows
// of it.
std::string ChartWords(const ChartPerson& person, const BirthPlacement& placement, int32_t start) {
  const AppState& app = App();
  const std::string month = YearMonth(app.ShownYear, app.ShownMonth) + "。";
  // The order of these tests matters. PlaceBirth gives kNoCurves for a missing person and for a
  // month without day numbers too, so only after both are ruled out does it mean a birth beyond
  // the last cell.
  if (person.birth == 0) return month + "人が選ばれていません。";
  if (start <= 0) return month + "この月のリズムは表示されません。";
  if (placement.kind == BirthPlacement::kNoCurves) return month + "この月より後に生まれた人です。";
  return month + TodaysRhythms(person.birth) + TripleCriticalDays(placement, start);
}

// What a name list says of one pair of its person's: with whom, and the
// percentages.
std::string PairWords(int position, int panel) {
  const AppState& app = App();
  // Without percentages, because the pair is not valid or has not been described yet, the panel's
  // whole sentence stands in; before the first description that is empty.
  if (app.SpokenPercentages[panel].empty()) return app.SpokenCompatibility[panel];
  // The middle list is paired with the upper one in panel 0 and the lower one in panel 1; an outer
  // list's partner is always the middle one.
  const int other = position == kMiddle ? (panel == 0 ? kUpper : kLower) : kMiddle;
  return std::string(kPositionNames[other]) + "の" + SelectedName(app.NameLists[other]) + "との相性：" +
         app.SpokenPercentages[panel];
}

// A name list speaks for its chart and for the compatibility of its person:
// the upper and lower lists with the middle one, the middle list both
// pairs. Its selected person says the name itself.
void DescribeNameList(int position) {
  AppState& app = App();
  std::string text = app.SpokenCharts[position];
  // Pair 0 is upper with middle and pair 1 lower with middle, so the middle list passes both tests
  // and each outer list just one.
  if (position != kLower) text += PairWords(position, 0);
  if (position != kUpper) text += PairWords(position, 1);
  SetWindowAccessibleDescription(app.NameLists[position], text.c_str());
}

}  // namespace

void DescribeChart(HWND chart, const ChartPerson& person, const BirthPlacement& placement, int32_t start) {
  if (!IsAccessibilityActive()) return;
  AppState& app = App();
  const int position = PositionOf(chart, app.Charts);
  if (position < 0) return;
  const std::string words = ChartWords(person, placement, start);
  // With no person there is no name to say, so the chart goes by its position.
  const std::string head = person.birth == 0 ? std::string(kPositionNames[position]) + "のリズムチャート"
                                             : SelectedName(app.NameLists[position]);
  SetWindowAccessibleDescription(chart, (head + "　" + words).c_str());
  // Kept without the head, since the list's selected entry already says the name. It must be
  // stored before DescribeNameList reads it.
  app.SpokenCharts[position] = words;
  DescribeNameList(position);
}

void DescribeCompatibility(HWND panel, const CompatibilityState& state) {
  if (!IsAccessibilityActive()) return;
  AppState& app = App();
  const int position = PositionOf(panel, app.CompatibilityPanels);
  if (position < 0) return;
  const int outer = position == 0 ? kUpper : kLower;
  std::string text = std::string(kPositionNames[outer]) + "と中の相性：";
  std::string percentages;
  if (!state.valid) {
    // The pair flag does not say why a pair is not valid. A selection with sequence 0 counts as
    // nobody chosen; otherwise both lists hold the same person.
    const bool missing = app.Selections[outer].sequence == 0 || app.Selections[kMiddle].sequence == 0;
    text += missing ? "人が選ばれていない名簿があります。" : "同じ人が選ばれています。";
  } else {
    text += SelectedName(app.NameLists[outer]) + "と" + SelectedName(app.NameLists[kMiddle]) + "　";
    // In the order of the Rhythm values, which index this array below.
    const uint16_t residues[kRhythmCount] = {state.residue23, state.residue28, state.residue33};
    for (Rhythm rhythm : {kPhysical, kEmotional, kIntellectual})
      percentages += std::string(rhythm == kPhysical ? "" : "　") + kRhythmNames[rhythm] + " " +
                     Number(CompatibilityPercent(rhythm, residues[rhythm])) + "%";
    text += percentages;
    // Added after the copy into text, so only the words kept for the lists end with the full stop.
    percentages += "。";
  }
  SetWindowAccessibleDescription(panel, text.c_str());
  // Both texts are stored before the two lists are rewritten, because PairWords reads them. Panel
  // 0 refreshes the upper and middle lists, panel 1 the lower and middle ones.
  app.SpokenCompatibility[position] = text;
  app.SpokenPercentages[position] = percentages;
  DescribeNameList(outer);
  DescribeNameList(kMiddle);
}

void DescribeDateBar(HWND dateBar) {
  if (!IsAccessibilityActive()) return;
  const AppState& app = App();
  std::string text = YearMonth(app.ShownYear, app.ShownMonth) + "の日付。";
  // Today is mentioned only while its own month is shown; any other month gets just its heading.
  if (app.ShownYear == app.TodayYear && app.ShownMonth == app.TodayMonth) {
    const int32_t today = MakeDayNumber(app.TodayYear, app.TodayMonth, app.TodayDay);
    text += "今日は" + Number(app.TodayDay) + "日 " + kWeekdayNames[WeekdayIndex(today)] + "。";
  }
  SetWindowAccessibleDescription(dateBar, text.c_str());
}

}  // namespace kavo
