// kavo-cli ics FILE [--from YYYY-MM-DD] [--months N]: the triple critical
// days of every person in a birthday file as an iCalendar file on standard
// output, one all-day event per day, for N months (12) from a day (today).
#pragma once

namespace kavo::cli {

// 0; 1 when the file cannot be read; UsageError for bad arguments.
int RunIcsCommand(int argc, char** argv);

}  // namespace kavo::cli
