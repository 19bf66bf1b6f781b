#include "app/about_dialog.h"

namespace kavo {

BOOL ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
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
