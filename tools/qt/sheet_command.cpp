// kavo-cli sheet FILE [MORE_FILES...] [--month YYYY-MM] [--today
// YYYY-MM-DD] [--paper a4|letter] -o SHEET.pdf: a month on paper for every
// person of the birthday files, read as the entries command reads them.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "calc/calendar.h"
#include "program_run.h"
#include "tools/cli_support.h"
#include "tools/commands.h"
#include "tools/master_list.h"
#include "tools/month_sheet.h"
#include "tools/output_file.h"
#include "tools/panel_pictures.h"
#include "tools/qt/sheet_pdf.h"
#include "tools/sheet_layout.h"

namespace kavo::cli {
namespace {

constexpr char kUsage[] =
    "usage: kavo-cli sheet FILE [MORE_FILES...] [--month YYYY-MM] [--today YYYY-MM-DD] [--paper a4|letter] -o "
    "SHEET.pdf|-";

struct Arguments {
  std::vector<std::string> files;
  std::string output;
  int32_t today = 0;
  int32_t month = 0;  // the month's first day; 0: today's month
  const Paper* paper = &kA4;
};

// Gives the day number of the month's first day: "2024-05" is parsed as "2024-05-01". The length
// check keeps out any text that is not seven characters long.
int32_t RequireMonth(const std::string& text) {
  if (text.size() == 7)
    if (auto first = ParseIsoDate(text + "-01")) return *first;
  throw UsageError("sheet: month '" + text + "' is not YYYY-MM between 1583-01 and 9999-12");
}

// The name must match exactly, case included. The result points at one of the shared paper
// constants, so nobody has to free it.
const Paper* RequirePaper(const std::string& text) {
  for (const Paper* paper : {&kA4, &kLetter})
    if (text == paper->name) return paper;
  throw UsageError("sheet: paper '" + text + "' is neither a4 nor letter");
}

// An option given twice keeps its last value, and files keep their order. A lone "-" counts as a
// file name, not as an option.
Arguments ParseArguments(int argc, char** argv) {
  Arguments arguments;
  // Turned off by "--", after which even a name starting with a dash is taken as a file.
  bool options = true;
  for (int i = 0; i < argc; ++i) {
    std::string arg = argv[i];
    // Steps i past the value, so the loop does not read it again as an argument.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw UsageError("sheet: " + arg + " needs a value; " + kUsage);
      return argv[++i];
    };
    if (options && (arg == "-o" || arg == "--output"))
      arguments.output = value();
    else if (options && arg == "--today")
      arguments.today = RequireIsoDate(value(), "sheet: --today");
    else if (options && arg == "--month")
      arguments.month = RequireMonth(value());
    else if (options && arg == "--paper")
      arguments.paper = RequirePaper(value());
    else if (options && arg == "--")
      options = false;
    else if (options && arg.size() > 1 && arg[0] == '-')
      throw UsageError("sheet: unknown option " + arg + "; " + kUsage);
    else
      arguments.files.push_back(arg);
  }
  if (arguments.files.empty() || arguments.output.empty()) throw UsageError(kUsage);
  // Settled before the month, which falls back on it: with today 2024-05-17 and no --month, the
  // sheet starts at 2024-05-01.
  if (!arguments.today) arguments.today = TodayDayNumber();
  if (!arguments.month) {
    CalendarDate today = DateFromDayNumber(arguments.today);
    arguments.month = MakeDayNumber(today.year, today.month, 1);
  }
  return arguments;
}

}  // namespace

// Gives 0 only when every file was read and the sheet written, otherwise 1; bad arguments leave as
// a UsageError.
int RunSheetCommand(int argc, char** argv) {
  Arguments arguments = ParseArguments(argc, argv);
  std::optional<OutputTarget> output = CheckOutput("sheet", arguments.output, arguments.files);
  if (!output) return 1;
  std::vector<std::string> unreadable;
  MasterData data = ReadIntoMasterList(arguments.files, "sheet", unreadable);
  for (const std::string& line : unreadable) std::fputs(line.c_str(), stderr);
  // A sheet of nobody's files would only replace the output with nothing.
  if (unreadable.size() == arguments.files.size()) return 1;
  CalendarDate month = DateFromDayNumber(arguments.month);
  MonthSheet sheet = MakeMonthSheet(data, month.year, month.month, arguments.today);
  std::vector<SheetPage> pages = LayOutSheet(sheet, *arguments.paper);

  // Nothing is shown: the PDF needs fonts, not a display.
  platform::qt::OffscreenQt offscreen;
  static char programName[] = "kavo-cli";
  // QGuiApplication keeps a reference to this count and uses the array after its constructor, so
  // both must outlive it.
  int qtArgc = 1;
  char* qtArgv[] = {programName, nullptr};
  QGuiApplication application(qtArgc, qtArgv);
  offscreen.QtStarted();
  // Declared after the application, so its windows are destroyed before Qt shuts down.
  PanelPictures pictures;
  // The whole PDF is built in memory, so a failed drawing returns before the output is touched.
  std::string pdf = SheetPdf(sheet, pages, *arguments.paper, pictures);
  if (pdf.empty()) {
    std::fprintf(stderr, "kavo-cli: sheet: the sheet could not be drawn\n");
    return 1;
  }
  if (!WriteOutput(*output, pdf)) return 1;
  // With one of two files unreadable, the sheet of the other is still written, but the exit code
  // is 1.
  return unreadable.empty() ? 0 : 1;
}

}  // namespace kavo::cli
