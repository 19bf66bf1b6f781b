#include "tools/master_list.h"

#include "data/birthday_file.h"
#include "data/person_lists.h"
#include "state/app_state.h"
#include "win16.h"

namespace kavo::cli {

MasterData ReadIntoMasterList(const std::vector<std::string>& paths, const AfterRead& afterRead) {
  MasterData data;
  HWND master = CreateWindow("LISTBOX", "NAMELIST_0", 0, 0, 0, 1, 1, 0, 200, 0, nullptr);
  for (const std::string& path : paths) {
    std::string shiftJis = platform::AdoptNativePath(path);
    uint32_t first = NextSequenceNumber();
    BirthdayRead read;
    LoadBirthdayFile(master, shiftJis.c_str(), &read);
    if (afterRead) afterRead({path, first, read});
  }
  data.title = App().DataTitle;
  char text[kEntryTextBuffer];
  for (WPARAM i = 0; SendMessage(master, LB_GETTEXT, i, FarPointer(text)) != LB_ERR; ++i) {
    SendMessage(master, LB_SETCURSEL, i, 0);
    data.entries.push_back({text, ReadSelection(master)});
  }
  DestroyWindow(master);
  return data;
}

MasterData ReadIntoMasterList(const std::vector<std::string>& paths, std::vector<std::string>& unreadable) {
  return ReadIntoMasterList(paths, [&](const FileRead& file) {
    if (!file.read.readable) unreadable.push_back(file.path);
  });
}

std::string EntryName(const std::string& entryText) {
  std::string name = entryText.substr(0, entryText.find('\t'));
  if (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

}  // namespace kavo::cli
