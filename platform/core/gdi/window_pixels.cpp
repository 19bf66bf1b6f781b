/*
 * Looks up a window's surface or a bitmap by its handle and returns width, height and pixels
 * together. A handle that finds nothing gives a default Pixels instead of an error.
 */
#include "window_pixels.h"

#include "core/gdi/gdi_objects.h"
#include "core/windows/window_table.h"

namespace platform {
namespace {

Pixels CopyOf(const Surface& surface) { return {surface.width, surface.height, surface.pixels}; }

}  // namespace

Pixels CopyWindowPixels(HWND hwnd) {
  const Window* window = FindWindowRecord(hwnd);
  return window ? CopyOf(window->surface) : Pixels{};
}

Pixels CopyBitmapPixels(HBITMAP bitmap) {
  const Surface* surface = FindGdi<Surface>(bitmap);
  return surface ? CopyOf(*surface) : Pixels{};
}

}  // namespace platform
