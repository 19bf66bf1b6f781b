// The accessible name, description and hidden mark of a window, kept in
// its record and handed to the host when they change.
#include "win16/accessibility.h"

#include <string>

#include "core/host.h"
#include "core/windows/window_table.h"

using namespace platform;

namespace {

void Change(HWND hwnd, std::string Window::*field, LPCSTR text) {
  Window* window = FindWindowRecord(hwnd);
  const std::string value = text ? text : "";
  if (!window || window->*field == value) return;
  window->*field = value;
  CurrentHost().AccessibleTextChanged(hwnd);
}

}  // namespace

BOOL IsAccessibilityActive() { return CurrentHost().AccessibilityActive() ? TRUE : FALSE; }

void SetWindowAccessibleName(HWND hwnd, LPCSTR name) { Change(hwnd, &Window::accessibleName, name); }

void SetWindowAccessibleDescription(HWND hwnd, LPCSTR description) {
  Change(hwnd, &Window::accessibleDescription, description);
}

void HideWindowFromAccessibility(HWND hwnd) {
  Window* window = FindWindowRecord(hwnd);
  if (!window || window->accessibleHidden) return;
  window->accessibleHidden = true;
  CurrentHost().AccessibleTextChanged(hwnd);
}
