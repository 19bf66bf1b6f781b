// What the data tests share: birthday files written to a temporary folder,
// and a master list box to read them into.
#pragma once

#include <string>
#include <vector>

#include "data/birthday_file.h"
#include "tests/support/temp_folder.h"
#include "win16.h"

namespace kavo::testing {

using kavo::test::TempFolder;

std::string FixturePath(const std::string& name);

// A top-level list box, destroyed with the object.
class ListBox {
 public:
  ListBox();
  ~ListBox();
  ListBox(const ListBox&) = delete;
  ListBox& operator=(const ListBox&) = delete;
  HWND handle() const { return handle_; }
  std::vector<std::string> Entries() const;

 private:
  HWND handle_;
};

// The entries a file of these bytes gives, and the title it leaves.
struct LoadResult {
  std::vector<std::string> entries;
  std::string title;
  uint32_t firstNumber;  // the sequence number the first entry took
};
LoadResult LoadBytes(const std::string& bytes);

// "name\tday\tsex\t" followed by the sequence number.
std::string Entry(const std::string& head, uint32_t sequence);

}  // namespace kavo::testing
