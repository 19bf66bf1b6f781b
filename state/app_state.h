// The one set of process-wide state that the shell, the birthday data and
// the panels share: today's date, the month shown, the data file and its
// title, the caption, the selected people, the child windows and the
// bitmaps drawn on every repaint. It holds no logic beyond converting
// between the two counts of the name lists; the modules that own a variable
// change it, the others only read it.
#pragma once

#include <cstdint>
#include <string>

#include "state/person_selection.h"
#include "win16.h"

namespace kavo {

inline constexpr int kDigitImageCount = 11;  // 0..9 and the blank

struct SharedBitmapSet {
  HBITMAP logo = 0;
  HBITMAP chart = 0;
  HBITMAP today = 0;
  HBITMAP triple = 0;
  HBITMAP month31 = 0;
  HBITMAP aisho = 0;
  HBITMAP DigitImages[kDigitImageCount] = {};
};

// The open-file dialog's record and the buffers it points into.
struct OpenFileState {
  OPENFILENAME record{};
  char filter[64] = {};
  char file[512] = {};
  char fileTitle[255] = {};
};

enum ListPosition : int { kUpper = 0, kMiddle = 1, kLower = 2 };

// FocusIndex counts the name lists from 1; the arrays below count them by
// ListPosition from 0. Anything but 1 or 2 means the lower list.
constexpr ListPosition ListPositionOfFocus(int8_t focusIndex) {
  return focusIndex == 1 ? kUpper : focusIndex == 2 ? kMiddle : kLower;
}
constexpr int8_t FocusIndexOf(ListPosition position) { return static_cast<int8_t>(position + 1); }

struct AppState {
  uint16_t TodayYear = 0;
  uint16_t TodayMonth = 0;
  uint16_t TodayDay = 0;
  uint16_t ShownYear = 0;
  uint16_t ShownMonth = 0;
  uint8_t SmallScreen = 0;
  int8_t FocusIndex = 2;  // 1 upper, 2 middle, 3 lower name list
  uint8_t UpperLowerFilter = 0;
  uint8_t MiddleFilter = 0;
  char CommandLinePath[256] = {};
  char DataPath[514] = {};
  char DataTitle[65] = {};
  char CaptionText[100] = {};
  uint32_t DataFileTime = 0;      // 0: no time known
  PersonSelection Selections[3];  // by ListPosition
  OpenFileState OpenFileRecord;

  HINSTANCE Instance = 0;
  HWND MainWindow = 0;
  HWND MasterList = 0;
  HWND NameLists[3] = {};  // by ListPosition
  HWND Buttons[5] = {};
  HWND Charts[3] = {};  // by ListPosition
  HWND DateBars[2] = {};
  HWND CompatibilityPanels[2] = {};  // upper-middle, lower-middle
  SharedBitmapSet SharedBitmaps;
  // What the panels last said, for the name lists that speak for them:
  // each chart's words after its person; each compatibility panel's
  // percentages, or its words when it shows none.
  std::string SpokenCharts[3];
  std::string SpokenPercentages[2];
  std::string SpokenCompatibility[2];
};

// The state of this process.
AppState& App();

}  // namespace kavo
