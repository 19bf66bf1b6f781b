#include "data/person_lists.h"

#include <cstring>

#include "state/app_state.h"

namespace kavo {
namespace {

// A TAB far beyond the width of a list: only the name shows.
constexpr int16_t kTabDistance = 256;

uint16_t SexOfEntry(const char* text) {
  if (std::strstr(text, "\tM\t")) return kSexMale;
  if (std::strstr(text, "\tF\t")) return kSexFemale;
  return kSexNotGiven;
}

bool Passes(uint16_t sex, uint8_t filter) {
  if (filter == kSexMale || filter == kSexFemale) return sex == filter;
  return true;
}

// Like atol on a 32-bit long: leading blanks, one sign, then digits; the
// value wraps instead of overflowing. nullptr (a missing field) gives 0.
int32_t ReadNumber(const char* field) {
  if (!field) return 0;
  while (*field == ' ' || *field == '\t') ++field;
  bool negative = false;
  if (*field == '+' || *field == '-') negative = *field++ == '-';
  uint32_t value = 0;
  for (; *field >= '0' && *field <= '9'; ++field) value = value * 10u + static_cast<uint32_t>(*field - '0');
  return static_cast<int32_t>(negative ? 0u - value : value);
}

// The next field of text at a TAB; a run of TABs is one separation.
const char* NextField(char*& cursor) {
  while (*cursor == '\t') ++cursor;
  if (*cursor == '\0') return nullptr;
  const char* field = cursor;
  while (*cursor != '\0' && *cursor != '\t') ++cursor;
  if (*cursor == '\t') *cursor++ = '\0';
  return field;
}

uint16_t SexOfLetter(const char* field) {
  if (field && std::strcmp(field, "M") == 0) return kSexMale;
  if (field && std::strcmp(field, "F") == 0) return kSexFemale;
  return kSexNotGiven;
}

}  // namespace

void FillNameList(HWND masterList, HWND nameList, uint8_t filter) {
  SendMessage(nameList, LB_RESETCONTENT, 0, 0);
  char text[kEntryTextBuffer];
  for (WPARAM i = 0;; ++i) {
    if (SendMessage(masterList, LB_GETTEXT, i, FarPointer(text)) == LB_ERR) return;
    if (!Passes(SexOfEntry(text), filter)) continue;
    LRESULT added = SendMessage(nameList, LB_ADDSTRING, 0, FarPointer(text));
    if (added == LB_ERR || added == LB_ERRSPACE) return;
  }
}

PersonSelection ReadSelection(HWND nameList) {
  LRESULT index = SendMessage(nameList, LB_GETCURSEL, 0, 0);
  if (index == LB_ERR) return {};
  char text[kEntryTextBuffer];
  if (SendMessage(nameList, LB_GETTEXT, static_cast<WPARAM>(index), FarPointer(text)) == LB_ERR) return {};
  char* cursor = text;
  NextField(cursor);  // the name
  PersonSelection selection;
  selection.birth = ReadNumber(NextField(cursor));
  selection.sex = SexOfLetter(NextField(cursor));
  selection.sequence = ReadNumber(NextField(cursor));
  return selection;
}

void RefillNameLists() {
  AppState& app = App();
  const HWND(&nameLists)[3] = app.NameLists;
  const uint8_t filters[3] = {app.UpperLowerFilter, app.MiddleFilter, app.UpperLowerFilter};
  for (int i = 0; i < 3; ++i) FillNameList(app.MasterList, nameLists[i], filters[i]);
  for (HWND list : nameLists) SendMessage(list, LB_SETTABSTOPS, 1, FarPointer(&kTabDistance));
  for (int i = 0; i < 3; ++i) SendMessage(nameLists[i], LB_SETCURSEL, static_cast<WPARAM>(i), 0);
  for (int i = 0; i < 3; ++i) app.Selections[i] = ReadSelection(nameLists[i]);
}

}  // namespace kavo
