// What a screen reader sees of KAVO, read through a real AT-SPI client on
// a session bus of the test's own: the main window a frame, the name lists
// by their place with one focused entry, no master list, and each panel's
// description against kavo-cli for the same people and day, on start,
// after a month step and after the user chooses another person with the
// keyboard; the menu bar and a menu's items as the menu shows.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/program.h"
#include "tests/e2e/x_session.h"
#include "tests/support/files_and_commands.h"
#include "tests/support/poll_until.h"

namespace e2e {
namespace {

const std::string kClient = "/usr/bin/python3 '" + std::string(KAVO_SOURCE_DIR) + "/tests/e2e/atspi_tree.py'";

// One line of the client's tree listing. A default Node, with empty role and name, stands for
// nothing found.
struct Node {
  int depth = 0;
  std::string role, name, description;
  bool focused = false;
};

// Empty fields between tabs are kept, so a node without a description still gives five fields; an
// empty field after the last tab is dropped.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

std::string Cli(const std::string& arguments) {
  return kavo::test::RunCommand("'" + std::string(KAVO_CLI) + "' " + arguments).out;
}

std::chrono::sys_days Day(const std::string& iso) {
  int year = 0;
  unsigned month = 0, day = 0;
  std::sscanf(iso.c_str(), "%d-%u-%u", &year, &month, &day);
  return std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day};
}

std::string MonthDay(std::chrono::sys_days day) {
  const std::chrono::year_month_day date{day};
  return std::to_string(static_cast<unsigned>(date.month())) + "月" +
         std::to_string(static_cast<unsigned>(date.day())) + "日";
}

// The chart's words for where the rhythms stand on today, as kavo-cli
// rhythm gives them.
std::string TodaysRhythms(const std::string& birth, const std::string& today) {
  const std::string report = Cli("rhythm " + birth + " " + today + " --json");
  const char* const rhythms[][2] = {{"physical", "身体"}, {"emotional", "感情"}, {"intellectual", "知性"}};
  std::string text =
      "今日" + std::to_string(static_cast<unsigned>(std::chrono::year_month_day{Day(today)}.day())) + "日：";
  for (const auto& [json, spoken] : rhythms) {
    // Comparing pointers is enough to find the first entry, because json refers to the table's own
    // element.
    if (json != rhythms[0][0]) text += "、";
    std::smatch found;
    // Relies on the order and spacing of the JSON members. Phase 5 with state high is said as
    // 高調期（位相5）; a state other than high and low becomes 要注意日.
    const std::regex pattern("\"" + std::string(json) +
                             "\": \\{\"phase\": (\\d+), \"period\": \\d+, \"state\": \"(\\w+)\"");
    // Returned as the expected description, this text makes the comparison fail and shows what the
    // program printed.
    if (!std::regex_search(report, found, pattern)) return "kavo-cli rhythm gave: " + report;
    const std::string state = found[2] == "high" ? "高調期" : found[2] == "low" ? "低調期" : "要注意日";
    text += std::string(spoken) + " " + state + "（位相" + found[1].str() + "）";
  }
  return text + "。";
}

// The triple critical days a chart marks in the window from cell 0: kavo-cli
// rhythm's next one from that day, on cells 0 to 33.
std::string TripleCriticalDays(const std::string& birth, const std::string& cellZero) {
  const std::string report = Cli("rhythm " + birth + " " + cellZero + " --json");
  std::smatch found;
  if (!std::regex_search(report, found,
                         std::regex("\"next_triple_critical\": \\{\"date\": \"([\\d-]+)\", \"kind\": \"(\\w+)\"")))
    return "kavo-cli rhythm gave: " + report;
  const std::chrono::sys_days first = Day(found[1]), start = Day(cellZero);
  std::vector<std::chrono::sys_days> marked;
  // A pair is two days in a row, each tested by itself against the window. With cell 0 on
  // 2026-11-29, cell 33 is 2027-01-01, so a pair that starts there leaves one day marked.
  for (int i = 0; i < (found[2] == "pair" ? 2 : 1); ++i) {
    const auto cell = (first - start).count() + i;
    if (cell >= 0 && cell <= 33) marked.push_back(first + std::chrono::days{i});
  }
  if (marked.empty()) return "トリプルクリティカル日はありません。";
  std::string text;
  for (size_t i = 0; i < marked.size(); ++i) text += (i ? "と" : "") + MonthDay(marked[i]);
  return text + " トリプルクリティカル日。";
}

std::string Compatibility(const std::string& first, const std::string& second) {
  const std::string report = Cli("compat " + first + " " + second + " --json");
  std::smatch found;
  if (!std::regex_search(report, found,
                         std::regex("\"physical\": (\\d+), \"emotional\": (\\d+), \"intellectual\": (\\d+)")))
    return "kavo-cli compat gave: " + report;
  return "身体 " + found[1].str() + "%　感情 " + found[2].str() + "%　知性 " + found[3].str() + "%";
}

struct Person {
  const char* name;
  const char* birth;
};
// The first entries of examples/KAVO.BIR.
const Person kKenichi{"森川 健一", "1963-07-21"};
const Person kYumiko{"森川 由美子", "1966-02-14"};
const Person kShota{"森川 翔太", "1994-05-03"};

class AccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The accessibility bus keeps its socket under XDG_RUNTIME_DIR: one of
    // the test's own keeps it apart from any other session's.
    directory_ = ScratchDirectory("accessibility");
    std::filesystem::permissions(directory_, std::filesystem::perms::owner_all);
    bus_ = session_.StartBus(directory_ + "/bus");
    ASSERT_FALSE(bus_.empty()) << "the test's session bus did not start";
    std::vector<std::string> argv = {KAVO_PROGRAM, SampleFile()};
    pid_ = session_.Launch(argv, {{"LD_PRELOAD", "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"},
                                  {"NO_FAKE_STAT", "1"},
                                  {"FAKETIME", "@2026-12-20 10:00:00"},
                                  {"TZ", "Asia/Tokyo"},
                                  {"LANG", "ja_JP.UTF-8"},
                                  {"DBUS_SESSION_BUS_ADDRESS", bus_},
                                  {"XDG_RUNTIME_DIR", directory_},
                                  {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}});
    window_ = session_.WaitForWindow(pid_);
    ASSERT_FALSE(window_.empty()) << "kavo showed no window";
  }

  std::string Client(const std::string& arguments) { return session_.Run(ClientCommand(arguments)); }
  // Separate from Client so that a caller can add redirections and a background run to the
  // command. The variables in front point the client at the test's bus.
  std::string ClientCommand(const std::string& arguments) const {
    return "DBUS_SESSION_BUS_ADDRESS='" + bus_ + "' XDG_RUNTIME_DIR='" + directory_ + "' " + kClient + " " + arguments;
  }

  // Reads a fresh snapshot at each call. Lines without exactly five fields are skipped, so an
  // empty line does not reach std::stoi.
  std::vector<Node> Tree() {
    std::vector<Node> nodes;
    std::stringstream lines(Client("tree " + std::to_string(pid_) + " 10"));
    for (std::string line; std::getline(lines, line);) {
      std::vector<std::string> fields = Fields(line);
      if (fields.size() == 5)
        nodes.push_back({std::stoi(fields[0]), fields[1], fields[2], fields[3], fields[4] == "1"});
    }
    return nodes;
  }

  // The last node of the role whose name starts with namePrefix.
  Node Find(const std::string& role, const std::string& namePrefix) {
    // Stays empty without a match, so a comparison with an expected name or description fails.
    Node found;
    for (const Node& node : Tree())
      if (node.role == role && node.name.starts_with(namePrefix)) found = node;
    return found;
  }

  // Reads the tree until the node of the role and name prefix has the
  // description, or the time is up; the last one read.
  Node WaitFor(const std::string& role, const std::string& namePrefix, const std::string& description) {
    Node last;
    kavo::test::PollUntil([&] { return (last = Find(role, namePrefix)).description == description; }, 4000, 200);
    return last;
  }

  // Reads the tree until the focused entry of a list has the name and the
  // description, or the time is up; the last one read.
  Node WaitForFocusedEntry(const std::string& name, const std::string& description) {
    Node last;
    kavo::test::PollUntil(
        [&] {
          for (const Node& node : Tree())
            if (node.role == "list item" && node.focused) last = node;
          return last.name == name && last.description == description;
        },
        4000, 200);
    return last;
  }

  // Starts the client in a mode that listens, its lines to a file of the
  // test's own, and waits until it is ready; gives its pid, 0 if it did
  // not start.
  pid_t Listen(const std::string& mode, const std::string& file) {
    const std::string pid = session_.Run(ClientCommand(mode + " >'" + file + "' 2>/dev/null & echo $!"));
    if (!kavo::test::PollUntil([&] { return Heard(file).find("ready") != std::string::npos; }, 5000, 100)) return 0;
    return std::stoi(pid);
  }
  static std::string Heard(const std::string& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Reads the tree until a node of the role has the whole name.
  void WaitForNamed(const std::string& role, const std::string& name) {
    kavo::test::PollUntil([&] { return Find(role, name).name == name; }, 4000, 200);
  }

  // An empty today stands for a month that does not contain it and leaves out the sentence on
  // today's rhythms. cellZero is two days before the 1st in both months used: 2026-11-29 for
  // December, 2026-12-30 for January.
  void ExpectChart(const char* chart, const Person& person, const std::string& month, const std::string& today,
                   const std::string& cellZero) {
    const std::string expected = std::string(person.name) + "　" + month + "。" +
                                 (today.empty() ? "" : TodaysRhythms(person.birth, today)) +
                                 TripleCriticalDays(person.birth, cellZero);
    EXPECT_EQ(WaitFor("filler", chart, expected).description, expected) << chart;
  }

  void ExpectCompatibility(const char* panel, const std::string& pair, const std::string& percents) {
    const std::string expected = pair + "　" + percents;
    EXPECT_EQ(WaitFor("filler", panel, expected).description, expected) << panel;
  }

  XSession session_;
  std::string directory_, bus_, window_;
  pid_t pid_ = 0;
};

