/*
 * Gives a reference into the window's own record, or to one shared empty surface without a record.
 */
#include "tests/support/window_surface.h"

#include "core/windows/window_table.h"

namespace kavo::test {

const platform::Surface& WindowSurface(HWND hwnd) {
  static const platform::Surface none;
  const platform::Window* window = platform::FindWindowRecord(hwnd);
  return window ? window->surface : none;
}

}  // namespace kavo::test
