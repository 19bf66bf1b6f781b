// A test fixture for the panels: the program's bitmaps registered and
// loaded into the application state as the start-up loads them, the three
// panel classes registered, and helpers to make, feed and repaint panels.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/surface.h"
#include "panels/panel_messages.h"
#include "state/app_state.h"
#include "win16.h"

namespace kavo::test {

inline constexpr HINSTANCE kTestInstance = 1;

// Pixels of the panels' pictures, 0x00RRGGBB.
inline constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kYellow = 0xFFFF00, kMagenta = 0xFF00FF,
                          kRed = 0xFF0000, kCyan = 0x00FFFF, kLightGrey = 0xC0C0C0, kDarkGrey = 0x808080,
                          kDarkYellow = 0x808000, kNavy = 0x000080, kMaroon = 0x800000, kGreen = 0x008000;
inline constexpr uint32_t kPhysicalInk = 0x00007F, kEmotionalInk = 0x7F0000, kIntellectualInk = 0x007F00;

class PanelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // A visible top-level window of the class, destroyed after the test.
  HWND Make(const char* className, int width, int height);
  HWND MakeChart() { return Make(kChartClassName, 490, 96); }
  HWND MakeDateBar() { return Make(kDateBarClassName, 490, 20); }
  HWND MakeCompatibility() { return Make(kCompatibilityClassName, 116, 24); }

  // PM_SETPERSON followed by a repaint, as the main window does it.
  void SetPerson(HWND panel, WPARAM wParam, LPARAM lParam);
  void Repaint(HWND panel);
  const platform::Surface& Pixels(HWND panel) const;

  static void ShowMonth(uint16_t year, uint16_t month);
  static void SetToday(uint16_t year, uint16_t month, uint16_t day);

 private:
  std::vector<HWND> windows_;
};

}  // namespace kavo::test
