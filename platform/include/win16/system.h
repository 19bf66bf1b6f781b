// System metrics and system colours.
//
// GetSystemMetrics gives the screen size in the desktop's logical pixels
// (under the null host a fixed 1024 x 768 screen) and the fixed sizes of
// the layer's own frame parts: SM_CYMENU is the height of one row of the
// menu bar, 20 pixels, under every host; SM_CYCAPTION is 20 and the borders
// are 1 (the desktop draws the real caption and borders, outside the
// window's rectangle). Any other index gives 0.
//
// GetSysColor gives the classic Windows scheme ("Windows Standard"), fixed
// and the same under every host, so that every picture the program draws
// is the same on every desktop:
// menu, button face and borders light grey (192, 192, 192), application
// workspace and shadows grey (128, 128, 128), window white, texts black,
// highlight and active caption navy (0, 0, 128), desktop teal (0, 128,
// 128). An unknown index gives black.
#pragma once

#include "win16/types.h"

inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CYCAPTION = 4;
inline constexpr int SM_CXBORDER = 5;
inline constexpr int SM_CYBORDER = 6;
inline constexpr int SM_CYMENU = 15;

int GetSystemMetrics(int index);

inline constexpr int COLOR_SCROLLBAR = 0;
inline constexpr int COLOR_BACKGROUND = 1;
inline constexpr int COLOR_ACTIVECAPTION = 2;
inline constexpr int COLOR_INACTIVECAPTION = 3;
inline constexpr int COLOR_MENU = 4;
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWFRAME = 6;
inline constexpr int COLOR_MENUTEXT = 7;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_CAPTIONTEXT = 9;
inline constexpr int COLOR_ACTIVEBORDER = 10;
inline constexpr int COLOR_INACTIVEBORDER = 11;
inline constexpr int COLOR_APPWORKSPACE = 12;
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_INACTIVECAPTIONTEXT = 19;
inline constexpr int COLOR_BTNHIGHLIGHT = 20;

COLORREF GetSysColor(int index);