TEST_F(AccessibilityTest, ListsAreSaidByPlaceWithOneFocusedEntryAndWithoutTheMasterList) {
  WaitForNamed("list item", "森川 由美子");
  std::vector<std::string> lists, focusedEntries;
  std::vector<Node> tree = Tree();
  for (const Node& node : tree) {
    if (node.role == "list") lists.push_back(node.name);
    if (node.role == "list item" && node.focused) focusedEntries.push_back(node.name);
    EXPECT_EQ(node.name.find("NAMELIST"), std::string::npos) << node.name;
  }
  EXPECT_EQ(lists, (std::vector<std::string>{"上の名簿", "中の名簿", "下の名簿"}));
  EXPECT_EQ(focusedEntries, (std::vector<std::string>{"森川 由美子"}));
  ASSERT_FALSE(tree.empty());
  EXPECT_EQ(tree[1].role, "frame");
  EXPECT_EQ(tree[1].name, "２０２６年１２月 - わが家と友だち");
}

// The menu bar shows its titles and the legend's pictures, each named.
TEST_F(AccessibilityTest, TheMenuBarHasItsTitlesAndTheLegend) {
  WaitForNamed("list item", "森川 由美子");
  std::vector<std::string> items;
  const std::vector<Node> tree = Tree();
  for (size_t i = 0; i < tree.size(); ++i) {
    if (tree[i].role != "menu bar") continue;
    for (size_t j = i + 1; j < tree.size() && tree[j].depth > tree[i].depth; ++j)
      items.push_back(tree[j].role + " " + tree[j].name);
  }
  EXPECT_EQ(items, (std::vector<std::string>{"menu item ファイル(F)", "menu item 性別(S)", "menu item ヘルプ(H)",
                                             "image 身体リズム：青の実線", "image 感情リズム：赤の破線",
                                             "image 知性リズム：緑の点線"}));
}

