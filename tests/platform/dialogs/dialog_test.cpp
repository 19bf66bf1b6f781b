/*
 * Runs modal dialogs from one registered template and checks how they open, lay out their
 * controls, route messages and close. DialogBox blocks, so each test installs a responder
 * beforehand; it is called with the open dialog and plays the user by posting keys, clicking or
 * ending the dialog. TestDialogProc logs what the dialog receives in dialogSeen and turns IDOK and
 * IDCANCEL into results 10 and 20. The owner is a recording window, and its log shows what the
 * nested loop dispatched in the meantime.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "core/controls/button_model.h"
#include "core/dialogs/dialog_model.h"
#include "core/host.h"
#include "tests/platform/fixture/platform_fixture.h"
#include "win16.h"

namespace {

constexpr WORD kTemplateId = 700;
constexpr DWORD kStatic = WS_CHILD | WS_VISIBLE;

// A 5 x 4 icon.
const char* const kIconXpm[] = {"5 4 2 1", ". c None", "x c #000080", "xxxxx", "x...x", "x...x", "xxxxx"};
// The line count covers one header, two colours and four pixel rows, 7 in all.
const IconResource kIcons[] = {{"TEST_DIALOG_ICON", kIconXpm, static_cast<int>(std::size(kIconXpm))}};

// Icons, a text and a frame before the OK button, which is therefore not
// the first control but the first tab stop.
const DialogItemTemplate kItems[] = {
    {"STATIC", -1, kStatic | SS_ICON, 13, 20, 18, 20, "TEST_DIALOG_ICON"},
    {"STATIC", -1, kStatic | SS_ICON, 205, 40, 18, 20, "NO_SUCH_ICON"},
    {"STATIC", -1, kStatic | SS_LEFT | WS_GROUP, 45, 27, 195, 8, "text"},
    {"STATIC", -1, kStatic | SS_BLACKFRAME, 67, 112, 155, 18, ""},
    {"BUTTON", IDOK, kStatic | WS_TABSTOP | BS_DEFPUSHBUTTON, 105, 86, 40, 14, "OK"},
};
// Position and size are in dialog units: 251 x 106 becomes a client area of 502 x 212 at two
// pixels a unit. The closing 5 is the length of kItems and must change with it.
const DialogTemplate kTemplate = {WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                                  30,
                                  30,
                                  251,
                                  106,
                                  "caption",
                                  8,
                                  "System",
                                  kItems,
                                  5};

using kavo::test::SeenMessage;
// The dialog procedure is a plain function without a context pointer, so its log, its answer to
// WM_INITDIALOG and the button it found are kept at file scope.
std::vector<SeenMessage> dialogSeen;
BOOL initResult = TRUE;
HWND okAtInit = 0;

// Ends on IDOK and IDCANCEL with a result that tells them apart.
BOOL TestDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Paints are left out of the log, so its entries do not depend on when the dialog is redrawn.
  if (message == WM_PAINT) return FALSE;
  dialogSeen.push_back({dialog, message, wParam, lParam});
  if (message == WM_INITDIALOG) {
    // Looked up during initialisation to show that the controls already exist when the procedure
    // first runs.
    okAtInit = GetDlgItem(dialog, IDOK);
    return initResult;
  }
  if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
    EndDialog(dialog, wParam == IDOK ? 10 : 20);
    return TRUE;
  }
  return FALSE;
}

// Handles nothing, so an Enter or a click leads to no EndDialog.
BOOL NeverEnds(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// A font of other metrics than the null host's: letters 10 pixels wide,
// lines 20 high.
struct WideFontHost : platform::Host {
  platform::TextExtent MeasureText(std::string_view text) override { return {10 * static_cast<int>(text.size()), 20}; }
};

// The owner is a recording window: what it sees is what the dialog's loop
// handed out meanwhile.
class DialogTest : public kavo::test::PlatformTest {
 protected:
  // Registration is needed once for the suite; the tables are file-scope constants and outlive the
  // tests.
  static void SetUpTestSuite() {
    RegisterDialogTemplate(kTemplateId, &kTemplate);
    RegisterIconResources(kIcons, 1);
  }
  void SetUp() override {
    PlatformTest::SetUp();
    owner = CreateWindow(kavo::test::kRecordingClass, "", WS_VISIBLE, 0, 0, 626, 400, 0, 0, 1, nullptr);
    focusBefore = CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, owner, 0, 1, nullptr);
    SetFocus(focusBefore);
    // Creating the windows and moving the focus can leave messages waiting. They are dispatched
    // first and the logs cleared afterwards; the other way round they would show up in a test's
    // log.
    DispatchWaiting();
    dialogSeen.clear();
    Seen().clear();
    // One test sets this to FALSE, which would otherwise carry over into the next.
    initResult = TRUE;
  }
  void TearDown() override {
    platform::SetHost(nullptr);
    PlatformTest::TearDown();
  }
  int Run(DLGPROC proc = TestDialogProc) { return DialogBox(1, MAKEINTRESOURCE(kTemplateId), owner, proc); }
  std::vector<WPARAM> CommandsSeen() const {
    std::vector<WPARAM> ids;
    for (const SeenMessage& seen : dialogSeen)
      if (seen.message == WM_COMMAND) ids.push_back(seen.wParam);
    return ids;
  }

  HWND owner = 0;
  HWND focusBefore = 0;
};

TEST_F(DialogTest, EveryWayOutReachesTheProcedureAsItsCommand) {
  // The actions capture nothing, so they convert to plain function pointers. Keys are posted
  // rather than sent, which leaves it to the dialog's own loop to translate them into a command.
  const struct {
    const char* name;
    void (*act)(HWND dialog);
    WPARAM command;
    int result;
  } rows[] = {
      {"Enter on the focused OK button", [](HWND) { PostMessage(GetFocus(), WM_KEYDOWN, VK_RETURN, 0); }, IDOK, 10},
      {"Enter with the focus on the dialog itself goes to the default button",
       [](HWND dialog) {
         // With no focused control, the key is addressed to the dialog window itself and the
         // dialog has to find its default button.
         SetFocus(0);
         PostMessage(dialog, WM_KEYDOWN, VK_RETURN, 0);
       },
       IDOK, 10},
      {"Escape", [](HWND) { PostMessage(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0); }, IDCANCEL, 20},
      {"a click on OK", [](HWND dialog) { platform::UserClicksButton(GetDlgItem(dialog, IDOK)); }, IDOK, 10},
      {"the caption's close", [](HWND dialog) { PostMessage(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL, 20},
  };
  for (const auto& row : rows) {
    dialogSeen.clear();
    platform::SetDialogResponder(row.act);
    EXPECT_EQ(Run(), row.result) << row.name;
    // Comparing with a one-element list also catches a command that arrives twice.
    EXPECT_EQ(CommandsSeen(), std::vector<WPARAM>{row.command}) << row.name;
  }
}

TEST_F(DialogTest, EnterAndTheOkButtonSayWhichButtonSentTheCommand) {
  HWND okButton = 0;
  platform::SetDialogResponder([&](HWND dialog) {
    okButton = GetDlgItem(dialog, IDOK);
    PostMessage(okButton, WM_KEYDOWN, VK_RETURN, 0);
  });
  Run();
  // Stops here if the command is missing, since the loop below would then check nothing and pass.
  ASSERT_EQ(CommandsSeen(), std::vector<WPARAM>{IDOK});
  for (const SeenMessage& seen : dialogSeen)
    if (seen.message == WM_COMMAND) {
      EXPECT_EQ(seen.lParam, MAKELONG(okButton, BN_CLICKED));
    }
}

TEST_F(DialogTest, InitialisationComesWithEveryControlAndTrueFocusesTheFirstTabStop) {
  HWND focusWhileOpen = 0, okButton = 0;
  platform::SetDialogResponder([&](HWND dialog) {
    focusWhileOpen = GetFocus();
    okButton = GetDlgItem(dialog, IDOK);
    EndDialog(dialog, 1);
  });
  Run();
  ASSERT_FALSE(dialogSeen.empty());
  EXPECT_EQ(dialogSeen.front().message, WM_INITDIALOG);
  // wParam of WM_INITDIALOG names the control due to receive the focus; returning TRUE accepts
  // that choice.
  EXPECT_EQ(dialogSeen.front().wParam, okButton);
  EXPECT_EQ(okAtInit, okButton);
  EXPECT_EQ(focusWhileOpen, okButton);

  // With FALSE the dialog leaves the focus where it was, here on the owner's list box. The
  // responder is still installed and reads the focus again in the second run.
  initResult = FALSE;
  Run();
  EXPECT_EQ(focusWhileOpen, focusBefore);
}

TEST_F(DialogTest, TheOwnerIsDisabledMeanwhileAndGetsItsFocusBackAfter) {
  BOOL ownerEnabledWhileOpen = TRUE;
  HWND dialogWindow = 0;
  platform::SetDialogResponder([&](HWND dialog) {
    dialogWindow = dialog;
    // The owner's state has to be read while the dialog is open, because it is enabled again by
    // the time Run returns.
    ownerEnabledWhileOpen = platform::FindWindowRecord(owner)->enabled;
    EndDialog(dialog, 1);
  });
  EXPECT_EQ(Run(), 1);
  EXPECT_FALSE(ownerEnabledWhileOpen);
  EXPECT_TRUE(platform::FindWindowRecord(owner)->enabled);
  EXPECT_FALSE(IsWindow(dialogWindow));
  EXPECT_EQ(GetFocus(), focusBefore);
}

TEST_F(DialogTest, PostedMessagesAndPaintsGoOnWhileKeysReachTheOwnerUntranslated) {
  // This responder does not end the dialog, and the result of Run is not checked. What counts is
  // the order at the owner: posted messages as they were posted, then the paint. Enter addressed
  // to the owner stays a plain key and produces no IDOK.
  platform::SetDialogResponder([&](HWND) {
    PostMessage(owner, WM_USER + 5, 0, 0);
    PostMessage(owner, WM_KEYDOWN, VK_RETURN, 0);
    InvalidateRect(owner, nullptr, FALSE);
  });
  Run();
  EXPECT_EQ(MessagesSeen(), (std::vector<UINT>{WM_USER + 5, WM_KEYDOWN, WM_PAINT}));
  EXPECT_TRUE(CommandsSeen().empty());
}

TEST_F(DialogTest, TheDefaultResponderPressesEnter) {
  EXPECT_EQ(Run(), 10);
  EXPECT_EQ(CommandsSeen(), std::vector<WPARAM>{IDOK});
}

TEST_F(DialogTest, FailuresGiveMinusOneWithoutHangingAndLeaveNoWindow) {
  size_t windowsBefore = platform::AllWindows().size();
  EXPECT_EQ(DialogBox(1, MAKEINTRESOURCE(kTemplateId + 1), owner, TestDialogProc), -1) << "unknown template";
  // The default responder presses Enter, but this procedure ignores the command; DialogBox must
  // then give up with -1 instead of waiting on.
  EXPECT_EQ(Run(NeverEnds), -1) << "nobody ends it";
  EXPECT_EQ(platform::AllWindows().size(), windowsBefore);
  EXPECT_TRUE(platform::FindWindowRecord(owner)->enabled);
}

TEST_F(DialogTest, AQuitRequestEndsTheDialogAndStaysPending) {
  platform::SetDialogResponder([](HWND) { PostQuitMessage(3); });
  EXPECT_EQ(Run(), -1);
  MSG msg;
  // GetMessage returns FALSE for WM_QUIT, so the dialog's loop must have left the request, with
  // its exit code 3, for the outer loop.
  EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 3);
}

TEST_F(DialogTest, TemplatesAreFoundByNumberOrByHashName) {
  EXPECT_EQ(platform::FindDialogTemplate(MAKEINTRESOURCE(kTemplateId)), &kTemplate);
  EXPECT_EQ(platform::FindDialogTemplate("#700"), &kTemplate);
  // Without the hash the digits are an ordinary name, and no template is registered under it.
  // After a hash, anything but digits is refused.
  EXPECT_EQ(platform::FindDialogTemplate("700"), nullptr);
  EXPECT_EQ(platform::FindDialogTemplate("#7x"), nullptr);
}

// The comparison lets whole lists of boxes be checked at once, and the stream operator below makes
// a mismatch readable.
struct Box {
  int x, y, width, height;
  bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << "(" << box.x << ", " << box.y << ") " << box.width << " x " << box.height;
}

// Turns the edges into position and size. The positions are expected relative to the dialog: an
// item at x 13 gives 26, without the dialog's own 30 units.
Box ChildBox(HWND child) {
  RECT rect;
  GetWindowRect(child, &rect);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

std::vector<Box> ControlBoxes(HWND dialog) {
  std::vector<Box> boxes;
  for (HWND child : platform::ChildrenOf(dialog)) boxes.push_back(ChildBox(child));
  return boxes;
}

TEST_F(DialogTest, ControlsLandAtTheirDialogUnitsInSystemFontPixels) {
  // A horizontal unit is a quarter of the average character width, a vertical one an eighth of the
  // line height. A width of 10 gives 2.5 pixels, so x 13 becomes 32.5 and rounds up to 33. The
  // loaded icon takes its own 5 x 4 pixels in both rows, while the one that fails keeps its
  // template size, 18 x 20 units or 36 x 40 pixels.
  const struct {
    const char* name;
    platform::Host* host;
    std::vector<Box> controls;  // icon, icon that does not load, text, frame, button
    Box client;
  } rows[] = {
      {"null host: 8 x 16 font, 2 pixels a unit both ways",
       nullptr,
       {{26, 40, 5, 4}, {410, 80, 36, 40}, {90, 54, 390, 16}, {134, 224, 310, 36}, {210, 172, 80, 28}},
       {0, 0, 502, 212}},
      {"a 10 x 20 font: 2.5 pixels a unit both ways, rounded",
       new WideFontHost,
       {{33, 50, 5, 4}, {513, 100, 45, 50}, {113, 68, 488, 20}, {168, 280, 388, 45}, {263, 215, 100, 35}},
       {0, 0, 628, 265}},
  };
  for (const auto& row : rows) {
    platform::SetHost(row.host);
    std::vector<Box> controls;
    Box client{};
    platform::SetDialogResponder([&](HWND dialog) {
      controls = ControlBoxes(dialog);
      RECT rect;
      GetClientRect(dialog, &rect);
      client = {rect.left, rect.top, rect.right, rect.bottom};
      EndDialog(dialog, 1);
    });
    Run();
    EXPECT_EQ(controls, row.controls) << row.name;
    EXPECT_EQ(client, row.client) << row.name;
    // The host is uninstalled before it is deleted, so the platform does not hold a pointer to a
    // dead object.
    platform::SetHost(nullptr);
    delete row.host;
  }
}

TEST_F(DialogTest, AnIconStaticShowsTheIconItsTextNames) {
  HICON loaded = 0, missing = 0;
  platform::SetDialogResponder([&](HWND dialog) {
    // Children come in template order, so the first is the registered icon and the second the
    // unknown name.
    std::vector<HWND> controls = platform::ChildrenOf(dialog);
    loaded = platform::StaticIcon(controls[0]);
    missing = platform::StaticIcon(controls[1]);
    EndDialog(dialog, 1);
  });
  Run();
  // Loading the same icon again gives the same handle, which is what makes this comparison
  // possible.
  EXPECT_EQ(loaded, LoadIcon(1, "TEST_DIALOG_ICON"));
  EXPECT_NE(loaded, 0);
  EXPECT_EQ(missing, 0);
}

TEST_F(DialogTest, DialogBaseUnitsComeFromTheSystemFont) {
  EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(8, 16));
  RECT rect{1, 1, 5, 9};
  // Horizontal values are multiplied by 8/4 and vertical ones by 16/8, so right goes from 5 to 10
  // and bottom from 9 to 18.
  MapDialogRect(0, &rect);
  EXPECT_EQ(rect.left, 2);
  EXPECT_EQ(rect.top, 2);
  EXPECT_EQ(rect.right, 10);
  EXPECT_EQ(rect.bottom, 18);
}

}  // namespace
