/*
 * Runs the help dialogs through the platform's modal loop and also calls their shared dialog
 * procedure directly. A responder plays the user inside each dialog.
 */
#include <gtest/gtest.h>

#include "app/about_dialog.h"
#include "core/controls/button_model.h"
#include "core/windows/window_table.h"
#include "resources/dialog_templates.h"
#include "resources/program_resources.h"

namespace {

// Every way out of every help dialog, each as the user gives it.
TEST(AboutDialogTest, EveryWayOutEndsEveryHelpDialogWithOne) {
  const struct {
    const char* name;
    void (*act)(HWND dialog);
  } ways[] = {
      {"Enter", [](HWND) { PostMessage(GetFocus(), WM_KEYDOWN, VK_RETURN, 0); }},
      {"Escape", [](HWND) { PostMessage(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0); }},
      {"the OK button", [](HWND dialog) { platform::UserClicksButton(GetDlgItem(dialog, IDOK)); }},
      {"the caption's close", [](HWND dialog) { PostMessage(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }},
  };
  // The templates must be registered before DialogBox can find them by id.
  kavo::RegisterProgramResources();
  for (const kavo::NumberedDialogTemplate& numbered : kavo::kDialogTemplates) {
    for (const auto& way : ways) {
      // DialogBox returns only when the dialog has ended, so the responder is set beforehand.
      platform::SetDialogResponder(way.act);
      EXPECT_EQ(DialogBox(1, MAKEINTRESOURCE(numbered.id), 0, kavo::ABOUTDLGPROC), 1)
          << numbered.id << ", " << way.name;
      // A result of 1 alone would not show that the dialog and its controls were destroyed.
      EXPECT_TRUE(platform::AllWindows().empty()) << numbered.id << ", " << way.name;
    }
  }
  platform::SetDialogResponder(nullptr);
}

TEST(AboutDialogTest, OtherMessagesAndCommandsAreLeftToThePlatform) {
  // 3 is neither IDOK (1) nor IDCANCEL (2), so the command is not handled.
  EXPECT_EQ(kavo::ABOUTDLGPROC(0, WM_COMMAND, 3, 0), FALSE);
  EXPECT_EQ(kavo::ABOUTDLGPROC(0, WM_PAINT, 0, 0), FALSE);
  EXPECT_EQ(kavo::ABOUTDLGPROC(0, WM_INITDIALOG, 0, 0), TRUE);
}

}  // namespace
