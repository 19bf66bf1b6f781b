// The main window's commands: exit, the name lists' selection changes,
// month navigation, focus cycling, open and add, the gender modes, the
// editor and the help dialogs.
#pragma once

#include "win16.h"

namespace kavo {

enum Command : WORD {
  kCommandExit = 101,
  kCommandUpperList = 201,
  kCommandMiddleList = 202,
  kCommandLowerList = 203,
  kCommandThisMonth = 211,
  kCommandPreviousMonth = 212,
  kCommandPreviousYear = 213,
  kCommandNextMonth = 214,
  kCommandNextYear = 215,
  kCommandFocusDown = 216,
  kCommandFocusUp = 217,
  kCommandAbout = 901,
  kCommandOpen = 903,
  kCommandAdd = 904,
  kCommandNoGenderSplit = 905,
  kCommandMaleFemaleMale = 906,
  kCommandFemaleMaleFemale = 907,
  kCommandKeyAssignments = 910,
  kCommandAboutBiorhythm = 911,
  kCommandAboutCompatibility = 912,
  kCommandAboutPhysical = 913,
  kCommandAboutEmotional = 914,
  kCommandAboutIntellectual = 915,
  kCommandBlank = 916,
  kCommandEditor = 920,
};

// The WM_COMMAND branch of MAINWNDPROC.
LRESULT OnCommand(HWND hwnd, WPARAM id, LPARAM lParam);

// Month navigation, clamped to January 1582 .. December 9999.
void StepShownMonth(WORD command);

}  // namespace kavo
