// Shows the retained surface of a window of the program's own classes and
// nothing else. On a high-DPI screen every surface pixel is scaled
// nearest-neighbour, so that at whole scale factors it covers whole device
// pixels and the pixel art stays crisp.
#pragma once

#include <QWidget>

#include "win16/types.h"

namespace platform::qt {

class SurfaceWidget : public QWidget {
 public:
  SurfaceWidget(HWND hwnd, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  HWND hwnd_;
};

}  // namespace platform::qt
