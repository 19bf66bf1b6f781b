// The ids by which the program's parts find each other: the commands of the
// menu, the accelerators, the buttons and the name lists; the main window's
// children; the dialog templates; the menu and the accelerator table; the
// bitmaps and the icons. Every id is written here once, and resources/, the
// panels and app/ use its name.
#pragma once

#include "win16.h"

namespace kavo {

// The ids of WM_COMMAND. A name list's and a button's child id is the
// command it sends; the legend images of the menu bar send those of the
// rhythms' help items.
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

// The main window's children that send no command.
inline constexpr WORD kMasterListId = 200;
inline constexpr WORD kUpperChartId = 301;
inline constexpr WORD kMiddleChartId = 302;
inline constexpr WORD kLowerChartId = 303;
inline constexpr WORD kUpperDateBarId = 304;
inline constexpr WORD kLowerDateBarId = 305;
inline constexpr WORD kUpperCompatibilityId = 306;
inline constexpr WORD kLowerCompatibilityId = 307;

// The dialog templates: the about box, the key assignments, and the
// explanations of biorhythms, of the compatibility rate and of each rhythm.
inline constexpr WORD kAboutDialogId = 102;
inline constexpr WORD kBiorhythmDialogId = 503;
inline constexpr WORD kKeyAssignmentDialogId = 504;
inline constexpr WORD kCompatibilityDialogId = 505;
inline constexpr WORD kPhysicalDialogId = 506;
inline constexpr WORD kEmotionalDialogId = 507;
inline constexpr WORD kIntellectualDialogId = 508;

// The main window's menu bar and its accelerator table.
inline constexpr WORD kMainMenuId = 1001;
inline constexpr char kMainAcceleratorsName[] = "KAVO_MAIN_ACCEL";

// The bitmaps: the logo of the main window, the chart's background, today's
// cell and the triple critical marker, the date bar's days 1 to 31, the
// tails of the month before and the head of the month after, and the
// compatibility strip with its digits.
inline constexpr char kLogoBitmap[] = "IDB_BITMAP_LOGO";
inline constexpr char kChartBitmap[] = "IDB_BITMAP_CHART";
inline constexpr char kTodayBitmap[] = "IDB_BITMAP_TODAY";
inline constexpr char kTripleBitmap[] = "IDB_BITMAP_TRIPLE";
inline constexpr char kMonth31Bitmap[] = "IDB_BITMAP_31";
inline constexpr char kLast28Bitmap[] = "IDB_BITMAP_LAST28";
inline constexpr char kLast29Bitmap[] = "IDB_BITMAP_LAST29";
inline constexpr char kLast30Bitmap[] = "IDB_BITMAP_LAST30";
inline constexpr char kLast31Bitmap[] = "IDB_BITMAP_LAST31";
inline constexpr char kNextBitmap[] = "IDB_BITMAP_NEXT";
inline constexpr char kAishoBitmap[] = "IDB_BITMAP_AISHO";
// Indexed by the digit; the last is the blank.
inline constexpr const char* kDigitBitmaps[] = {
    "IDB_BITMAP_0", "IDB_BITMAP_1", "IDB_BITMAP_2", "IDB_BITMAP_3", "IDB_BITMAP_4",    "IDB_BITMAP_5",
    "IDB_BITMAP_6", "IDB_BITMAP_7", "IDB_BITMAP_8", "IDB_BITMAP_9", "IDB_BITMAP_NULL",
};

// The icons: the program's own, named by its number, and the line styles of
// the three rhythms.
inline constexpr char kProgramIcon[] = "#104";
inline constexpr char kPhysicalIcon[] = "IDI_ICON_P";
inline constexpr char kEmotionalIcon[] = "IDI_ICON_S";
inline constexpr char kIntellectualIcon[] = "IDI_ICON_I";

}  // namespace kavo
