// Text in the system font: measuring and drawing one line of Shift-JIS.
//
// The system font is the host's: IPAGothic at a pixel size of 16 under the
// Qt host, so full-width characters are 16 pixels wide, half-width ones 8,
// and a line is 16 pixels high. The null host measures the same way
// without a font: 8 pixels per single-byte character, 16 per double-byte
// character (a lead byte 0x81 to 0x9F or 0xE0 to 0xFC with a byte after
// it), 16 pixels high; it draws nothing. The font selected into a device
// context makes no difference.
//
// DrawText lays out one line; line breaks are not interpreted, whatever the
// format. The text is placed in the rectangle by DT_LEFT, DT_CENTER or
// DT_RIGHT and, with DT_SINGLELINE, by DT_TOP, DT_VCENTER or DT_BOTTOM
// (centring rounds towards the top left). Logical coordinates follow the
// window origin. Glyphs are drawn in black, the text colour of every device
// context (the layer has no SetTextColor), and clipped to the rectangle
// unless DT_NOCLIP is given; in OPAQUE background mode the text's box is
// first filled with the background colour.
#pragma once

#include "win16/types.h"

// An information context on the display, which measures and can be the
// model of memory device contexts and bitmaps; DeleteDC removes it. Only
// the driver "DISPLAY" is known: any other gives 0.
HDC CreateIC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* initData);

// Width in the low word, height in the high word; 0 for a bad context.
// length counts bytes.
DWORD GetTextExtent(HDC hdc, LPCSTR text, int length);

inline constexpr UINT DT_TOP = 0x0000;
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_BOTTOM = 0x0008;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_NOCLIP = 0x0100;

// A length of -1 means the text up to its terminator. Gives the height of
// the text drawn, 0 for a bad context.
int DrawText(HDC hdc, LPCSTR text, int length, RECT* rect, UINT format);
