/*
 * Reads the state of the main window and of a pop-up menu back out of their pictures, by fixed
 * places and pixel colours. For the main window, the painted run in a list's left column gives
 * both the place of the selection and the height of a row, and the selected row, its colour, the
 * focus and the row pictures are worked out from that. The menu bar is read as columns that differ
 * from its background, up to the first legend colour. Lists are numbered from 1, rows and menu
 * items from 0.
 */
#include "tests/e2e/window_reader.h"

#include <algorithm>
#include <map>
#include <utility>

#include "tests/e2e/main_window_view.h"

namespace e2e {
namespace {

// The places of the name lists in the main window's picture.
constexpr int kListLeft = kWindowBorder + 6;
constexpr int kListWidth = 116;
constexpr int kListHeight = 92;
// Counted from the top of the client area, while kListLeft already includes the window border.
constexpr int kListTops[] = {6, 132, 258};
constexpr const char* kCharts[] = {"upper chart", "middle chart", "lower chart"};
// Inside the list's one-pixel frame: a column left of the entries' text,
// where only the selection paints; the rows' text ends before the scroll
// bar.
constexpr int kBandColumn = kListLeft + 2;
constexpr int kRowTextLeft = kListLeft + 3;
constexpr int kRowTextWidth = 92;
constexpr uint32_t kListBackground = 0xFFFFFF;
// Text items of the menu bar are padded with 8 pixels on each side.
constexpr int kMenuItemGap = 12;
// A pop-up menu's check marks stand left of its texts.
constexpr int kCheckColumnEnd = 24;
constexpr int kMinimumTextHeight = 6;

// Among equally common colours the lowest value wins, since the map runs in ascending order; an
// empty range gives 0.
uint32_t MostCommon(const Image& image, int top, int bottom) {
  std::map<uint32_t, int> counts;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < image.width; ++x) ++counts[image.At(x, y)];
  uint32_t common = 0;
  int most = 0;
  for (auto [colour, count] : counts)
    if (count > most) std::tie(common, most) = std::pair{colour, count};
  return common;
}

}  // namespace

// clientTop_ is worked out from image_, not from the moved-from parameter, so image_ has to be
// declared before it.
MainWindowPicture::MainWindowPicture(Image image) : image_(std::move(image)), clientTop_(ClientTop(image_)) {}

bool MainWindowPicture::Valid() const { return image_.width > kListLeft + kListWidth && clientTop_ > 0; }

int MainWindowPicture::ListTop(int list) const { return clientTop_ + kListTops[list - 1]; }

// Takes the first unbroken run of non-white pixels inside the frame. The search relies on a new
// Band having a negative top and no height, which is also how callers recognise that nothing is
// selected.
MainWindowPicture::Band MainWindowPicture::SelectionBand(int list) const {
  Band band;
  if (!Valid()) return band;
  const int interiorTop = ListTop(list) + 1, interiorBottom = ListTop(list) + kListHeight - 1;
  for (int y = interiorTop; y < interiorBottom; ++y) {
    bool painted = image_.At(kBandColumn, y) != kListBackground;
    if (painted && band.top < 0) band.top = y;
    if (!painted && band.top >= 0) break;
    if (painted) ++band.height;
  }
  return band;
}

// Rows start one pixel below the list's top: a band 15 high at ListTop + 31 is row (31 - 1) / 15 =
// 2. The check for no band also keeps the division from zero.
int MainWindowPicture::SelectedRow(int list) const {
  Band band = SelectionBand(list);
  if (band.top < 0 || band.height == 0) return -1;
  return (band.top - ListTop(list) - 1) / band.height;
}

uint32_t MainWindowPicture::SelectionColour(int list) const {
  Band band = SelectionBand(list);
  return band.top < 0 || band.height == 0 ? 0 : image_.At(kBandColumn, band.top + band.height / 2);
}

std::vector<int> MainWindowPicture::SelectedRows() const { return {SelectedRow(1), SelectedRow(2), SelectedRow(3)}; }

// Finds the list whose selection looks unlike the other two, which must match each other. Gives 0
// when a list has no selection or no single one stands out.
int MainWindowPicture::FocusedList() const {
  Image looks[3];
  for (int list = 1; list <= 3; ++list) {
    Band band = SelectionBand(list);
    if (band.top < 0) return 0;
    looks[list - 1] = image_.Crop(kBandColumn, band.top, 1, band.height);
  }
  for (int list = 1; list <= 3; ++list) {
    // The indices count from 0, so these are the other two lists: for list 2 they are 2 and 0.
    const Image& other1 = looks[list % 3];
    const Image& other2 = looks[(list + 1) % 3];
    if (other1 == other2 && looks[list - 1] != other1) return list;
  }
  return 0;
}

