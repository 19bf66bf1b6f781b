/*
 * Calls MessageBox with a responder standing in for the user and checks what the box was asked,
 * what it answers and what its nested loop does first. The responder must be installed before the
 * call, because MessageBox returns only with an answer. Waiting messages are handled before the
 * responder is asked, and a pending quit closes the box without asking at all.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/fixture/platform_fixture.h"
#include "win16.h"

namespace {

class MessageBoxTest : public kavo::test::PlatformTest {};

TEST_F(MessageBoxTest, TheNestedLoopHandlesPostedMessagesAndPaintsBeforeTheAnswer) {
  HWND hwnd = CreateWindow(kavo::test::kRecordingClass, "", WS_VISIBLE, 0, 0, 10, 10, 0, 0, 1, nullptr);
  // Drops the messages from creating the window. The visible window still needs painting, which
  // supplies the WM_PAINT expected below.
  Seen().clear();
  PostMessage(hwnd, WM_USER + 2, 0, 0);
  std::vector<UINT> handledWhenAsked;
  platform::MessageBoxRequest asked;
  platform::SetMessageBoxResponder([&](const platform::MessageBoxRequest& request) {
    // The log is copied inside the responder, since a look after the call could not tell whether
    // the messages came before the answer.
    handledWhenAsked = MessagesSeen();
    asked = request;
    return IDNO;
  });
  EXPECT_EQ(MessageBox(hwnd, "reload?", "KAVO.EXE", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(handledWhenAsked, (std::vector<UINT>{WM_USER + 2, WM_PAINT}));
  EXPECT_EQ(asked.owner, hwnd);
  EXPECT_EQ(asked.text, "reload?");
  EXPECT_EQ(asked.caption, "KAVO.EXE");
  EXPECT_EQ(asked.flags, MB_YESNO | MB_ICONQUESTION);
}

TEST_F(MessageBoxTest, ANullCaptionIsTheDefaultErrorCaption) {
  std::string caption;
  platform::SetMessageBoxResponder([&](const platform::MessageBoxRequest& request) {
    caption = request.caption;
    return IDOK;
  });
  MessageBox(0, "text", nullptr, MB_OK | MB_ICONHAND);
  EXPECT_EQ(caption, platform::Utf8ToShiftJis("エラー"));
}

TEST_F(MessageBoxTest, TheDefaultResponderChoosesTheFirstButton) {
  const struct {
    const char* name;
    UINT flags;
    int answer;
  } rows[] = {
      {"ok", MB_OK | MB_ICONHAND, IDOK},
      {"yes of yes/no", MB_YESNO | MB_ICONQUESTION, IDYES},
      {"ok of ok/cancel", MB_OKCANCEL, IDOK},
      {"retry of retry/cancel", MB_RETRYCANCEL, IDRETRY},
  };
  for (const auto& row : rows) EXPECT_EQ(MessageBox(0, "", "", row.flags), row.answer) << row.name;
}

TEST_F(MessageBoxTest, AQuitMessageEndsTheBoxAndStillEndsTheOuterLoop) {
  // Posted before the box opens, so its loop meets the quit first. The yes/no box then answers
  // IDNO, and the quit stays pending for the GetMessage below.
  PostQuitMessage(0);
  bool asked = false;
  platform::SetMessageBoxResponder([&](const platform::MessageBoxRequest&) {
    asked = true;
    return IDYES;
  });
  EXPECT_EQ(MessageBox(0, "", "", MB_YESNO), IDNO);
  EXPECT_FALSE(asked);
  MSG msg;
  EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(msg.message, WM_QUIT);
}

}  // namespace
