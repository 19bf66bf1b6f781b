// The whole program window at the process's scale factor: the layout of
// scale 1 in logical pixels, and the panels' pixel art shown crisp. Each
// device pixel shows the panel pixel that holds its top-left corner, as
// nearest-neighbour scaling picks it: at scale 1 the picture is the
// panels' surfaces, at a whole factor f every surface pixel is an f × f
// block of its colour, and at 1.5 a surface column spans one or two
// device columns and no colour is blended.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "program_picture.h"

namespace kavo::test {
namespace {

bool IsPanel(const ShownWindow& window) {
  return window.className == "RhythmChartClass" || window.className == "RhythmDatebarClass" ||
         window.className == "RhythmAishoClass";
}

std::vector<const ShownWindow*> Panels() {
  std::vector<const ShownWindow*> panels;
  for (const ShownWindow& window : ShowProgramOnce().children)
    if (IsPanel(window)) panels.push_back(&window);
  return panels;
}

uint32_t Rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

// The panel pixel that holds the top-left corner of a device pixel; -1
// outside the panel.
int PanelPixelUnder(int device, int origin, int size, double scale) {
  double logical = device / scale - origin;
  return logical >= 0 && logical < size ? static_cast<int>(std::floor(logical)) : -1;
}

// Compares every device pixel that a panel covers with the panel pixel
// under it; returns the first few differences.
std::string Differences(const ShownWindow& panel, const QImage& picture, double scale) {
  std::ostringstream out;
  int found = 0;
  const platform::Surface& pixels = panel.surface;
  for (int y = 0; y < picture.height() && found < 5; ++y) {
    int ly = PanelPixelUnder(y, panel.place.y(), panel.place.height(), scale);
    if (ly < 0) continue;
    for (int x = 0; x < picture.width() && found < 5; ++x) {
      int lx = PanelPixelUnder(x, panel.place.x(), panel.place.width(), scale);
      if (lx < 0 || Rgb(picture, x, y) == pixels.At(lx, ly)) continue;
      ++found;
      out << " device (" << x << ", " << y << ") shows " << std::hex << Rgb(picture, x, y) << " for panel pixel ("
          << std::dec << lx << ", " << ly << ") of " << std::hex << pixels.At(lx, ly) << std::dec << ";";
    }
  }
  return out.str();
}

TEST(HiDpiWindowTest, PictureIsTheLogicalLayoutScaled) {
  const ProgramPicture& shown = ShowProgramOnce();
  ASSERT_FALSE(shown.picture.isNull());
  EXPECT_EQ(shown.width, 626);
  EXPECT_EQ(shown.clientHeight, 390);
  EXPECT_EQ(shown.picture.width(), std::lround(shown.width * shown.scale));
  EXPECT_EQ(shown.picture.height(), std::lround(shown.height * shown.scale));
  std::vector<const ShownWindow*> panels = Panels();
  ASSERT_EQ(panels.size(), 7u);
  // A screen too small for the window would raise the buttons and shorten
  // the lower chart by 34 pixels.
  const ShownWindow& lowerChart = *panels[2];
  EXPECT_EQ(lowerChart.text, QStringLiteral("リズムチャート下"));
  EXPECT_EQ(lowerChart.place.size(), QSize(490, 96));
  for (const ShownWindow& window : shown.children) {
    if (window.className != "BUTTON") continue;
    EXPECT_EQ(window.place.y() - shown.client.y(), 358) << window.text.toStdString();
  }
}

TEST(HiDpiWindowTest, EveryPanelShowsItsPixelsUnblended) {
  const ProgramPicture& shown = ShowProgramOnce();
  for (const ShownWindow* panel : Panels()) {
    ASSERT_EQ(QSize(panel->surface.width, panel->surface.height), panel->place.size());
    std::string differences = Differences(*panel, shown.picture, shown.scale);
    EXPECT_TRUE(differences.empty()) << panel->text.toStdString() << " at scale " << shown.scale << ":" << differences;
  }
}

}  // namespace
}  // namespace kavo::test
