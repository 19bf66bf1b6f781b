// kavo-cli remind as the desktop meets it: a real notification server,
// Debian's dunst, in an X session on a session bus of the test's own, with
// KAVO's icons where the package puts them in the icon theme. What dunst
// keeps in its history, read back through dunstctl, is what the user saw.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/program.h"
#include "tests/e2e/x_session.h"
#include "tests/support/files_and_commands.h"
#include "tests/support/poll_until.h"

namespace e2e {
namespace {

using Ran = kavo::test::CommandOutput;

// Runs the command line; what it writes to standard output and error.
Ran Shell(const std::string& command) { return kavo::test::RunCommand(command + " 2>&1"); }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct Shown {
  std::string appName, icon, summary, body;
};

// A session bus that starts no service of its own: only what the test
// starts answers on it.
constexpr char kBusConfig[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=@SOCKET@</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

class ReminderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = ScratchDirectory("reminder");
    const std::string runtime = directory_ + "/runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    std::filesystem::create_directories(directory_ + "/home");
    std::filesystem::create_directories(directory_ + "/dunst-home");
    std::filesystem::create_directories(directory_ + "/config");
    const std::string socket = runtime + "/bus";
    std::string config = kBusConfig;
    config.replace(config.find("@SOCKET@"), 8, socket);
    std::ofstream(directory_ + "/bus.conf") << config;
    bus_ = "unix:path=" + socket;
    session_.Launch({"dbus-daemon", "--config-file=" + directory_ + "/bus.conf", "--nofork"});
    struct stat ignored {};
    EXPECT_TRUE(kavo::test::PollUntil([&] { return stat(socket.c_str(), &ignored) == 0; }, 5000, 50))
        << "the bus made no socket";
    InstallIcons();
  }

  // KAVO's icons as the package installs them into the hicolor theme.
  void InstallIcons() {
    const std::string hicolor = directory_ + "/share/icons/hicolor";
    for (int size : {16, 32, 48, 64, 128, 256}) {
      const std::string folder = hicolor + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
      std::filesystem::create_directories(folder);
      std::filesystem::copy_file(
          std::string(KAVO_SOURCE_DIR) + "/packaging/icons/png/kavo-" + std::to_string(size) + ".png",
          folder + "/kavo.png");
    }
    std::filesystem::copy_file("/usr/share/icons/hicolor/index.theme", hicolor + "/index.theme");
  }

  // dunst with Debian's settings, and the test's own icons before the
  // system's. Waits until it owns the notification service's name.
  void StartDunst() {
    session_.Launch({"dunst"}, {{"DBUS_SESSION_BUS_ADDRESS", bus_},
                                {"HOME", directory_ + "/dunst-home"},
                                {"XDG_CONFIG_HOME", directory_ + "/config"},
                                {"XDG_DATA_DIRS", directory_ + "/share:/usr/share"}});
    Ran wait = Shell("gdbus wait --address '" + bus_ + "' --timeout 10 org.freedesktop.Notifications");
    ASSERT_EQ(wait.status, 0) << "dunst did not come up: " << wait.out;
  }

  // kavo-cli in an environment of nothing but the bus, a home of its own
  // and a path.
  Ran Remind(const std::string& arguments) {
    return Shell("env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME='" + directory_ + "/home' DBUS_SESSION_BUS_ADDRESS='" +
                 bus_ + "' '" + KAVO_CLI + "' remind " + arguments);
  }

  std::string Dunstctl(const std::string& arguments) {
    return Shell("DBUS_SESSION_BUS_ADDRESS='" + bus_ + "' dunstctl " + arguments).out;
  }

  // Closes what dunst shows, which moves it to the history, and reads the
  // history, oldest first.
  std::vector<Shown> History() {
    kavo::test::PollUntil(
        [&] {
          if (std::stoi("0" + Dunstctl("count displayed")) == 0 && std::stoi("0" + Dunstctl("count waiting")) == 0)
            return true;
          Dunstctl("close-all");
          return false;
        },
        2500, 50);
    Ran history =
        Shell("DBUS_SESSION_BUS_ADDRESS='" + bus_ + "' python3 '" + KAVO_SOURCE_DIR + "/tests/e2e/dunst_history.py'");
    EXPECT_EQ(history.status, 0) << history.out;
    std::vector<Shown> shown;
    for (const std::string& line : Lines(history.out)) {
      std::vector<std::string> fields;
      std::stringstream in(line);
      for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
      fields.resize(4);
      shown.push_back({fields[0], fields[1], fields[2], fields[3]});
    }
    return shown;
  }

  std::string BirthdayFile() {
    std::string file = directory_ + "/KAVO.BIR";
    WriteBirthdayFile(file, {"Aoyama Rin 2001-02-15 F", "Tom & <Jerry> 1999-02-14 M", "森川 みのり 1990-01-01 F"});
    return file;
  }

  XSession session_;
  std::string directory_, bus_;
};

TEST_F(ReminderTest, TheNotificationsArriveWithTheirTextsIconAndName) {
  StartDunst();
  const std::string file = BirthdayFile();
  Ran sent = Remind("'" + file + "' --date 2001-02-11");
  EXPECT_EQ(sent.status, 0) << sent.out;
  EXPECT_EQ(sent.out, "");

  std::vector<Shown> shown = History();
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"トリプルクリティカル日", "今日と明日は森川 みのりのトリプルクリティカル日です"},
      {"誕生日", "Tom &amp; &lt;Jerry&gt; は3日後に2歳"},
      {"誕生日", "Aoyama Rin は4日後に生まれる"},
  };
  ASSERT_EQ(shown.size(), expected.size());
  const std::string icons = directory_ + "/share/icons/hicolor/";
  std::vector<std::string> asDryRun;
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].appName, "カボラ") << i;
    EXPECT_TRUE(shown[i].icon.starts_with(icons) && shown[i].icon.ends_with("/apps/kavo.png")) << shown[i].icon;
    EXPECT_EQ(shown[i].summary, expected[i].first) << i;
    EXPECT_EQ(shown[i].body, expected[i].second) << i;
    asDryRun.push_back(shown[i].summary + "：" + shown[i].body);
  }
  // --dry-run says what is sent, exactly.
  EXPECT_EQ(Lines(Remind("--dry-run '" + file + "' --date 2001-02-11").out), asDryRun);

  // A day without events shows nothing.
  Ran quiet = Remind("'" + file + "' --date 2001-02-20 --days 0");
  EXPECT_EQ(quiet.status, 0) << quiet.out;
  EXPECT_EQ(History().size(), expected.size());
  // Neither kavo-cli nor notify-send left anything in the home folder.
  EXPECT_TRUE(std::filesystem::is_empty(directory_ + "/home"));
}

TEST_F(ReminderTest, WithoutANotificationServiceItSaysSo) {
  Ran sent = Remind("'" + BirthdayFile() + "' --date 2001-02-11");
  EXPECT_EQ(sent.status, 1);
  EXPECT_EQ(sent.out, "kavo-cli: remind: no notification service on the session bus (org.freedesktop.Notifications)\n");
}

}  // namespace
}  // namespace e2e