// The row height comes from the selection, so a list without one gives an empty picture for
// whichever row is asked.
Image MainWindowPicture::RowPicture(int list, int row) const {
  Band band = SelectionBand(list);
  if (band.height == 0) return {};
  return image_.Crop(kRowTextLeft, ListTop(list) + 1 + row * band.height, kRowTextWidth, band.height);
}

Image MainWindowPicture::ChartPicture(int list) const {
  for (const Panel& panel : Panels())
    if (panel.name == kCharts[list - 1]) return ClientPart(image_, panel.area);
  return {};
}

// Needs a selected row; without one the point has no meaningful height.
Spot MainWindowPicture::SelectedEntry(int list) const {
  Band band = SelectionBand(list);
  return {kListLeft + kListWidth / 2 - 10, band.top + band.height / 2};
}

std::vector<bool> MainWindowPicture::InkColumns() const {
  std::vector<bool> ink(image_.width, false);
  if (!Valid()) return ink;
  uint32_t background = MostCommon(image_, 0, clientTop_);
  for (int x = kWindowBorder; x < image_.width - kWindowBorder; ++x)
    for (int y = 0; y < clientTop_ && !ink[x]; ++y) ink[x] = image_.At(x, y) != background;
  return ink;
}

int MainWindowPicture::LegendCentre(uint32_t lineColour) const {
  int left = -1, right = -1;
  for (int y = 0; y < clientTop_; ++y)
    for (int x = 0; x < image_.width; ++x)
      if (image_.At(x, y) == lineColour) {
        // -1 stands for nothing found yet and must not enter the minimum, whereas the maximum
        // copes with it.
        left = left < 0 ? x : std::min(left, x);
        right = std::max(right, x);
      }
  // The middle of the line sample, the left half of the image.
  return left < 0 ? -1 : (left + right) / 2;
}

// Without a legend this is the picture's width, so the menu bar is then searched to its end.
int MainWindowPicture::LegendsLeft() const {
  int left = image_.width;
  for (uint32_t colour : {kPhysicalLegend, kEmotionalLegend, kIntellectualLegend})
    for (int y = 0; y < clientTop_; ++y)
      for (int x = 0; x < image_.width; ++x)
        if (image_.At(x, y) == colour) left = std::min(left, x);
  return left;
}

std::vector<Extent> MainWindowPicture::MenuBarTextItems() const {
  std::vector<bool> ink = InkColumns();
  std::vector<Extent> items;
  int start = -1, lastInk = -kMenuItemGap;
  const int end = LegendsLeft();
  for (int x = 0; x <= end; ++x) {
    bool inked = x < end && ink[x];
    // Closing comes before the ink check because one column can end an item and start the next:
    // after ink at 20, ink at 33 opens a new item, ink at 32 still belongs to the old one. The
    // extra pass at end closes the last item without reading ink there.
    if (start >= 0 && (x == end || x - lastInk > kMenuItemGap)) {
      items.push_back({start, lastInk});
      start = -1;
    }
    if (inked) {
      if (start < 0) start = x;
      lastInk = x;
    }
  }
  return items;
}

MenuPicture::MenuPicture(Image image) : image_(std::move(image)), background_(MostCommon(image_, 0, image_.height)) {}

bool MenuPicture::IsInk(int x, int y) const { return image_.At(x, y) != background_; }

// Each span's bottom is the first row without ink: text in rows 10 to 19 gives 10 and 20. The last
// pass counts as blank, so text reaching the lower edge is closed too.
std::vector<MenuPicture::Span> MenuPicture::ItemRows() const {
  std::vector<Span> rows;
  int top = -1;
  for (int y = 2; y <= image_.height - 2; ++y) {
    bool inked = false;
    for (int x = kCheckColumnEnd; x < image_.width - 2 && y < image_.height - 2 && !inked; ++x) inked = IsInk(x, y);
    if (inked && top < 0) top = y;
    if (!inked && top >= 0) {
      // Thinner runs of ink are not taken for text and get no item number.
      if (y - top >= kMinimumTextHeight) rows.push_back({top, y});
      top = -1;
    }
  }
  return rows;
}

std::vector<int> MenuPicture::ItemCentres() const {
  std::vector<int> centres;
  for (const Span& row : ItemRows()) centres.push_back((row.top + row.bottom) / 2);
  return centres;
}

// Looks left of the texts, within each item's rows, and gives the first item with ink there,
// numbered as in ItemCentres, or -1.
int MenuPicture::CheckedItem() const {
  std::vector<Span> rows = ItemRows();
  for (size_t i = 0; i < rows.size(); ++i)
    for (int y = rows[i].top; y < rows[i].bottom; ++y)
      for (int x = 2; x < kCheckColumnEnd; ++x)
        if (IsInk(x, y)) return static_cast<int>(i);
  return -1;
}

}  // namespace e2e
