// What the main window shows, cut out of a capture of its X window: the
// client area below the menu bar, the panels, and where the entries of the
// name lists lie. Positions are client coordinates of the fixed layout.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/x_session.h"

namespace e2e {

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct Point {
  int x = 0, y = 0;
};

// The three charts, the two date bars and the two compatibility panels.
struct Panel {
  std::string name;
  Rect area;
};
const std::vector<Panel>& Panels();

// The window frame's border left, right and below the client area.
inline constexpr int kWindowBorder = 1;

enum class NameList { kUpper = 0, kMiddle = 1, kLower = 2 };

// The row of the window picture where the client area begins, measured: the
// top of the client background in the left margin, which no child covers.
int ClientTop(const Image& window);

// A part of the client area.
Image ClientPart(const Image& window, const Rect& area);

// A window point from a client point of the picture's window.
Point WindowPoint(const Image& window, Point client);

// The centre of entry k of a name list, in client coordinates. The entry
// height is measured on the upper list's selected entry 0, as it is after
// start-up or a load.
Point EntryCentre(const Image& window, NameList list, int entry);

// The centre of the next-month button, in client coordinates.
Point NextMonthButton();

// Whether two pictures of the main window show the same panels, pixel for
// pixel; names the panels that differ and where.
testing::AssertionResult SamePanels(const Image& shown, const Image& expected);

// Whether one panel is the same in both pictures.
bool SamePanel(const Image& shown, const Image& expected, const std::string& name);

}  // namespace e2e
