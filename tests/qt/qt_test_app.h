// What the tests of the Qt host share: a QApplication on the offscreen
// platform with the Qt host installed, under the platform tests' fixture
// with its recording window class.
#pragma once

#include <QWidget>

#include "tests/platform/fixture/platform_fixture.h"
#include "win16.h"

namespace kavo::test {

class QtHostTest : public PlatformTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A shown top-level window of the recording class, of that outer size.
  HWND MakeTopLevel(int width, int height, HMENU menu = 0);
  // Lets Qt deliver its events, then dispatches everything waiting, as the
  // program's loop would.
  static void DispatchWaiting();
  // The widget that shows hwnd.
  static QWidget* WidgetOf(HWND hwnd);
};

}  // namespace kavo::test
