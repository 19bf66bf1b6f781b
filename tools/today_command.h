// kavo-cli today FILE [MORE_FILES...] [--date YYYY-MM-DD] [--days N]
// [--json]: a look at one day (today) for every person of birthday files,
// read as the entries command reads them: the three rhythms, whether the
// day is a triple critical day, the next one, and a birthday within the
// next N days (7) with the age it brings. One line a person, or a JSON
// array of one object a person.
#pragma once

namespace kavo::cli {

// 0; 1 when a file could not be read (the others are still reported);
// UsageError for bad arguments.
int RunTodayCommand(int argc, char** argv);

}  // namespace kavo::cli
