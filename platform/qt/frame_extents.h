// The window manager's frame around a top-level window, as it tells it in
// _NET_FRAME_EXTENTS. It is asked for (_NET_REQUEST_FRAME_EXTENTS) as soon
// as the window exists and read back only when the window is first shown,
// so that the window manager answers while the window's children are made
// and the window is placed with its frame from the start; none without an
// X window manager that answers.
#pragma once

#include <QMargins>
#include <QWidget>

#include <chrono>
#include <cstdint>

namespace platform::qt {

class FrameExtentsRequest {
 public:
  // Sends the request for the window's frame, waiting for no answer.
  void Send(QWidget& window);
  // Whether a request is out that Answer has not read.
  bool Pending() const { return pending_; }
  // The frame, once the window manager has put it on the window: a wait
  // of up to a short while after the request, none after that.
  QMargins Answer();

 private:
  uint32_t window_ = 0;
  uint32_t extents_ = 0;
  bool pending_ = false;
  QMargins margins_;
  std::chrono::steady_clock::time_point end_;
};

}  // namespace platform::qt
