/*
 * Renders the whole top-level window around a core window into a 32-bit image.
 */
#include "qt/grab.h"

#include <QWidget>

#include "qt/hosted_windows.h"

namespace platform::qt {

QImage GrabWindow(HWND hwnd) {
  QWidget* widget = HostedWindowOf(hwnd).outer;
  if (!widget) return {};
  return widget->window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace platform::qt
