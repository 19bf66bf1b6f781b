// A memory device context on a white bitmap of its own, for raster tests.
#pragma once

#include "core/gdi/gdi_objects.h"
#include "win16.h"

namespace kavo::test {

class Canvas {
 public:
  // The device context is declared before the bitmap and so is initialised first, as the bitmap is
  // created from it.
  Canvas(int width, int height) : dc_(CreateCompatibleDC(0)), bitmap_(CreateCompatibleBitmap(dc_, width, height)) {
    previous_ = SelectObject(dc_, bitmap_);
    RECT all{0, 0, static_cast<int16_t>(width), static_cast<int16_t>(height)};
    FillRect(dc_, &all, GetStockObject(WHITE_BRUSH));
  }
  ~Canvas() {
    // A bitmap cannot be deleted while it is selected, so the old one goes back first.
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bitmap_; }
  // The reference is valid only as long as the canvas lives.
  const platform::Surface& pixels() const { return *platform::FindGdi<platform::Surface>(bitmap_); }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
};

}  // namespace kavo::test
