// The program's bitmap resources as the layer finds them. The program hands
// the layer a table of named XPM images (the lines of an XPM file as C
// strings) before it loads any; LoadBitmap looks names up in it and decodes
// the image. The layer reads XPM strictly: a header of exactly "width
// height colours 1" (one character per pixel, sides up to 4096), colours
// only as "c #RRGGBB", and every row exactly as wide as the header says.
// An image that breaks a rule does not load.
#pragma once

#include "win16/types.h"

struct BitmapResource {
  const char* name;
  const char* const* xpm;
  int xpmLineCount;
};

// Adds the entries to those LoadBitmap finds; a later entry with the same
// name replaces an earlier one. The table is constant data and must stay
// valid for the life of the program.
void RegisterBitmapResources(const BitmapResource* table, int count);

// The program's icons, XPM images like the bitmaps but with the colour
// "c None" allowed for their transparent pixels. An icon is named like a
// resource: by a name ("IDI_ICON_P") or by a number written "#104".
struct IconResource {
  const char* name;
  const char* const* xpm;
  int xpmLineCount;
};

// Adds the entries to those LoadIcon finds; a later entry with the same
// name replaces an earlier one. The table must stay valid for the life of
// the program.
void RegisterIconResources(const IconResource* table, int count);

// The icon of that name, ASCII case ignored, or of that number given as
// MAKEINTRESOURCE(n) or "#n". Icons are shared: every load of one
// resource gives the same handle, which lives as long as the program.
// 0 for instance 0, an unknown name or an image that does not decode.
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