TEST_F(AccessibilityTest, PanelsSayWhatTheyShowOnStart) {
  ExpectChart("リズムチャート上", kKenichi, "2026年12月", "2026-12-20", "2026-11-29");
  ExpectChart("リズムチャート中", kYumiko, "2026年12月", "2026-12-20", "2026-11-29");
  ExpectChart("リズムチャート下", kShota, "2026年12月", "2026-12-20", "2026-11-29");
  ExpectCompatibility("相性率上", "上と中の相性：森川 健一と森川 由美子", Compatibility(kKenichi.birth, kYumiko.birth));
  ExpectCompatibility("相性率下", "下と中の相性：森川 翔太と森川 由美子", Compatibility(kShota.birth, kYumiko.birth));
  EXPECT_EQ(WaitFor("filler", "日付上", "2026年12月の日付。今日は20日 日曜日。").description,
            "2026年12月の日付。今日は20日 日曜日。");
  // The focused list's entry says the rest of its chart's words and its
  // person's pairs.
  const std::string chart = Find("filler", "リズムチャート中").description;
  const std::string entry = chart.substr(std::string(kYumiko.name).size() + std::string("　").size()) +
                            "上の森川 健一との相性：" + Compatibility(kKenichi.birth, kYumiko.birth) + "。" +
                            "下の森川 翔太との相性：" + Compatibility(kShota.birth, kYumiko.birth) + "。";
  const Node middle = WaitForFocusedEntry(kYumiko.name, entry);
  EXPECT_EQ(middle.name, kYumiko.name);
  EXPECT_EQ(middle.description, entry);
}

