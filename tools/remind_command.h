// kavo-cli remind FILE [MORE_FILES...] [--date YYYY-MM-DD] [--days N]
// [--dry-run]: the day's events for the people of birthday files, read as
// the entries command reads them, as desktop notifications of their own:
// a triple critical day on the day itself (either day of a pair), and a
// birthday within the next N days (7) with the age it brings. It keeps no
// record of what it has shown; the user's timer runs it once a day.
#pragma once

namespace kavo::cli {

// 0; 1 when a file could not be read (the others' events are still
// shown), when there is no session bus or a notification is not shown;
// UsageError for bad arguments.
int RunRemindCommand(int argc, char** argv);

}  // namespace kavo::cli
