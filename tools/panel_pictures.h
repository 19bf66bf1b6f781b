// The panels' own pictures for printing: a chart panel and a date bar of
// the program's window classes, painted on the layer's raster under the
// null host exactly as the window paints them, and the legend images of
// the menu bar. One PanelPictures holds one chart and one date bar and
// repaints them for every request; it sets the month shown and today in
// the application state, as the window's navigation does.
#pragma once

#include <cstdint>

#include "window_pixels.h"

namespace kavo::cli {

class PanelPictures {
 public:
  PanelPictures();
  ~PanelPictures();
  PanelPictures(const PanelPictures&) = delete;
  PanelPictures& operator=(const PanelPictures&) = delete;

  // year from 1583. today marks its cell when it falls in the month.
  void ShowMonth(uint16_t year, uint16_t month, int32_t today);
  // 490 x 96: the person's chart for the month shown.
  platform::Pixels Chart(int32_t birth, uint16_t sex);
  // 490 x 20: the day numbers and Sunday frames of the month shown.
  platform::Pixels DateBar();
  // The line sample of the menu bar's legend image of rhythm 1, 2 or 3:
  // its left half, without the label.
  platform::Pixels LegendLine(int rhythm);

 private:
  HWND chart_ = 0;
  HWND dateBar_ = 0;
};

}  // namespace kavo::cli
