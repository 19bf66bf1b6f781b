/*
 * Loads birthday bytes through the file reader: they go to a temporary file, the reader fills a
 * fresh list box, and the entries, title and first number come back together.
 */
#include "tests/data/data_test_support.h"

#include <cstdlib>

#include "state/app_state.h"

namespace kavo::testing {

std::string FixturePath(const std::string& name) {
  const char* root = std::getenv("KAVO_SOURCE_DIR");
  return std::string(root ? root : ".") + "/tests/fixtures/" + name;
}

ListBox::ListBox() : handle_(CreateWindow("LISTBOX", "NAMELIST_0", 0, 0, 0, 1, 1, 0, 200, 1, nullptr)) {}

ListBox::~ListBox() { DestroyWindow(handle_); }

std::vector<std::string> ListBox::Entries() const {
  std::vector<std::string> entries;
  char text[256];
  // The first index past the end answers LB_ERR and ends the loop.
  for (WPARAM i = 0; SendMessage(handle_, LB_GETTEXT, i, FarPointer(text)) != LB_ERR; ++i) entries.push_back(text);
  return entries;
}

LoadResult LoadBytes(const std::string& bytes) {
  TempFolder folder;
  std::string path = folder.Write("test.bir", bytes);
  ListBox list;
  // This must be read before the load, which moves the counter on.
  uint32_t first = NextSequenceNumber();
  LoadBirthdayFile(list.handle(), path.c_str());
  return {list.Entries(), App().DataTitle, first};
}

std::string Entry(const std::string& head, uint32_t sequence) { return head + std::to_string(sequence); }

}  // namespace kavo::testing
