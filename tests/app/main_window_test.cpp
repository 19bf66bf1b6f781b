/*
 * Checks how the main window reacts to start-up, list selections, activation after a file change,
 * dropped files and exit. Results are read from the application state, the caption, the message
 * boxes and the data sent to the five panels. Start-up leaves panel messages and paints behind, so
 * a test that looks at the effect of one action discards them first. The reload tests rely on the
 * file time recorded by the program, which they outdate on purpose before activating the window.
 */
#include <sys/stat.h>
#include <utime.h>

#include <cstdio>
#include <string>

#include "app/main_window.h"
#include "core/shell/drop_files.h"
#include "resources/resource_ids.h"
#include "tests/app/program_fixture.h"

namespace kavo {
namespace {

// Three date notations and three answers for the sex: male, female and none. The birthdays have
// the day numbers 717438, 725796 and 726826, from which the panel values below are worked out.
const std::vector<std::string> kThreePeople = {"TITLE=家族", "Yamada Taro 1965/4/12 M", "Ito Akiko,1988-02-29,female",
                                               "12 25 1990"};
const char kEmptyData[] = "指定されたファイルが存在しないか、またはファイル内に有効な誕生日データがありません。";

int Count(HWND list) { return SendMessage(list, LB_GETCOUNT, 0, 0); }
// Gives LB_ERR when nothing is selected.
int Selected(HWND list) { return SendMessage(list, LB_GETCURSEL, 0, 0); }

// Moves the file's modification time by the given seconds.
void Touch(const std::string& path, int seconds) {
  struct stat status;
  // ASSERT_EQ can leave only a function that returns void, hence no result here.
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  // File times count whole seconds here, so a rewrite within the second of the first write could
  // look unchanged. Moving the time by 10 seconds rules that out.
  utimbuf times{status.st_atime, status.st_mtime + seconds};
  ASSERT_EQ(utime(path.c_str(), &times), 0);
}

// Uncovering the main window repaints it, and its paint step hands every
// panel its data again.
void Activate(HWND hwnd, WORD minimized = 0) { SendMessage(hwnd, WM_ACTIVATE, WA_ACTIVE, MAKELONG(0, minimized)); }

class MainWindowTest : public ProgramTest {
 protected:
  // Uncovering the main window repaints it, and its paint step hands every
  // panel its data again.
  std::vector<PanelMessage> RepaintMain() {
    // Drops what was recorded earlier, so the result holds this repaint's messages alone.
    // UpdateWindow paints at once, without a pump of the queue.
    TakePanelMessages();
    InvalidateRect(program_.mainWindow, nullptr, TRUE);
    UpdateWindow(program_.mainWindow);
    return TakePanelMessages();
  }
  // The text ends in the entry's sequence number. As numbers go on across reads, the same text
  // before and after means that the file was not read again.
  std::string FirstMasterEntry() {
    char entry[256] = {};
    SendMessage(App().MasterList, LB_GETTEXT, 0, FarPointer(entry));
    return entry;
  }
};

TEST_F(MainWindowTest, MissingFileReportsFirstThenShowsTheProgramNameAndNobody) {
  // The scratch folder is made by the first write, and directory_ is empty until then. This file
  // exists only to give the missing one a folder to be missing from.
  WriteBirthdayFile("other.BIR", {});
  Start(directory_ + "/missing.BIR");
  EXPECT_EQ(boxes_, std::vector<std::string>{kEmptyData});
  EXPECT_EQ(Caption(), "カボラ");
  const AppState& app = App();
  for (HWND list : app.NameLists) EXPECT_EQ(Count(list), 0);
  std::vector<PanelMessage> sent = RepaintMain();
  // Two compatibility panels come first, then three charts. With nobody selected, both parameters
  // are zero for each.
  ASSERT_EQ(sent.size(), 5u);
  for (const PanelMessage& message : sent) {
    EXPECT_EQ(message.wParam, 0);
    EXPECT_EQ(message.lParam, 0);
  }
  EXPECT_EQ(sent[0].panel, app.CompatibilityPanels[0]);
  EXPECT_EQ(sent[2].panel, app.Charts[0]);
}

TEST_F(MainWindowTest, StartSelectsTheFirstThreeEntriesAndShowsTheTitle) {
  Start(WriteBirthdayFile("KAVO.BIR", kThreePeople));
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(Caption(), "２０２６年１２月 - 家族");
  const AppState& app = App();
  EXPECT_EQ(Selected(app.NameLists[0]), 0);
  EXPECT_EQ(Selected(app.NameLists[1]), 1);
  EXPECT_EQ(Selected(app.NameLists[2]), 2);
  std::vector<PanelMessage> sent = RepaintMain();
  ASSERT_EQ(sent.size(), 5u);
  // For a pair, wParam 1 marks it as valid and lParam is the later list's day number minus the
  // earlier one's: 725796 - 717438 = 8358 for the upper pair, 726826 - 725796 = 1030 for the
  // lower.
  EXPECT_EQ(sent[0].wParam, 1);
  EXPECT_EQ(sent[0].lParam, 725796 - 717438);
  EXPECT_EQ(sent[1].lParam, 726826 - 725796);
  // For a chart, wParam is the sex and lParam the day number of birth.
  EXPECT_EQ(sent[2].wParam, kSexMale);
  EXPECT_EQ(sent[2].lParam, 717438);
  EXPECT_EQ(sent[4].wParam, kSexNotGiven);
}

TEST_F(MainWindowTest, TwoEntriesLeaveTheLowerListEmptyAndItsPairInvalid) {
  Start(WriteBirthdayFile("two.BIR", {"A 1990 1 1", "B 1991 2 2"}));
  // Start-up wants entry 2 in the third list, but two entries end at index 1, so nothing is
  // selected there.
  EXPECT_EQ(Selected(App().NameLists[2]), LB_ERR);
  std::vector<PanelMessage> sent = RepaintMain();
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(sent[0].wParam, 1);
  EXPECT_EQ(sent[1].wParam, 0) << "no lower person";
}

TEST_F(MainWindowTest, SameEntryInTwoListsMakesThePairInvalid) {
  Start(WriteBirthdayFile("KAVO.BIR", kThreePeople));
  TakePanelMessages();
  // The middle list already stands on entry 1 after start-up, so the upper pair would now compare
  // a person with himself.
  UserSelects(kUpper, 1);
  std::vector<PanelMessage> sent = TakePanelMessages();
  ASSERT_GE(sent.size(), 1u);
  EXPECT_EQ(sent[0].panel, App().CompatibilityPanels[0]);
  EXPECT_EQ(sent[0].wParam, 0);
  EXPECT_EQ(sent[0].lParam, 0);
}

TEST_F(MainWindowTest, LowerSelectionRepaintsBothPairsAndTheLowerChartOnly) {
  Start(WriteBirthdayFile("KAVO.BIR", kThreePeople));
  TakePanelMessages();
  // Start-up has painted the panels already; the counts below must begin at zero.
  ForgetPaints();
  UserSelects(kLower, 0);
  const AppState& app = App();
  EXPECT_EQ(app.FocusIndex, 3);
  std::vector<PanelMessage> sent = TakePanelMessages();
  // The upper pair is sent its data again although neither of its lists has changed. The other two
  // charts get no message.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].panel, app.CompatibilityPanels[0]);
  EXPECT_EQ(sent[1].panel, app.CompatibilityPanels[1]);
  EXPECT_EQ(sent[2].panel, app.Charts[2]);
  EXPECT_EQ(sent[2].lParam, 717438);
  EXPECT_EQ(PaintsOf(app.Charts[0]) + PaintsOf(app.Charts[1]), 0);
  EXPECT_EQ(PaintsOf(app.Charts[2]), 1);
  EXPECT_EQ(PaintsOf(app.CompatibilityPanels[1]), 1);
}

TEST_F(MainWindowTest, ListNotificationOtherThanSelectionChangeChangesNothing) {
  Start(WriteBirthdayFile("KAVO.BIR", kThreePeople));
  TakePanelMessages();
  // The high word of lParam is the notification code. 2 is a double click, where a selection
  // change would be 1.
  Command(kCommandLowerList, MAKELONG(App().NameLists[2], 2));
  EXPECT_EQ(App().FocusIndex, 2);
  EXPECT_TRUE(TakePanelMessages().empty());
}

TEST_F(MainWindowTest, ChangedFileAsksOnceAndNoKeepsTheData) {
  std::string path = WriteBirthdayFile("KAVO.BIR", kThreePeople);
  Start(path);
  HWND hwnd = program_.mainWindow;
  std::string before = FirstMasterEntry();
  Touch(path, 10);
  // The file is already newer here, so silence shows that deactivation makes no check, not that
  // there was nothing to find.
  SendMessage(hwnd, WM_ACTIVATE, WA_INACTIVE, 0);
  Pump();
  EXPECT_TRUE(boxes_.empty()) << "deactivation checks nothing";
  // The responder reads this when the box appears, so it must be set before the activation.
  boxAnswer_ = IDNO;
  Activate(hwnd);
  Pump();
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], "データファイルの更新を検出しました。再読み込みしますか？");
  // The new file time counts as seen even after a No, so the same change is not asked about twice.
  Activate(hwnd);
  Pump();
  EXPECT_EQ(boxes_.size(), 1u) << "one change, one question";
  EXPECT_EQ(FirstMasterEntry(), before) << "the data were not read again";
}

