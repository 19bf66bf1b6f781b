// What a screen reader is told of the program's windows: the name lists by
// their place, speaking for their chart and their person's compatibility,
// the master list hidden, and each panel's description of what it shows,
// built only while somebody listens.
#include <string>

#include "core/windows/window_table.h"
#include "resources/resource_ids.h"
#include "tests/app/program_fixture.h"

namespace kavo {
namespace {

// Born on 6 December 2026, inside the month; born after it; and born so
// that the triple critical pair of elapsed days 4059 and 4060 falls on 9
// and 10 December.
const std::vector<std::string> kThreePeople = {"TITLE=t", "A 2026 12 6 M", "B 2027 3 1 F", "C 2015 10 29 F"};

std::string NameOf(HWND hwnd) { return platform::FindWindowRecord(hwnd)->accessibleName; }
std::string DescriptionOf(HWND hwnd) { return platform::FindWindowRecord(hwnd)->accessibleDescription; }

class AccessibleTextsTest : public ProgramTest {
 protected:
  void Listen(const std::vector<std::string>& lines) {
    accessibilityListens_ = true;
    Start(WriteBirthdayFile("KAVO.BIR", lines));
  }
};

TEST_F(AccessibleTextsTest, ChartsSayTodayAndTheTripleCriticalDaysOfTheirPerson) {
  Listen(kThreePeople);
  const AppState& app = App();
  EXPECT_EQ(DescriptionOf(app.Charts[kUpper]),
            "A　2026年12月。今日20日：身体 低調期（位相14）、感情 要注意日（位相14）、知性 高調期（位相14）。"
            "12月6日 トリプルクリティカル日。");
  EXPECT_EQ(DescriptionOf(app.Charts[kMiddle]), "B　2026年12月。この月より後に生まれた人です。");
  EXPECT_EQ(DescriptionOf(app.Charts[kLower]),
            "C　2026年12月。今日20日：身体 低調期（位相22）、感情 高調期（位相10）、知性 高調期（位相11）。"
            "12月9日と12月10日 トリプルクリティカル日。");
  EXPECT_EQ(NameOf(app.NameLists[kUpper]), "上の名簿");
  EXPECT_TRUE(platform::FindWindowRecord(app.MasterList)->accessibleHidden);
}

TEST_F(AccessibleTextsTest, CompatibilityPanelsSayThePairAndTheirPercentages) {
  Listen(kThreePeople);
  EXPECT_EQ(DescriptionOf(App().CompatibilityPanels[0]), "上と中の相性：AとB　身体 39%　感情 93%　知性 15%");
  EXPECT_EQ(DescriptionOf(App().CompatibilityPanels[1]), "下と中の相性：CとB　身体 91%　感情 79%　知性 3%");
  UserSelects(kUpper, 1);
  EXPECT_EQ(DescriptionOf(App().CompatibilityPanels[0]), "上と中の相性：同じ人が選ばれています。");
}

// The person's name is the selected entry's own; the list says the rest,
// its month and the pairs its person is in, naming the person only once.
TEST_F(AccessibleTextsTest, NameListsSpeakForTheirChartAndTheirPairs) {
  Listen(kThreePeople);
  const AppState& app = App();
  const std::string upperChart =
      "2026年12月。今日20日：身体 低調期（位相14）、感情 要注意日（位相14）、知性 高調期（位相14）。"
      "12月6日 トリプルクリティカル日。";
  const std::string upperPercentages = "身体 39%　感情 93%　知性 15%。";
  const std::string lowerPercentages = "身体 91%　感情 79%　知性 3%。";
  EXPECT_EQ(DescriptionOf(app.NameLists[kUpper]), upperChart + "中のBとの相性：" + upperPercentages);
  EXPECT_EQ(DescriptionOf(app.NameLists[kMiddle]), "2026年12月。この月より後に生まれた人です。上のAとの相性：" +
                                                       upperPercentages + "下のCとの相性：" + lowerPercentages);
  EXPECT_TRUE(DescriptionOf(app.NameLists[kLower]).starts_with("2026年12月。今日20日："));
  EXPECT_TRUE(
      DescriptionOf(app.NameLists[kLower]).ends_with("トリプルクリティカル日。中のBとの相性：" + lowerPercentages));
  UserSelects(kUpper, 1);  // B in the upper list too
  EXPECT_EQ(DescriptionOf(app.NameLists[kUpper]),
            "2026年12月。この月より後に生まれた人です。上と中の相性：同じ人が選ばれています。");
  EXPECT_EQ(DescriptionOf(app.NameLists[kMiddle]),
            "2026年12月。この月より後に生まれた人です。上と中の相性：同じ人が選ばれています。下のCとの相性：" +
                lowerPercentages);
}

TEST_F(AccessibleTextsTest, AListWithoutAPersonIsSaidSo) {
  Listen({"TITLE=t", "A 1990 1 1", "B 1991 1 1"});
  const AppState& app = App();
  EXPECT_EQ(DescriptionOf(app.Charts[kLower]), "下のリズムチャート　2026年12月。人が選ばれていません。");
  EXPECT_EQ(DescriptionOf(app.NameLists[kLower]),
            "2026年12月。人が選ばれていません。下と中の相性：人が選ばれていない名簿があります。");
  EXPECT_EQ(DescriptionOf(app.CompatibilityPanels[1]), "下と中の相性：人が選ばれていない名簿があります。");
}

TEST_F(AccessibleTextsTest, AMonthStepSaysTheNewMonthWithoutToday) {
  Listen(kThreePeople);
  EXPECT_EQ(DescriptionOf(App().DateBars[0]), "2026年12月の日付。今日は20日 日曜日。");
  Command(kCommandNextMonth);
  EXPECT_EQ(DescriptionOf(App().DateBars[1]), "2027年1月の日付。");
  EXPECT_EQ(DescriptionOf(App().Charts[kUpper]), "A　2027年1月。トリプルクリティカル日はありません。");
}

// 1582 has no day numbers, so the chart draws no curves for it.
TEST_F(AccessibleTextsTest, AMonthWithoutDayNumbersShowsNoRhythms) {
  Listen(kThreePeople);
  App().ShownYear = 1582;
  App().ShownMonth = 5;
  Command(kCommandNextMonth);
  EXPECT_EQ(DescriptionOf(App().Charts[kLower]), "C　1582年6月。この月のリズムは表示されません。");
  EXPECT_EQ(DescriptionOf(App().DateBars[0]), "1582年6月の日付。");
}

// The pictures of the help dialogs say what they show; the texts say
// themselves.
TEST_F(AccessibleTextsTest, TheRhythmPicturesOfTheHelpDialogsAreNamed) {
  Listen(kThreePeople);
  static std::vector<std::string> names;
  names.clear();
  platform::SetDialogResponder([](HWND dialog) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      if (!NameOf(child).empty()) names.push_back(NameOf(child));
    PostMessage(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  });
  Command(kCommandAboutBiorhythm);
  Command(kCommandAbout);
  platform::SetDialogResponder(nullptr);
  EXPECT_EQ(names, (std::vector<std::string>{"身体リズムの線：青の実線", "感情リズムの線：赤の破線",
                                             "知性リズムの線：緑の点線", "KAVOのアイコン"}));
}

TEST_F(AccessibleTextsTest, NothingIsBuiltWhileNobodyListens) {
  Start(WriteBirthdayFile("KAVO.BIR", kThreePeople));
  const AppState& app = App();
  for (HWND hwnd : {app.Charts[kUpper], app.NameLists[kUpper], app.DateBars[0], app.CompatibilityPanels[0]})
    EXPECT_EQ(DescriptionOf(hwnd), "");
  EXPECT_EQ(NameOf(app.NameLists[kMiddle]), "中の名簿");
  EXPECT_TRUE(platform::FindWindowRecord(app.MasterList)->accessibleHidden);
}

}  // namespace
}  // namespace kavo
