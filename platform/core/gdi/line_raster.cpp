#include "core/gdi/line_raster.h"

#include <cstddef>
#include <cstdlib>

#include "win16/gdi.h"

namespace platform {
namespace {

constexpr int kDashOn = 6, kDashPeriod = 9;
constexpr int kDotOn = 2, kDotPeriod = 4;

void Plot(const LineBrush& brush, int x, int y, bool drawn) {
  if (!brush.surface->Contains(x, y)) return;
  if (drawn)
    brush.surface->At(x, y) = brush.pixel;
  else if (brush.opaque)
    brush.surface->At(x, y) = brush.background;
}

// Whether every pixel of the line from (x0, y0) to (x1, y1), end point
// included, lies on the surface.
bool WhollyOn(const Surface& surface, int x0, int y0, int x1, int y1) {
  return surface.Contains(x0, y0) && surface.Contains(x1, y1);
}

// Pixel i of n along the major axis sits at minor offset ceil((2 i d - n) /
// 2n): the nearest pixel to i d / n, a half going down. The remainder of
// that quotient stays in (-2n, 0] as i grows; each step gives the change
// of the offset.
class MinorSteps {
 public:
  MinorSteps(int n, int minorDelta) : denominator_(2 * n), twiceDelta_(2 * minorDelta), rest_(-n) {}
  int Next() {
    rest_ += twiceDelta_;
    if (rest_ > 0) {
      rest_ -= denominator_;
      return 1;
    }
    if (rest_ <= -denominator_) {
      rest_ += denominator_;
      return -1;
    }
    return 0;
  }

 private:
  const int denominator_, twiceDelta_;
  int rest_;
};

// A line of a style that draws every pixel, wholly on the surface: the
// same pixels as the plotted path, without a test for each.
void SolidLine(const LineBrush& brush, int x0, int y0, int n, bool xMajor, int majorStep, int minorDelta) {
  Surface& surface = *brush.surface;
  const ptrdiff_t width = surface.width;
  const ptrdiff_t majorStride = xMajor ? majorStep : majorStep * width;
  const ptrdiff_t minorStride = xMajor ? width : 1;
  uint32_t* at = &surface.At(x0, y0);
  MinorSteps minor(n, minorDelta);
  for (int i = 0; i < n; ++i, at += majorStride) {
    *at = brush.pixel;
    at += minor.Next() * minorStride;
  }
}

}  // namespace

bool StyleDraws(int style, int step) {
  switch (style) {
    case PS_DASH: return step % kDashPeriod < kDashOn;
    case PS_DOT: return step % kDotPeriod < kDotOn;
    case PS_NULL: return false;
    default: return true;
  }
}

void RasterLine(const LineBrush& brush, int x0, int y0, int x1, int y1, int& step) {
  const int dx = x1 - x0, dy = y1 - y0;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const int n = xMajor ? std::abs(dx) : std::abs(dy);
  if (n == 0 || brush.style == PS_NULL) {
    step += n;
    return;
  }
  const int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const int minorDelta = xMajor ? dy : dx;
  if (brush.style != PS_DASH && brush.style != PS_DOT && WhollyOn(*brush.surface, x0, y0, x1, y1)) {
    SolidLine(brush, x0, y0, n, xMajor, majorStep, minorDelta);
    step += n;
    return;
  }
  MinorSteps minor(n, minorDelta);
  for (int i = 0, k = 0; i < n; ++i, ++step, k += minor.Next()) {
    const int major = i * majorStep;
    const bool drawn = StyleDraws(brush.style, step);
    if (xMajor)
      Plot(brush, x0 + major, y0 + k, drawn);
    else
      Plot(brush, x0 + k, y0 + major, drawn);
  }
}

}  // namespace platform