TEST_F(MainWindowTest, ChangedFileReloadedOnYesWithNewNumbersAndNoSplit) {
  std::string path = WriteBirthdayFile("KAVO.BIR", kThreePeople);
  Start(path);
  // A split is set so that its loss in the reload can be seen.
  Command(kCommandMaleFemaleMale);
  int32_t lastSequence = App().Selections[0].sequence;
  ASSERT_NE(lastSequence, 0);
  // The same name gives the same path, so this overwrites the file the program has loaded.
  WriteBirthdayFile("KAVO.BIR", {"TITLE=新しい", "C 1970 3 3 F"});
  Touch(path, 10);
  boxAnswer_ = IDYES;
  Activate(program_.mainWindow);
  Pump();
  EXPECT_EQ(boxes_.size(), 1u) << "a reload reports no empty data";
  EXPECT_EQ(Caption(), "２０２６年１２月 - 新しい");
  const AppState& app = App();
  EXPECT_EQ(app.UpperLowerFilter, kSexNotGiven);
  EXPECT_EQ(Count(app.NameLists[1]), 1);
  EXPECT_GT(app.Selections[0].sequence, lastSequence) << "the counter goes on across reads";
}

TEST_F(MainWindowTest, MinimisedActivationAndVanishedFileAskNothing) {
  std::string path = WriteBirthdayFile("KAVO.BIR", kThreePeople);
  Start(path);
  Touch(path, 10);
  // The high word of lParam tells that the window is minimised, and then the changed file is not
  // asked about.
  Activate(program_.mainWindow, 1);
  Pump();
  EXPECT_TRUE(boxes_.empty());
  std::remove(path.c_str());
  Activate(program_.mainWindow);
  Pump();
  EXPECT_TRUE(boxes_.empty());
  // Zero stands for no known file time. With nothing to compare, the file that comes back below
  // has its time recorded and raises no question.
  EXPECT_EQ(App().DataFileTime, 0u);
  WriteBirthdayFile("KAVO.BIR", kThreePeople);
  Activate(program_.mainWindow);
  Pump();
  EXPECT_TRUE(boxes_.empty()) << "a file that is back is recorded without a question";
  EXPECT_NE(App().DataFileTime, 0u);
}

