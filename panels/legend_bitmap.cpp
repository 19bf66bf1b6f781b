/*
 * Builds a legend image off screen in a memory context. The label is measured first, because its
 * width T fixes the bitmap's size and the border between the line sample and the text. The
 * background must be filled before the line and the label are drawn over it.
 */
#include "panels/legend_bitmap.h"

#include <cstring>

#include "panels/rhythm_pens.h"

namespace kavo {
namespace {

void FillWithMenuColour(HDC dc, int width, int height) {
  HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_MENU));
  HGDIOBJ previous = SelectObject(dc, brush);
  RECT all{0, 0, static_cast<int16_t>(width), static_cast<int16_t>(height)};
  FillRect(dc, &all, brush);
  SelectObject(dc, previous);
  DeleteObject(brush);
}

// Both lines end at x = textWidth - 3, which the layer leaves out.
void DrawLineSample(HDC dc, int rhythmIndex, int textWidth, int height) {
  // The same styles and colours as the chart's curves, so that the legend matches them.
  HPEN colour = CreatePen(kRhythmPenStyles[rhythmIndex], 0, kRhythmPenColours[rhythmIndex]);
  HPEN black = CreatePen(kRhythmPenStyles[rhythmIndex], 0, kShadowPenColour);
  HGDIOBJ previous = SelectObject(dc, colour);
  MoveTo(dc, 0, height / 2);
  LineTo(dc, textWidth - 3, height / 2);
  SelectObject(dc, black);
  MoveTo(dc, 0, height / 2 + 1);
  LineTo(dc, textWidth - 3, height / 2 + 1);
  // The pens can be deleted only once neither is selected.
  SelectObject(dc, previous);
  DeleteObject(colour);
  DeleteObject(black);
}

}  // namespace

const char* const LegendLabels[3] = {"身体　", "感情　", "知性　"};

HBITMAP MakeLegendBitmap(WORD rhythm, WORD height, WORD* width) {
  HDC display = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
  HDC dc = CreateCompatibleDC(display);
  SetBkMode(dc, TRANSPARENT);
  SetMapMode(dc, MM_TEXT);
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  const char* label = LegendLabels[rhythm - 1];
  const int length = static_cast<int>(std::strlen(label));
  // The low word is the width. For T = 48 the bitmap is 96 wide, the line covers x = 0 to 44 and
  // the text box starts at 48.
  const int textWidth = LOWORD(GetTextExtent(dc, label, length));
  *width = static_cast<WORD>(2 * textWidth);
  // Made from the display, since a new memory context is monochrome and would give a monochrome
  // bitmap.
  HBITMAP bitmap = CreateCompatibleBitmap(display, *width, height);
  SelectObject(dc, bitmap);
  FillWithMenuColour(dc, *width, height);
  DrawLineSample(dc, rhythm - 1, textWidth, height);
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  RECT textBox{static_cast<int16_t>(textWidth), 0, static_cast<int16_t>(*width), static_cast<int16_t>(height)};
  DrawText(dc, label, length, &textBox, DT_SINGLELINE | DT_BOTTOM | DT_CENTER);
  // Also ends the bitmap's selection, so the caller can delete it.
  DeleteDC(dc);
  DeleteDC(display);
  return bitmap;
}

}  // namespace kavo
