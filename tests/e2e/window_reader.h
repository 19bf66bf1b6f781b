// Reading what the program shows from captures of its windows: which
// entry each name list selects and which list draws its selection as the
// focused one, pictures of list rows and charts to compare, where the
// menu bar's items and legend images are, and the rows and check mark of
// a pop-up menu. Only relations between pictures are read, never text,
// so the font's version does not matter.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/e2e/x_session.h"

namespace e2e {

// The legend images' line colours on the menu bar.
constexpr uint32_t kPhysicalLegend = 0x00007F;
constexpr uint32_t kEmotionalLegend = 0x7F0000;
constexpr uint32_t kIntellectualLegend = 0x007F00;

struct Spot {
  int x = 0, y = 0;
};

// The columns from `first` to `last` of something in a picture.
struct Extent {
  int first = 0, last = 0;
  int Centre() const { return (first + last) / 2; }
};

// A capture of the main window: the menu bar above the client area.
class MainWindowPicture {
 public:
  explicit MainWindowPicture(Image image);
  bool Valid() const;

  // Lists are numbered 1 (upper) to 3 (lower). The row is the entry's
  // place from the top of the list; -1 when nothing is selected.
  int SelectedRow(int list) const;
  std::vector<int> SelectedRows() const;
  // The colour that a list's selection is filled with; 0 for none.
  uint32_t SelectionColour(int list) const;
  // The list whose selection is drawn differently from the other two,
  // as Qt draws the focused list's; 0 when no list stands out.
  int FocusedList() const;
  // The picture of one unselected row of a list.
  Image RowPicture(int list, int row) const;
  Image ChartPicture(int list) const;
  // Where to click on the selected entry of a list, in window coordinates.
  Spot SelectedEntry(int list) const;

  // The texts of the menu bar's text items, left to right.
  std::vector<Extent> MenuBarTextItems() const;
  // Where to click on the legend image whose line has this colour: the
  // middle of its line sample; -1 if there is none.
  int LegendCentre(uint32_t lineColour) const;
  // Left edge of the legend images, where the right-hand group ends.
  int LegendsLeft() const;
  int MenuBarCentreY() const { return clientTop_ / 2; }

 private:
  struct Band {
    int top = -1, height = 0;
  };
  Band SelectionBand(int list) const;
  int ListTop(int list) const;
  std::vector<bool> InkColumns() const;

  Image image_;
  int clientTop_ = 0;
};

// A capture of a pop-up menu opened by the mouse (no item highlighted).
class MenuPicture {
 public:
  explicit MenuPicture(Image image);
  // Vertical centres of the items, separators left out.
  std::vector<int> ItemCentres() const;
  // The index among ItemCentres of the item with a check mark; -1 if none.
  int CheckedItem() const;

 private:
  struct Span {
    int top, bottom;
  };
  std::vector<Span> ItemRows() const;
  bool IsInk(int x, int y) const;

  Image image_;
  uint32_t background_ = 0;
};

}  // namespace e2e
