// Where everything of the month sheet goes on its pages, in sheet pixels
// of 1/75 inch: one sheet pixel is one pixel of the panels, so that a
// chart prints as 4 x 4 dots at 300 dpi and 8 x 8 at 600 dpi, a whole
// factor at the resolutions printers use. Every panel lies on whole sheet
// pixels. A page holds the heading, as many person blocks (name line,
// chart, date bar) as fit with the page's foot, and the foot: the legend
// and one line per triple critical day of the page's people.
#pragma once

#include <cstddef>
#include <vector>

#include "tools/month_sheet.h"

namespace kavo::cli {

inline constexpr int kSheetPixelsPerInch = 75;

struct Paper {
  const char* name;
  int width, height;         // in sheet pixels, whole ones
  double widthMm, heightMm;  // the page size the PDF states
};
inline constexpr Paper kA4{"a4", 620, 877, 210.0, 297.0};
inline constexpr Paper kLetter{"letter", 637, 825, 215.9, 279.4};

inline constexpr int kMargin = 30;
inline constexpr int kHeadingHeight = 36;
inline constexpr int kNameLineHeight = 16;
inline constexpr int kChartHeight = 96;
inline constexpr int kDateBarHeight = 20;
inline constexpr int kBlockGap = 6;
inline constexpr int kBlockHeight = kNameLineHeight + kChartHeight + kDateBarHeight + kBlockGap;
inline constexpr int kPanelWidth = 490;
inline constexpr int kLegendHeight = 28;  // the legend's row of the foot
inline constexpr int kFootLineHeight = 15;

struct SheetPage {
  size_t first, last;  // the people [first, last) of the sheet
  std::vector<std::string> footLines;
};

// At least one page; every page at least one person, when there is one.
std::vector<SheetPage> LayOutSheet(const MonthSheet& sheet, const Paper& paper);

// The left edge of the panels, the same on every page.
int PanelLeft(const Paper& paper);
// The top of the block of the page's person at `slot` (0 first); its chart
// starts kNameLineHeight lower, its date bar kChartHeight below that.
int BlockTop(int slot);
// The top of the page's foot, which ends at the bottom margin.
int FootTop(const Paper& paper, const SheetPage& page);

}  // namespace kavo::cli
