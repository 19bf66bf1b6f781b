// Files dropped on the main window from a file manager: the first of them
// replaces the data, unless its name is too long for the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/main_window_view.h"
#include "tests/e2e/program.h"
#include "tests/support/row_name.h"

namespace e2e {
namespace {

const std::string kToday = "2026-12-20";
const std::string kMonth = "２０２６年１２月 - ";

struct Drop {
  std::string name;
  int files;
  size_t firstPathBytes;  // 0: a short path
  bool loads;
};

void PrintTo(const Drop& row, std::ostream* out) { *out << row.name; }

// A path in the directory of exactly the given length, or a short one.
std::string DroppedPath(const std::string& directory, int number, size_t bytes) {
  std::string tail = "/DROPPED" + std::to_string(number) + ".BIR";
  if (bytes == 0) return directory + tail;
  size_t padding = bytes - directory.size() - tail.size();
  return directory + "/" + std::string(padding, 'a') + tail.substr(1);
}

class DropTest : public testing::TestWithParam<Drop> {};

// The first dropped file has two people only, so that the lower list and
// chart show whether anything of the files after it was read as well.
TEST_P(DropTest, ReplacesTheDataWithTheFirstFile) {
  const Drop& row = GetParam();
  std::string directory = ScratchDirectory("drop-" + row.name);
  std::string shown = directory + "/SHOWN.BIR";
  WriteBirthdayFile(shown, {"TITLE=Shown", "Aoki 1960-03-15 M", "Baba 1972-11-02 F", "Chiba 1985-07-30 M"});
  std::vector<std::string> dropped;
  for (int i = 1; i <= row.files; ++i) {
    std::vector<std::string> lines = {"TITLE=Dropped " + std::to_string(i), "Doi 1990-01-09 F", "Endo 2001-05-21 M"};
    if (i > 1) lines.push_back("Fujita 1948-09-12 F");
    dropped.push_back(DroppedPath(directory, i, i == 1 ? row.firstPathBytes : 0));
    WriteBirthdayFile(dropped.back(), lines);
  }
  if (row.firstPathBytes) {
    ASSERT_EQ(dropped.front().size(), row.firstPathBytes);
  }

  XSession session;
  Program program = StartProgram(session, {shown}, kToday + " 10:00:00");
  ASSERT_FALSE(program.window.empty()) << "kavo showed no window";
  ASSERT_EQ(session.WaitForName(program.window, kMonth + "Shown"), kMonth + "Shown");
  std::vector<std::string> dragSource = {KAVO_DRAG_SOURCE};
  dragSource.insert(dragSource.end(), dropped.begin(), dropped.end());
  std::string source = session.WaitForWindow(session.Launch(dragSource));
  ASSERT_FALSE(source.empty()) << "the drag source did not start";

  Point target = WindowPoint(session.Capture(program.window), {300, 50});  // on the upper chart
  session.Drag(source, 60, 60, program.window, target.x, target.y);
  ASSERT_EQ(session.WaitForName(source, "drag source: finished"), "drag source: finished") << "no drop";

  std::string caption = kMonth + (row.loads ? "Dropped 1" : "Shown");
  Image expected = Render(row.loads ? dropped.front() : shown, kToday);
  if (!row.loads) {
    EXPECT_EQ(session.WaitForWindowNamed(program.pid, "KAVO.EXE", 1000), "") << "a box for an ignored drop";
  }
  EXPECT_EQ(session.WaitForName(program.window, caption), caption);
  Image after =
      session.WaitForCapture(program.window, [&](const Image& now) { return bool(SamePanels(now, expected)); });
  EXPECT_TRUE(SamePanels(after, expected)) << "the panels after the change";
}

INSTANTIATE_TEST_SUITE_P(Files, DropTest,
                         testing::Values(Drop{"OneFile", 1, 0, true}, Drop{"ThreeFiles", 3, 0, true},
                                         Drop{"NameOf127Bytes", 1, 127, true},
                                         Drop{"NameOf128BytesIsIgnored", 1, 128, false}),
                         kavo::test::RowName());

// Starts the program on a file titled Shown, drops the files on its upper
// chart and waits for the caption with the title; gives the last caption.
std::string CaptionAfterDrop(const std::string& directory, const std::vector<std::string>& dropped,
                             const std::string& title) {
  std::string shown = directory + "/SHOWN.BIR";
  WriteBirthdayFile(shown, {"TITLE=Shown", "Aoki 1960-03-15 M"});
  XSession session;
  Program program = StartProgram(session, {shown}, kToday + " 10:00:00");
  if (program.window.empty()) return "no window";
  if (session.WaitForName(program.window, kMonth + "Shown") != kMonth + "Shown") return "not started";
  std::vector<std::string> dragSource = {KAVO_DRAG_SOURCE};
  dragSource.insert(dragSource.end(), dropped.begin(), dropped.end());
  std::string source = session.WaitForWindow(session.Launch(dragSource));
  if (source.empty()) return "the drag source did not start";
  Point target = WindowPoint(session.Capture(program.window), {300, 50});
  session.Drag(source, 60, 60, program.window, target.x, target.y);
  if (session.WaitForName(source, "drag source: finished") != "drag source: finished") return "no drop";
  std::string caption = session.WaitForName(program.window, kMonth + title);
  EXPECT_EQ(session.WaitForWindowNamed(program.pid, "KAVO.EXE", 1000), "") << "a box for a file that exists";
  return caption;
}

// A name in Shift-JIS bytes, as old archives unpack, drops like any other.
TEST(ShiftJisDropTest, AFileNamedInShiftJisReplacesTheData) {
  std::string directory = ScratchDirectory("drop-shift-jis");
  std::string dropped = directory + "/\x89\xC6\x91\xB0.BIR";  // 家族
  WriteBirthdayFile(dropped, {"TITLE=Family", "Doi 1990-01-09 F"});
  EXPECT_EQ(CaptionAfterDrop(directory, {dropped}, "Family"), kMonth + "Family");
}

// Shift-JIS has neither face: both names are a?.BIR in it.
TEST(ShiftJisDropTest, OfTwoNamesOfOneShiftJisFormTheFirstIsLoaded) {
  std::string directory = ScratchDirectory("drop-one-form");
  std::string smile = directory + "/a\U0001F600.BIR", grin = directory + "/a\U0001F601.BIR";
  WriteBirthdayFile(smile, {"TITLE=Smile", "Doi 1990-01-09 F"});
  WriteBirthdayFile(grin, {"TITLE=Grin", "Endo 2001-05-21 M"});
  EXPECT_EQ(CaptionAfterDrop(directory, {smile, grin}, "Smile"), kMonth + "Smile");
}

}  // namespace
}  // namespace e2e
