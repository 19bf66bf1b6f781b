// Feeds arbitrary bytes as a birthday file to the reader, then fills the
// name lists from the master list, and checks what must hold whatever the
// file: every entry is a well-formed person entry of at most 149 bytes with
// consecutive sequence numbers, every selection reads back a real person,
// and the title fits its 64 bytes.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data/birthday_file.h"
#include "data/person_lists.h"
#include "state/app_state.h"
#include "win16.h"

namespace {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "birthday file fuzz: %s\n", what);
  std::abort();
}

struct Lists {
  HWND master = CreateWindow("LISTBOX", "NAMELIST_0", 0, 0, 0, 1, 1, 0, 200, 1, nullptr);
  HWND names[3] = {CreateWindow("LISTBOX", "NAMELIST_1", 0, 0, 0, 1, 1, 0, 201, 1, nullptr),
                   CreateWindow("LISTBOX", "NAMELIST_2", 0, 0, 0, 1, 1, 0, 202, 1, nullptr),
                   CreateWindow("LISTBOX", "NAMELIST_3", 0, 0, 0, 1, 1, 0, 203, 1, nullptr)};
};

// The file lives in memory; the reader opens it by path like any other.
struct MemoryFile {
  int fd = memfd_create("fuzz.bir", 0);
  std::string path = "/proc/self/fd/" + std::to_string(fd);
};

void CheckEntry(const char* text, uint32_t sequence) {
  size_t length = std::strlen(text);
  Require(length <= 149, "entry longer than 149 bytes");
  const char* tab = std::strchr(text, '\t');
  Require(tab && tab != text, "entry without a name");
  char* end;
  long day = std::strtol(tab + 1, &end, 10);
  Require(day > 0 && day <= 3652059 && *end == '\t', "bad day number");
  Require((end[1] == 'M' || end[1] == 'F' || end[1] == 'N') && end[2] == '\t', "bad sex letter");
  Require(std::strtoul(end + 3, &end, 10) == sequence && *end == '\0', "bad sequence number");
}

}  // namespace

// The keywords and the default name are literals: a build that lost their
// Shift-JIS bytes would fuzz another program, so it stops here.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char entry[kavo::kEntrySize];
  Require(kavo::ParseBirthdayLine("\x92\x6A 1990 1 1", entry) == 1, "keyword line rejected");
  Require(std::strstr(entry, "\t726468\tM\t") == entry + 14 && std::memcmp(entry, "\x96\xBC\x96\xB3", 4) == 0,
          "literals are not Shift-JIS: male keyword or default name lost");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Lists lists;
  static MemoryFile file;
  Require(ftruncate(file.fd, 0) == 0, "ftruncate");
  Require(size == 0 || pwrite(file.fd, data, size, 0) == static_cast<ssize_t>(size), "pwrite");

  kavo::AppState& app = kavo::App();
  SendMessage(lists.master, LB_RESETCONTENT, 0, 0);
  const uint32_t first = kavo::NextSequenceNumber();
  kavo::LoadBirthdayFile(lists.master, file.path.c_str());
  Require(std::strlen(app.DataTitle) <= 64, "title longer than 64 bytes");

  const LRESULT count = SendMessage(lists.master, LB_GETCOUNT, 0, 0);
  Require(kavo::NextSequenceNumber() - first == static_cast<uint32_t>(count), "numbers and entries disagree");
  char text[kavo::kEntryTextBuffer];
  for (LRESULT i = 0; i < count; ++i) {
    SendMessage(lists.master, LB_GETTEXT, static_cast<WPARAM>(i), FarPointer(text));
    CheckEntry(text, first + static_cast<uint32_t>(i));
  }

  app.MasterList = lists.master;
  for (int i = 0; i < 3; ++i) app.NameLists[i] = lists.names[i];
  app.UpperLowerFilter = size > 0 ? data[0] % 3 : 0;
  app.MiddleFilter = size > 1 ? data[1] % 3 : 0;
  kavo::RefillNameLists();
  for (const kavo::PersonSelection& selection : app.Selections) {
    bool none = selection.sequence == 0 && selection.birth == 0 && selection.sex == 0;
    bool person = selection.birth > 0 && static_cast<uint32_t>(selection.sequence) >= first && selection.sex <= 2;
    Require(none || person, "selection is neither a person nor none");
  }
  return 0;
}
