// The command line of the commands that look at one day for the people of
// birthday files (today, remind): the files, --date (today), --days N for
// the birthdays ahead (7; 0 to 366), -- before files that start with a
// dash, and switches of the command's own.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kavo::cli {

struct DayArguments {
  std::vector<std::string> files;
  int32_t day = 0;  // a day number
  int days = 7;
  std::vector<std::string> switches;  // those of the command's own given
  bool Has(std::string_view name) const;
};

// Throws UsageError, naming the command and showing its usage line, for an
// unknown option, a missing value, a bad date or count, and for no file.
DayArguments ParseDayArguments(const char* command, const char* usage, std::initializer_list<std::string_view> switches,
                               int argc, char** argv);

}  // namespace kavo::cli