TEST_F(MainWindowTest, DropLoadsTheFirstFileOnly) {
  Start(WriteBirthdayFile("KAVO.BIR", kThreePeople));
  std::string first = WriteBirthdayFile("first.BIR", {"TITLE=一番目", "D 1980 1 1"});
  // Two entries here against one in the first file: a count of 1 below shows that this file was
  // neither loaded nor added.
  std::string second = WriteBirthdayFile("second.BIR", {"E 1981 1 1", "F 1982 1 1"});
  ASSERT_TRUE(platform::FilesDropped(program_.mainWindow, {first, second, second}));
  Pump();
  EXPECT_EQ(std::string(App().DataPath), first);
  EXPECT_EQ(Caption(), "２０２６年１２月 - 一番目");
  EXPECT_EQ(Count(App().MasterList), 1);
  EXPECT_EQ(Count(App().NameLists[0]), 1);
}

// Both names have one Shift-JIS form, a?.BIR: the first still opens.
TEST_F(MainWindowTest, DropOfTwoNamesOfOneShiftJisFormLoadsTheFirst) {
  Start(WriteBirthdayFile("KAVO.BIR", kThreePeople));
  // The two emoji are distinct in UTF-8 but have no Shift-JIS form. The titles tell which file was
  // read, and NativePathOf must lead back from the shared form to the right name.
  std::string smile = WriteBirthdayFile("a\xF0\x9F\x98\x80.BIR", {"TITLE=smile", "D 1980 1 1"});
  std::string grin = WriteBirthdayFile("a\xF0\x9F\x98\x81.BIR", {"TITLE=grin", "E 1981 1 1"});
  ASSERT_TRUE(platform::FilesDropped(program_.mainWindow, {smile, grin}));
  Pump();
  EXPECT_EQ(Caption(), "２０２６年１２月 - smile");
  EXPECT_EQ(platform::NativePathOf(App().DataPath), smile);
}

TEST_F(MainWindowTest, DropOfANameOf128BytesOrMoreIsIgnored) {
  std::string path = WriteBirthdayFile("KAVO.BIR", kThreePeople);
  Start(path);
  // Fills the path to exactly 128 bytes, the shortest length that is ignored. A folder path of 20
  // bytes, for example, takes one slash and 107 letters. The file written above has already made
  // the folder, so its length is known.
  std::string longName = WriteBirthdayFile(std::string(128 - directory_.size() - 1, 'x'), {"G 1990 1 1"});
  ASSERT_EQ(longName.size(), 128u);
  ASSERT_TRUE(platform::FilesDropped(program_.mainWindow, {longName}));
  Pump();
  EXPECT_EQ(std::string(App().DataPath), path);
  EXPECT_EQ(Count(App().MasterList), 3);
}

TEST_F(MainWindowTest, ExitClosesTheWindowAndEndsTheLoop) {
  Start(WriteBirthdayFile("KAVO.BIR", kThreePeople));
  // Sent directly and not through Command, whose pump would take WM_QUIT off the queue before this
  // loop could see it.
  SendMessage(program_.mainWindow, WM_COMMAND, kCommandExit, 0);
  MSG msg;
  bool quit = false;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      quit = true;
      EXPECT_EQ(msg.wParam, 0);
      break;
    }
    DispatchMessage(&msg);
  }
  EXPECT_TRUE(quit);
  EXPECT_FALSE(IsWindow(program_.mainWindow));
}

}  // namespace
}  // namespace kavo
