// Painting and the GDI calls the program draws with, on the layer's own
// raster: device contexts on a window's retained surface or on a bitmap,
// pens, brushes, lines, rectangles, the window origin and bit-block
// transfers. Every result is exact and the same on every machine.
//
// Handles. Pens, brushes, bitmaps, fonts and device contexts share one
// table of 16-bit handles; a handle of one kind passed where another is
// expected does nothing and reports failure. Stock objects are never
// deleted (DeleteObject on one succeeds and does nothing). An object that
// is selected into a device context cannot be deleted: DeleteObject gives
// FALSE, as it does for an unknown handle.
//
// Coordinates. The only mapping mode is MM_TEXT: a logical point (x, y)
// lands on the device pixel (x - x0, y - y0), where (x0, y0) is the window
// origin. Drawing is clipped to the target surface.
//
// Lines. A line from A to B covers the pixels of A up to, but not
// including, B. The axis along which the line moves further is its major
// axis (x when both distances are equal); the line has one pixel per step
// along it, and on the minor axis the pixel nearest to the exact line,
// an exact half going to the smaller coordinate. So a line and its reverse
// cover the same pixels apart from their end points.
//
// Line styles. PS_SOLID draws every pixel. PS_DASH repeats 6 pixels drawn,
// 3 left out; PS_DOT repeats 2 drawn, 2 left out. The pattern counts the
// pixels stepped along the line, clipped ones included; it starts afresh
// at MoveTo, at the start of each Polyline and of each Rectangle, and runs
// on from one segment to the next of a Polyline, of a Rectangle's outline
// and of LineTo calls after one MoveTo. In TRANSPARENT background mode the
// left-out pixels keep what they had; in OPAQUE mode (the default) they
// take the background colour. PS_NULL draws nothing. Pens are one pixel
// wide: CreatePen refuses widths above 1 and other styles.
//
// Colours. COLORREF is 0x00BBGGRR as RGB() makes it; surface pixels are
// 0x00RRGGBB. Raster operations work bit by bit on the surface pixels.
#pragma once

#include "win16/types.h"

// Painting.
struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[16];
};
// A device context on the window's retained surface, covering its client
// area. The layer never erases a background: fErase is always FALSE.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
// Ends the device context, marks the window painted and shows the surface.
void EndPaint(HWND hwnd, const PAINTSTRUCT* paint);

// Stock objects.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
// A font handle only: text drawing is the host's and selects no glyphs here.
inline constexpr int SYSTEM_FONT = 13;
// 0 for any other index.
HGDIOBJ GetStockObject(int index);

// Pens and brushes.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_NULL = 5;
HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
// FALSE for an unknown handle, a device context or a selected object.
BOOL DeleteObject(HGDIOBJ object);

// Device contexts. A memory device context starts with a 1 x 1 stock
// bitmap selected, the black pen, the white brush, the system font, OPAQUE
// mode, a white background colour, MM_TEXT and the origin at (0, 0); so
// does the one BeginPaint gives. hdc 0 means the screen.
HDC CreateCompatibleDC(HDC hdc);
// Only for memory device contexts; what was selected into it is released.
BOOL DeleteDC(HDC hdc);
// Gives the object of the same kind that it replaces, 0 on failure. A
// bitmap can be selected into one memory device context at a time.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
// Both give the previous value, 0 on failure.
int SetBkMode(HDC hdc, int mode);
COLORREF SetBkColor(HDC hdc, COLORREF color);

inline constexpr int MM_TEXT = 1;
// MM_TEXT is the only mode; any other is refused with 0.
int SetMapMode(HDC hdc, int mode);
int GetMapMode(HDC hdc);
// The previous origin, x in the low word and y in the high word.
DWORD SetWindowOrg(HDC hdc, int x, int y);

// Lines and shapes, in logical coordinates.
// The previous current position, x in the low word and y in the high word.
DWORD MoveTo(HDC hdc, int x, int y);
// From the current position to (x, y), which becomes the current position.
BOOL LineTo(HDC hdc, int x, int y);
// Segments joining the points in order; the current position is untouched
// and the last point is left out like every end point.
BOOL Polyline(HDC hdc, const POINT* points, int count);
// The pen draws the outline on columns left to right - 1 and rows top to
// bottom - 1; the brush fills what lies inside it (nothing with NULL_BRUSH).
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
// Fills columns left to right - 1 and rows top to bottom - 1.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);

// Bitmaps.
struct BITMAP {
  int16_t bmType;
  int16_t bmWidth;
  int16_t bmHeight;
  int16_t bmWidthBytes;
  BYTE bmPlanes;
  BYTE bmBitsPixel;
  void* bmBits;
};
// Every bitmap holds 32-bit pixels. A new one is black; 0 for a size that
// is not positive or is larger than 4096 x 4096.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
// The program's bitmap resource of that name (case does not matter); 0
// for instance 0, a numeric name or a name that is not registered.
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);
// Fills a BITMAP record (bmBits is 0) for a bitmap handle and gives the
// number of bytes written; 0 for every other kind of object.
int GetObject(HGDIOBJ object, int size, void* buffer);

inline constexpr DWORD SRCCOPY = 0x00CC0020;     // dest = source
inline constexpr DWORD MERGEPAINT = 0x00BB0226;  // dest = NOT source OR dest
// Copies width x height pixels from (xSrc, ySrc) of the source to (x, y) of
// the destination. Pixels that fall outside either surface are left alone.
// FALSE for any other raster operation, which draws nothing.
BOOL BitBlt(HDC hdc, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, DWORD rop);
