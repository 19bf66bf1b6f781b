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

// In RhythmFromPhase's pixels: nothing drawn, what lies under it shows.
inline constexpr uint32_t kUndrawn = 0xFF000000u;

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
  // What the chart of a person born before the month shown is drawn from,
  // in this order: the chart of nobody (birth 0) of the sex, this marker on
  // each marked triple critical cell, then every rhythm from its phase of
  // cell 0 on, in rhythm order (see kavo::DrawPersonLayers).
  platform::Pixels TripleMarker();
  // 490 x 96, kUndrawn where the curve and its shadow leave the chart alone.
  platform::Pixels RhythmFromPhase(int rhythm, int phase);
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
