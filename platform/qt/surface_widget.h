// Shows the retained surface of a window of the program's own classes and
// nothing else. On a high-DPI screen every surface pixel is scaled
// nearest-neighbour, so that at whole scale factors it covers whole device
// pixels and the pixel art stays crisp.
#pragma once

#include <QImage>
#include <QWidget>

#include "win16/types.h"

namespace platform::qt {

class SurfaceWidget : public QWidget {
 public:
  SurfaceWidget(HWND hwnd, QWidget* parent);

  // The window painted its surface: converted once, on the next paint.
  void SurfaceChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The picture does not show the focus: gaining or losing it repaints nothing.
  void focusInEvent(QFocusEvent*) override {}
  void focusOutEvent(QFocusEvent*) override {}

 private:
  HWND hwnd_;
  QImage image_;
  bool imageStale_ = true;
};

}  // namespace platform::qt