TEST_F(AccessibilityTest, MonthStepAndKeyboardChoiceAreAnnounced) {
  WaitForNamed("list", "下の名簿：森川 翔太");
  const std::string events = directory_ + "/events";
  const pid_t listener = Listen("events 20", events);
  ASSERT_NE(listener, 0) << "the listener did not start";
  std::string heard;
  const auto hear = [&] { heard = Heard(events); };
  session_.Key(window_, "n");
  ExpectChart("リズムチャート中", kYumiko, "2027年1月", "", "2026-12-30");
  EXPECT_EQ(WaitFor("filler", "日付下", "2027年1月の日付。").description, "2027年1月の日付。");
  session_.Key(window_, "Down");
  ExpectChart("リズムチャート中", kShota, "2027年1月", "", "2026-12-30");
  ExpectCompatibility("相性率上", "上と中の相性：森川 健一と森川 翔太", Compatibility(kKenichi.birth, kShota.birth));
  EXPECT_EQ(WaitFor("filler", "相性率下", "下と中の相性：同じ人が選ばれています。").description,
            "下と中の相性：同じ人が選ばれています。");
  const std::string entry = "2027年1月。トリプルクリティカル日はありません。上の森川 健一との相性：" +
                            Compatibility(kKenichi.birth, kShota.birth) + "。下と中の相性：同じ人が選ばれています。";
  const Node middle = WaitForFocusedEntry(kShota.name, entry);
  EXPECT_EQ(middle.name, kShota.name);
  EXPECT_EQ(middle.description, entry);

  // What a listener was told meanwhile: the new caption and the new
  // description of the middle list's entry for the new month, each with its
  // text. The entry that Down moves to comes with its description, focused.
  const std::vector<std::string> announced = {
      "accessible-name\tframe\t２０２７年１月 - わが家と友だち\t２０２７年１月 - わが家と友だち",
      "accessible-description\tlist item\t森川 由美子\t2027年1月。",
  };
  const auto allHeard = [&] {
    for (const std::string& line : announced)
      if (heard.find(line) == std::string::npos) return false;
    return true;
  };
  kavo::test::PollUntil([&] { return hear(), allHeard(); }, 10000, 200);
  for (const std::string& line : announced) EXPECT_NE(heard.find(line), std::string::npos) << line << "\n" << heard;
  kill(listener, SIGTERM);
}

// An item that opens a menu is a menu to a client that keeps AT-SPI's
// cache, as Orca does, and shown like the others as its menu shows; a
// plain item is a menu item.
TEST_F(AccessibilityTest, AnItemThatOpensAMenuIsAMenu) {
  WaitForNamed("list item", "森川 由美子");
  const std::string menus = directory_ + "/menus";
  const pid_t listener = Listen("menus 20", menus);
  ASSERT_NE(listener, 0) << "the listener did not start";
  session_.Key(window_, "alt+h");
  const std::string submenu = "menu\t各リズムについて解説(R)\tshowing\n";
  kavo::test::PollUntil([&] { return Heard(menus).find(submenu) != std::string::npos; }, 5000, 100);
  const std::string heard = Heard(menus);
  EXPECT_NE(heard.find(submenu), std::string::npos) << heard;
  EXPECT_NE(heard.find("menu item\tキーボードアサイン(K)...\tshowing\n"), std::string::npos) << heard;
  kill(listener, SIGTERM);
}

}  // namespace
}  // namespace e2e
