// What the tests of the Qt host share: a QApplication on the offscreen
// platform with the Qt host installed, a window class that records its
// messages, and a fixture that cleans up after every test.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>

#include <vector>

#include "win16.h"

namespace kavo::test {

struct SeenMessage {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// The class "QtTestWindow": records every message; paints its surface with
// the fill set for it (white unless told otherwise).
inline constexpr const char kRecordingClass[] = "QtTestWindow";

class QtHostTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A shown top-level window of the recording class, of that outer size.
  HWND MakeTopLevel(int width, int height, HMENU menu = 0);
  // Dispatches everything waiting, as the program's loop would.
  static void DispatchWaiting();
  // The widget that shows hwnd.
  static QWidget* WidgetOf(HWND hwnd);

  std::vector<SeenMessage>& Seen();
  std::vector<SeenMessage> SeenOf(UINT message);
};

}  // namespace kavo::test
