/*
 * Checks the numbered dialog templates in two ways: by laying out their explanatory paragraphs to
 * see that the text fits its box, and by opening every dialog through DialogBox. In the second
 * test Inspect stores what it finds at WM_INITDIALOG in the shared record opened, and the
 * responder adds the focus and ends the dialog. The record must therefore be reset before each
 * opening.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/dialogs/dialog_model.h"
#include "core/windows/window_table.h"
#include "resources/dialog_templates.h"
#include "resources/program_resources.h"

namespace {

// The low four bits of the style hold the kind of static control, so the mask drops the window
// flags. The height tells paragraphs from one-line labels: 16 dialog units or more.
bool IsParagraph(const DialogItemTemplate& item) {
  return std::string(item.className) == "STATIC" && (item.style & 0x0F) == SS_LEFT && item.cy >= 16;
}

// Measured with the null host's font, which has the metrics of the system
// font: 8 pixels for a half-width character, 16 for a full-width one.
TEST(DialogTemplatesTest, ExplanatoryParagraphsBeginWithAnIndentAndFitTheirBoxes) {
  int paragraphs = 0;
  for (const kavo::NumberedDialogTemplate& numbered : kavo::kDialogTemplates) {
    const DialogTemplate& dialog = *numbered.dialogTemplate;
    for (int i = 0; i < dialog.itemCount; ++i) {
      const DialogItemTemplate& item = dialog.items[i];
      if (!IsParagraph(item)) continue;
      ++paragraphs;
      std::string text = item.text;
      // The indent is one full-width space, which two bytes can equal only in a double-byte
      // encoding such as Shift-JIS.
      EXPECT_EQ(text.substr(0, 2), "　") << numbered.id << " item " << i;
      RECT box = platform::DialogUnitsToPixels(item.x, item.y, item.cx, item.cy);
      std::vector<platform::TextRun> runs = platform::LayoutStaticText(text, box.right - box.left, false);
      ASSERT_FALSE(runs.empty());
      // The run's y is the top of the last line and a line is 16 pixels high: a last line at 48
      // needs a box of 64.
      EXPECT_LE(runs.back().y + 16, box.bottom - box.top) << numbered.id << " item " << i << " needs more lines";
    }
  }
  EXPECT_EQ(paragraphs, 4 + 4 + 3) << "503 and 505 have four each, 506 to 508 an introduction";
}

struct Opened {
  std::string caption;
  size_t controls = 0;
  int iconsMissing = 0;
  bool okFocused = false;
};
Opened opened;

BOOL Inspect(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return FALSE;
  char caption[64];
  GetWindowText(dialog, caption, sizeof caption);
  opened.caption = caption;
  for (HWND control : platform::ChildrenOf(dialog)) {
    ++opened.controls;
    bool isIcon = (platform::FindWindowRecord(control)->style & 0x0F) == SS_ICON;
    if (isIcon && !platform::StaticIcon(control)) ++opened.iconsMissing;
  }
  // TRUE leaves the initial focus to the dialog manager, which the check of okFocused relies on.
  return TRUE;
}

TEST(DialogTemplatesTest, EveryDialogOpensWithItsControlsAndIcons) {
  kavo::RegisterProgramResources();
  for (const kavo::NumberedDialogTemplate& numbered : kavo::kDialogTemplates) {
    opened = Opened{};
    platform::SetDialogResponder([](HWND dialog) {
      opened.okFocused = GetFocus() == GetDlgItem(dialog, IDOK);
      EndDialog(dialog, 1);
    });
    EXPECT_EQ(DialogBox(1, MAKEINTRESOURCE(numbered.id), 0, Inspect), 1) << numbered.id;
    EXPECT_EQ(opened.caption, numbered.dialogTemplate->caption) << numbered.id;
    EXPECT_EQ(opened.controls, static_cast<size_t>(numbered.dialogTemplate->itemCount)) << numbered.id;
    EXPECT_EQ(opened.iconsMissing, 0) << numbered.id;
    EXPECT_TRUE(opened.okFocused) << numbered.id;
  }
  // The responder is global, so it is cleared for the tests that follow.
  platform::SetDialogResponder(nullptr);
}

}  // namespace
