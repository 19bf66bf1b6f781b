/*
 * Finds the panels and controls in a picture of the window and compares two pictures panel by
 * panel. The layout is fixed in client coordinates, but the height above the client area is
 * measured on each picture by ClientTop. ClientPart and WindowPoint add that offset and the
 * border, so two pictures can be compared even if their client areas begin at different rows. When
 * panels differ, SamePanels collects a line for each and saves the whole pictures for inspection.
 */
#include "tests/e2e/main_window_view.h"

#include <cstdio>

#include "tests/support/failure_pictures.h"

namespace e2e {
namespace {

// In the order of NameList, whose values EntryCentre uses as indexes.
constexpr Rect kNameLists[] = {{6, 6, 116, 92}, {6, 132, 116, 92}, {6, 258, 116, 92}};
constexpr int kMarginColumn = 2;  // left of the logo and the lists, in client coordinates

// The first pixel where two equal-sized pictures differ, and how many do.
std::string Difference(const Image& shown, const Image& expected) {
  // The loops below read both pictures at the same coordinates, so they need equal sizes.
  if (shown.width != expected.width || shown.height != expected.height)
    return "size " + std::to_string(shown.width) + "x" + std::to_string(shown.height) + " instead of " +
           std::to_string(expected.width) + "x" + std::to_string(expected.height);
  int count = 0;
  std::string first;
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x) {
      if (shown.At(x, y) == expected.At(x, y)) continue;
      if (count++ == 0) {
        char text[96];
        std::snprintf(text, sizeof text, "first at (%d, %d): %06X instead of %06X", x, y, shown.At(x, y),
                      expected.At(x, y));
        first = text;
      }
    }
  return std::to_string(count) + " pixels differ, " + first;
}

// Writes both pictures and their difference (what differs in red, the
// rest faded) for a person to look at; says where.
std::string WriteDifference(const Image& shown, const Image& expected) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  // Counts through the whole run of the test program, so that several differences within one test
  // get separate files.
  static int count = 0;
  const std::string folder = kavo::test::PictureFolder();
  const std::string stem =
      folder + "/" +
      kavo::test::PictureName(std::string(test ? test->test_suite_name() : "") + "." + (test ? test->name() : ""),
                              std::to_string(++count));
  // Starts as a copy of the expected picture and stays one when the sizes differ, as the pixels
  // then have no counterparts.
  Image difference = expected;
  if (shown.width == expected.width && shown.height == expected.height)
    for (size_t i = 0; i < difference.pixels.size(); ++i)
      difference.pixels[i] =
          shown.pixels[i] == expected.pixels[i] ? kavo::test::FadedPixel(expected.pixels[i]) : 0xFF0000;
  const bool written = WriteImageFile(shown, stem + ".actual.png") &&
                       WriteImageFile(expected, stem + ".expected.png") &&
                       WriteImageFile(difference, stem + ".diff.png");
  return written ? "pictures: " + stem + ".{actual,expected,diff}.png"
                 : "the pictures could not be written to " + folder;
}

}  // namespace

// The names matter to callers: SamePanel looks a panel up by its name, and the month button test
// picks out the panels whose names contain "compatibility".
const std::vector<Panel>& Panels() {
  static const std::vector<Panel> panels = {
      {"upper chart", {128, 4, 490, 96}},
      {"middle chart", {128, 130, 490, 96}},
      {"lower chart", {128, 256, 490, 96}},
      {"upper date bar", {128, 105, 490, 20}},
      {"lower date bar", {128, 231, 490, 20}},
      {"upper compatibility panel", {6, 103, 116, 24}},
      {"lower compatibility panel", {6, 229, 116, 24}},
  };
  return panels;
}

int ClientTop(const Image& window) {
  if (window.pixels.empty()) return 0;
  const int column = kWindowBorder + kMarginColumn;
  // Starts on the lowest row inside the border and climbs while the colour stays the same. In a
  // picture 415 rows high whose client area begins at row 24, it climbs from row 413 to 24, which
  // makes 390 client rows.
  int top = window.height - 1 - kWindowBorder;
  uint32_t background = window.At(column, top);
  while (top > 0 && window.At(column, top - 1) == background) --top;
  return top;
}

Image ClientPart(const Image& window, const Rect& area) {
  return window.Crop(kWindowBorder + area.x, ClientTop(window) + area.y, area.width, area.height);
}

Point WindowPoint(const Image& window, Point client) {
  return {kWindowBorder + client.x, ClientTop(window) + client.y};
}

// Measures the run of selected colour around the probe to get the entry height and the list's top
// padding, then applies both to the chosen list. If the run covers rows 8 to 27, the height is 20
// and the padding 2, so entry 3 of the middle list lies at y = 132 + 2 + 60 + 10 = 204.
Point EntryCentre(const Image& window, NameList list, int entry) {
  const Rect& upper = kNameLists[0];
  int top = ClientTop(window);
  // Keeps the pixel reads below inside the picture; an empty capture ends here too.
  if (window.height < top + upper.y + upper.height || window.width < upper.x + upper.width) {
    ADD_FAILURE() << "no name list in a picture of " << window.width << "x" << window.height;
    return {};
  }
  int column = kWindowBorder + upper.x + 2;
  int probe = upper.y + 12;  // inside entry 0 whatever the list's padding
  uint32_t selected = window.At(column, top + probe);
  int first = probe, last = probe;
  while (first > upper.y && window.At(column, top + first - 1) == selected) --first;
  while (last < upper.y + upper.height - 1 && window.At(column, top + last + 1) == selected) ++last;
  int height = last - first + 1;
  // Catches a probe that missed the selected entry, where the run could grow to as much as the
  // list's 92 rows.
  EXPECT_TRUE(height >= 14 && height <= 40) << "measured an entry height of " << height << " pixels";
  const Rect& chosen = kNameLists[static_cast<int>(list)];
  return {chosen.x + 40, chosen.y + (first - upper.y) + entry * height + height / 2};
}

Point NextMonthButton() { return {439 + 76 / 2, 358 + 27 / 2}; }

testing::AssertionResult SamePanels(const Image& shown, const Image& expected) {
  // A missing picture counts as a difference, so a failed capture can't pass as a match.
  if (shown.pixels.empty() || expected.pixels.empty()) return testing::AssertionFailure() << "no picture";
  bool same = true;
  std::string report;
  for (const Panel& panel : Panels()) {
    Image a = ClientPart(shown, panel.area), b = ClientPart(expected, panel.area);
    // Goes on after a difference, so that the report names each panel that is wrong.
    if (a == b) continue;
    same = false;
    report += "\n  " + panel.name + ": " + Difference(a, b);
  }
  if (same) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "panels differ:" << report << "\n  " << WriteDifference(shown, expected);
}

bool SamePanel(const Image& shown, const Image& expected, const std::string& name) {
  for (const Panel& panel : Panels())
    if (panel.name == name) return ClientPart(shown, panel.area) == ClientPart(expected, panel.area);
  // An unknown name gives the same answer as a changed panel, so a caller that expects a change
  // must take the name from Panels().
  return false;
}

}  // namespace e2e
