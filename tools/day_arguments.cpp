/*
 * Sorts the arguments in one pass into option values, the command's own switches and files. Only
 * after the pass does it require a file and fill in today's date, so options may stand before or
 * after the files. Whatever is wrong ends in a UsageError.
 */
#include "tools/day_arguments.h"

#include <algorithm>

#include "tools/cli_support.h"

namespace kavo::cli {
namespace {

constexpr int kMaxDays = 366;

int ParseDays(const std::string& text, const std::string& command) {
  const std::string error = command + ": --days takes a number from 0 to 366";
  int days = 0;
  for (char c : text) {
    // Testing days before each further digit rules out an overflow: at most 366 is multiplied,
    // which gives 3669 at the highest.
    if (c < '0' || c > '9' || days > kMaxDays) throw UsageError(error);
    days = days * 10 + (c - '0');
  }
  if (text.empty() || days > kMaxDays) throw UsageError(error);
  return days;
}

}  // namespace

bool DayArguments::Has(std::string_view name) const {
  return std::find(switches.begin(), switches.end(), name) != switches.end();
}

DayArguments ParseDayArguments(const char* command, const char* usage, std::initializer_list<std::string_view> switches,
                               int argc, char** argv) {
  const std::string name = command;
  DayArguments arguments;
  bool options = true;
  for (int i = 0; i < argc; ++i) {
    std::string arg = argv[i];
    if (options && (arg == "--date" || arg == "--days")) {
      if (i + 1 == argc) throw UsageError(name + ": " + arg + " needs a value; " + usage);
      std::string value = argv[++i];
      if (arg == "--date")
        arguments.day = RequireIsoDate(value, (name + ": --date").c_str());
      else
        arguments.days = ParseDays(value, name);
    } else if (options && std::find(switches.begin(), switches.end(), arg) != switches.end()) {
      // A switch given twice is stored once.
      if (!arguments.Has(arg)) arguments.switches.push_back(arg);
    } else if (options && arg == "--") {
      options = false;
    } else if (options && arg.size() > 1 && arg[0] == '-') {
      // A lone dash is too short to be an option and counts as a file.
      throw UsageError(name + ": unknown option " + arg + "; " + usage);
    } else {
      arguments.files.push_back(arg);
    }
  }
  if (arguments.files.empty()) throw UsageError(usage);
  if (arguments.day == 0) arguments.day = TodayDayNumber();
  return arguments;
}

}  // namespace kavo::cli
