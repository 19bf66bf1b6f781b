// The system font, IPAGothic at a pixel size of 16, and one line of
// Shift-JIS text measured and drawn in it. A line is 16 pixels high, the
// font's em: its glyphs reach from 14 pixels above the baseline (the
// font's ascent) to 1 below, so the baseline lies on the line's row 14.
// (The font's own line spacing, 17, adds room below that the layer's
// texts never use.)
#pragma once

#include <QFont>

#include "core/host.h"

namespace platform::qt {

QFont SystemFont();
TextExtent MeasureSystemText(std::string_view shiftJis);
// Draws the glyphs onto the surface, clipped as the placement says; the
// surface keeps its 0x00RRGGBB pixels.
void DrawSystemText(Surface& surface, const TextPlacement& placement, std::string_view shiftJis);

}  // namespace platform::qt
