/*
 * Hands UTF-8 paths to platform::FilesDropped, as a desktop would on a drop, and checks what a
 * Win16 program then sees. A successful drop leaves WM_DROPFILES in the queue; PostedDrop takes it
 * out and returns the handle in its wParam, which DragQueryFile reads and DragFinish ends. Names
 * come back in Shift-JIS, and platform::NativePathOf leads from such a name to the path that was
 * dropped.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/shell/drop_files.h"
#include "tests/platform/fixture/platform_fixture.h"
#include "win16.h"

namespace {

using kavo::test::kRecordingClass;

class DropFilesTest : public kavo::test::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    main = CreateWindow(kRecordingClass, "", 0, 0, 0, 100, 100, 0, 0, 1, nullptr);
    child = CreateWindow(kRecordingClass, "", WS_CHILD, 0, 0, 10, 10, main, 7, 1, nullptr);
  }
  // The drop handle of the WM_DROPFILES waiting for hwnd, 0 if none.
  HDROP PostedDrop(HWND hwnd) {
    MSG msg;
    // Takes the first waiting message whatever its window, so a call uses up a message even when
    // it returns 0: call it once per drop, with nothing else queued ahead.
    if (!PeekMessage(&msg, 0, 0, 0, PM_REMOVE) || msg.message != WM_DROPFILES || msg.hwnd != hwnd) return 0;
    return msg.wParam;
  }
  HWND main = 0, child = 0;
};

TEST_F(DropFilesTest, OnlyAWindowThatAcceptsFilesIsToldOfADrop) {
  EXPECT_FALSE(platform::FilesDropped(child, {"/tmp/a.bir"}));
  DragAcceptFiles(main, TRUE);
  EXPECT_TRUE(platform::FilesDropped(child, {"/tmp/a.bir"})) << "a child's drop goes to the accepting parent";
  EXPECT_NE(PostedDrop(main), 0);
  EXPECT_FALSE(platform::FilesDropped(main, {})) << "no file, no drop";
  DragAcceptFiles(main, FALSE);
  EXPECT_FALSE(platform::FilesDropped(main, {"/tmp/a.bir"}));
}

TEST_F(DropFilesTest, QueriesGiveTheCountTheLengthsAndTheShiftJisNames) {
  DragAcceptFiles(main, TRUE);
  const std::string japanese = "/tmp/誕生日.BIR";
  const std::string lacking = "/tmp/🎂.bir";  // Shift-JIS has no cake
  ASSERT_TRUE(platform::FilesDropped(main, {japanese, lacking, "/x"}));
  HDROP drop = PostedDrop(main);
  ASSERT_NE(drop, 0);
  EXPECT_EQ(DragQueryFile(drop, 0xFFFF, nullptr, 0), 3);
  const std::string shiftJis = platform::Utf8ToShiftJis(japanese);
  // Without a buffer the size passed does not matter: the answer is the full length, terminator
  // not counted.
  EXPECT_EQ(DragQueryFile(drop, 0, nullptr, 128), shiftJis.size());
  char name[128];
  EXPECT_EQ(DragQueryFile(drop, 0, name, sizeof name), shiftJis.size());
  EXPECT_EQ(std::string(name), shiftJis);
  ASSERT_GT(DragQueryFile(drop, 1, name, sizeof name), 0);
  EXPECT_EQ(platform::NativePathOf(name), lacking) << "the native path stays beside its Shift-JIS form";
  EXPECT_EQ(DragQueryFile(drop, 0, name, 5), 4) << "a short buffer gets what fits and a terminator";
  EXPECT_EQ(std::string(name), "/tmp");
  // Three files have the indexes 0 to 2, so 3 is past the end and gives length 0.
  EXPECT_EQ(DragQueryFile(drop, 3, name, sizeof name), 0);
  DragFinish(drop);
  EXPECT_EQ(DragQueryFile(drop, 0xFFFF, nullptr, 0), 0);
}

// Shift-JIS has neither face: both names are "/tmp/a?.BIR". Each opens the
// file it was fetched for.
TEST_F(DropFilesTest, NamesOfOneShiftJisFormOpenTheFileTheyWereFetchedFor) {
  DragAcceptFiles(main, TRUE);
  const std::string smile = "/tmp/a\U0001F600.BIR", grin = "/tmp/a\U0001F601.BIR";
  ASSERT_TRUE(platform::FilesDropped(main, {smile, grin}));
  HDROP drop = PostedDrop(main);
  char name[128];
  ASSERT_GT(DragQueryFile(drop, 0, name, sizeof name), 0);
  EXPECT_EQ(std::string(name), "/tmp/a?.BIR");
  // Both names are the same bytes, so the answer has to follow the latest fetch: look each name up
  // before fetching the next.
  EXPECT_EQ(platform::NativePathOf(name), smile) << "the first dropped file, not the last";
  ASSERT_GT(DragQueryFile(drop, 1, name, sizeof name), 0);
  EXPECT_EQ(platform::NativePathOf(name), grin);
  DragFinish(drop);
}

}  // namespace
