/*
 * Computes where blocks and foot stand and fills pages greedily, person by person, against the
 * foot each larger group would need.
 */
#include "tools/sheet_layout.h"

namespace kavo::cli {
namespace {

int FootHeight(size_t lines) { return kLegendHeight + kFootLineHeight * static_cast<int>(lines == 0 ? 1 : lines + 1); }

}  // namespace

int PanelLeft(const Paper& paper) { return (paper.width - kPanelWidth) / 2; }

int BlockTop(int slot) { return kMargin + kHeadingHeight + slot * kBlockHeight; }

int FootTop(const Paper& paper, const SheetPage& page) {
  return paper.height - kMargin - FootHeight(page.footLines.size());
}

std::vector<SheetPage> LayOutSheet(const MonthSheet& sheet, const Paper& paper) {
  std::vector<SheetPage> pages;
  const int bottom = paper.height - kMargin;
  size_t next = 0;
  do {
    SheetPage page{next, next, TripleCriticalLines(sheet, next, next)};
    while (page.last < sheet.people.size()) {
      std::vector<std::string> lines = TripleCriticalLines(sheet, page.first, page.last + 1);
      int blocks = static_cast<int>(page.last + 1 - page.first);
      // The first person is taken without a test, so each page advances and the loop ends. On A4
      // the limit is 847: five blocks end at 756 and leave room for a foot of up to three entries
      // (88), while a sixth would reach 894.
      if (page.last > page.first && BlockTop(blocks) + FootHeight(lines.size()) > bottom) break;
      page.footLines = std::move(lines);
      ++page.last;
    }
    next = page.last;
    pages.push_back(std::move(page));
  } while (next < sheet.people.size());
  return pages;
}

}  // namespace kavo::cli
