// kavo-cli render FILE [--month YYYY-MM] [--today YYYY-MM-DD] -o OUT.png:
// starts the real program off-screen on FILE, shows the month asked for as
// if today were the given date, and writes the whole window as a PNG.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "app/commands.h"
#include "calc/calendar.h"
#include "program_run.h"
#include "state/app_state.h"
#include "tools/cli_support.h"
#include "tools/commands.h"
#include "tools/master_list.h"
#include "tools/output_file.h"
#include "tools/terminal_text.h"
#include "win16.h"
#include "win16/native_text.h"

namespace kavo::cli {
namespace {

struct RenderRequest {
  std::string file;
  std::string output;
  int32_t today = 0;
  int year = 0, month = 0;  // the month to show; 0: today's
};

// YYYY-MM between 1582-01 and 9999-12, the months the program can show.
bool ParseMonth(const std::string& text, int& year, int& month) {
  std::optional<int32_t> first = ParseIsoDate(text + "-01");
  if (text.size() == 7 && first) {
    CalendarDate date = DateFromDayNumber(*first);
    year = date.year;
    month = date.month;
    return true;
  }
  if (text.size() == 7 && text.starts_with("1582-") && ParseIsoDate("1583" + text.substr(4) + "-01")) {
    year = 1582;
    month = std::stoi(text.substr(5));
    return true;
  }
  return false;
}

RenderRequest ReadArguments(int argc, char** argv) {
  RenderRequest request;
  for (int i = 0; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw UsageError("render: " + arg + " needs a value");
      return argv[++i];
    };
    if (arg == "-o" || arg == "--output")
      request.output = value();
    else if (arg == "--today")
      request.today = RequireIsoDate(value(), "today");
    else if (arg == "--month") {
      std::string month = value();
      if (!ParseMonth(month, request.year, request.month))
        throw UsageError("render: month '" + month + "' is not YYYY-MM between 1582-01 and 9999-12");
    } else if (arg.starts_with("-"))
      throw UsageError("render: unknown option " + arg);
    else if (request.file.empty())
      request.file = arg;
    else
      throw UsageError("render: only one birthday file can be shown");
  }
  if (request.file.empty() || request.output.empty())
    throw UsageError("usage: kavo-cli render FILE [--month YYYY-MM] [--today YYYY-MM-DD] -o OUT.png|-");
  return request;
}

// Noon of the day, local time: the program reads only the date from it.
std::time_t LocalNoon(int32_t dayNumber) {
  CalendarDate date = DateFromDayNumber(dayNumber);
  std::tm local{};
  local.tm_year = date.year - 1900;
  local.tm_mon = date.month - 1;
  local.tm_mday = date.day;
  local.tm_hour = 12;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

// Steps the program from today's month to the one asked for with its own
// commands: whole years first, then months.
void ShowMonth(HWND mainWindow, int year, int month) {
  const AppState& app = App();
  int steps = (year * 12 + month) - (app.ShownYear * 12 + app.ShownMonth);
  for (; steps >= 12; steps -= 12) SendMessage(mainWindow, WM_COMMAND, kCommandNextYear, 0);
  for (; steps <= -12; steps += 12) SendMessage(mainWindow, WM_COMMAND, kCommandPreviousYear, 0);
  for (; steps > 0; --steps) SendMessage(mainWindow, WM_COMMAND, kCommandNextMonth, 0);
  for (; steps < 0; ++steps) SendMessage(mainWindow, WM_COMMAND, kCommandPreviousMonth, 0);
}

}  // namespace

int RunRenderCommand(int argc, char** argv) {
  RenderRequest request = ReadArguments(argc, argv);
  std::optional<OutputTarget> output = CheckOutput("render", request.output, {request.file});
  if (!output) return 1;
  if (!BirthdayFileReadable(platform::AdoptNativePath(request.file))) {
    std::fprintf(stderr, "kavo-cli: render: cannot read %s\n", VisibleText(request.file).c_str());
    return 1;
  }
  if (!request.today) request.today = TodayDayNumber();
  std::string picture;
  platform::qt::ProgramRun run;
  run.commandLine = request.file;
  run.offscreen = true;
  run.now = LocalNoon(request.today);
  run.whenShown = [&] {
    HWND mainWindow = App().MainWindow;
    if (request.year) ShowMonth(mainWindow, request.year, request.month);
    picture = platform::qt::WindowPicturePng(mainWindow);
    PostMessage(mainWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  };
  static char programName[] = "kavo-cli";
  char* qtArguments[] = {programName, nullptr};
  platform::qt::RunProgram(1, qtArguments, run);
  if (picture.empty()) {
    std::fprintf(stderr, "kavo-cli: render: the window could not be drawn\n");
    return 1;
  }
  return WriteOutput(*output, picture) ? 0 : 1;
}

}  // namespace kavo::cli
