// Shows the retained surface of a window of the program's own classes and
// nothing else. On a high-DPI screen every surface pixel is scaled
// nearest-neighbour, so that at whole scale factors it covers whole device
// pixels and the pixel art stays crisp.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "win16/types.h"

namespace platform::qt {

// The surface pixels a window's backing store shows, as last written into
// it, so that a repaint writes only the pixels that changed: a month step
// changes the curves of its charts, not their grids.
struct ShownSurface {
  // Where they were written: the backing store's buffer and the surface's
  // place and scale in it.
  struct Placement {
    const uchar* bits = nullptr;
    QSize imageSize;
    qsizetype bytesPerLine = 0;
    QPoint origin;
    int scale = 0;
    QSize surfaceSize;
    bool operator==(const Placement&) const = default;
  };
  Placement placement;
  std::vector<uint32_t> pixels;
  bool known = false;
};

class SurfaceWidget : public QWidget {
 public:
  SurfaceWidget(HWND hwnd, QWidget* parent);

  // The window painted its surface: converted once, on the next paint.
  void SurfaceChanged();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // The picture does not show the focus: gaining or losing it repaints nothing.
  void focusInEvent(QFocusEvent*) override {}
  void focusOutEvent(QFocusEvent*) override {}

 private:
  HWND hwnd_;
  QImage image_;
  bool imageStale_ = true;
  ShownSurface shown_;
};

}  // namespace platform::qt
