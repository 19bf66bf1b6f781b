#include "app/about_dialog.h"

#include <cstring>

#include "resources/resource_ids.h"

namespace kavo {
namespace {

// What the pictures of the help dialogs show, for a screen reader: the
// program's icon, and the line each rhythm's curve is drawn with.
void NamePictures(HWND dialog) {
  if (!IsAccessibilityActive()) return;
  static const struct {
    const char* icon;
    const char* name;
  } kPictures[] = {
      {kProgramIcon, "KAVOのアイコン"},
      {kPhysicalIcon, "身体リズムの線：青の実線"},
      {kEmotionalIcon, "感情リズムの線：赤の破線"},
      {kIntellectualIcon, "知性リズムの線：緑の点線"},
  };
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    char text[16] = {};
    GetWindowText(child, text, sizeof text);
    for (const auto& picture : kPictures)
      if (std::strcmp(text, picture.icon) == 0) SetWindowAccessibleName(child, picture.name);
  }
}

}  // namespace

BOOL ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      NamePictures(dialog);
      // The platform then puts the focus on the first tab stop, the OK button.
      return TRUE;
    case WM_COMMAND:
      if (wParam != IDOK && wParam != IDCANCEL) return FALSE;
      EndDialog(dialog, 1);
      return TRUE;
    default: return FALSE;
  }
}

}  // namespace kavo
