#include "tools/remind_command.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "tools/birthday_ahead.h"
#include "tools/cli_support.h"
#include "tools/day_arguments.h"
#include "tools/desktop_notification.h"
#include "tools/master_list.h"
#include "tools/rhythm_report.h"
#include "tools/terminal_text.h"
#include "win16.h"

namespace kavo::cli {
namespace {

constexpr char kUsage[] = "usage: kavo-cli remind FILE [MORE_FILES...] [--date YYYY-MM-DD] [--days N] [--dry-run]";
// The name of the program on the desktop, its installed icon and its
// desktop entry.
constexpr NotificationSource kSource{"カボラ", "kavo", "kavo"};
constexpr char kTripleCriticalSummary[] = "トリプルクリティカル日";
constexpr char kBirthdaySummary[] = "誕生日";

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// A name set into Japanese text: a name that starts or ends in Latin
// letters stands apart from the Japanese around it by a space, as in
// "今日は Aoyama Rin の…"; a Japanese name joins it directly.
std::string InText(const std::string& before, const std::string& name, const std::string& after) {
  std::string text = before;
  if (!before.empty() && !name.empty() && IsAscii(name.front())) text += ' ';
  text += MarkupEscaped(name);
  if (!after.empty() && !name.empty() && IsAscii(name.back())) text += ' ';
  return text + after;
}

Notification TripleCriticalDay(const std::string& name, const RhythmReport& report) {
  const char* when = !report.next.pair                    ? "今日は"
                     : report.next.firstDay == report.day ? "今日と明日は"
                                                          : "昨日と今日は";
  return {kTripleCriticalSummary, InText(when, name, "のトリプルクリティカル日です")};
}

Notification BirthdayAhead(const std::string& name, const Birthday& birthday) {
  const std::string days = std::to_string(birthday.inDays);
  if (birthday.age == 0) {
    // The day of birth of someone not born yet.
    if (birthday.inDays == 0) return {kBirthdaySummary, InText("今日は", name, "の生まれる日です")};
    return {kBirthdaySummary,
            InText("", name, birthday.inDays == 1 ? "は明日生まれる" : "は" + days + "日後に生まれる")};
  }
  const std::string when = birthday.inDays == 0 ? "今日で" : birthday.inDays == 1 ? "明日で" : days + "日後に";
  return {kBirthdaySummary, InText("", name, "は" + when + std::to_string(birthday.age) + "歳")};
}

struct Reminders {
  std::vector<Notification> tripleCritical;             // in the order of the files
  std::vector<std::pair<int, Notification>> birthdays;  // days ahead, in the order of the files
};

// The triple critical days come first, then the birthdays, the nearest
// first.
std::vector<Notification> InOrder(Reminders& reminders) {
  std::stable_sort(reminders.birthdays.begin(), reminders.birthdays.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Notification> all = std::move(reminders.tripleCritical);
  for (auto& [inDays, notification] : reminders.birthdays) all.push_back(std::move(notification));
  return all;
}

std::vector<Notification> RemindersOf(const MasterData& data, int32_t day, int days) {
  Reminders reminders;
  for (const MasterEntry& entry : data.entries) {
    const int32_t birth = entry.person.birth;
    std::optional<Birthday> birthday = NextBirthday(birth, day, days);
    std::optional<RhythmReport> report;
    if (birth <= day) report = MakeRhythmReport(birth, day);
    bool critical = report && IsTripleCriticalDay(*report);
    if (!critical && !birthday) continue;
    const std::string name = VisibleText(platform::ShiftJisToUtf8(EntryName(entry.text)));
    if (critical) reminders.tripleCritical.push_back(TripleCriticalDay(name, *report));
    if (birthday) reminders.birthdays.emplace_back(birthday->inDays, BirthdayAhead(name, *birthday));
  }
  return InOrder(reminders);
}

}  // namespace

int RunRemindCommand(int argc, char** argv) {
  DayArguments arguments = ParseDayArguments("remind", kUsage, {"--dry-run"}, argc, argv);
  std::vector<std::string> unreadable;
  MasterData data = ReadIntoMasterList(arguments.files, "remind", unreadable);
  std::vector<Notification> notifications = RemindersOf(data, arguments.day, arguments.days);
  int status = 0;
  if (arguments.Has("--dry-run")) {
    for (const Notification& notification : notifications)
      std::printf("%s：%s\n", notification.summary.c_str(), notification.body.c_str());
  } else if (std::string bus = SessionBusAddress(); bus.empty()) {
    std::fprintf(stderr,
                 "kavo-cli: remind: no session bus (DBUS_SESSION_BUS_ADDRESS is not set and XDG_RUNTIME_DIR has no "
                 "bus); run it in the desktop's session\n");
    status = 1;
  } else if (std::string failure = ShowNotifications(notifications, kSource, bus); !failure.empty()) {
    std::fprintf(stderr, "kavo-cli: remind: %s\n", failure.c_str());
    status = 1;
  }
  for (const std::string& line : unreadable) std::fputs(line.c_str(), stderr);
  return unreadable.empty() ? status : 1;
}

}  // namespace kavo::cli
