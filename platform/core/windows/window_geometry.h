// Where a window is and how large its client area is: the outer rectangle
// the program gives, less the frame the host adds around a top-level
// window. Only the platform layer includes this header.
#pragma once

#include "core/windows/window_table.h"

namespace platform {

// The frame the host adds around a top-level window's client area
// (caption, borders, menu bar); set by the host, zero under the null host.
struct FrameMetrics {
  int left = 0, top = 0, right = 0, bottom = 0;
};
void SetFrameMetrics(HWND hwnd, FrameMetrics metrics);
// The width of the border a top-level window's styles draw on its left,
// right and bottom edges: a window with WS_BORDER and no dialog frame has
// the one-pixel SM_CXBORDER. The caption above is the desktop's.
int StyleBorder(DWORD style);
void ForgetFrameMetrics(HWND hwnd);

// Recomputes the client size from the outer size and the frame; a window
// of the program's own classes gets a surface of that size.
void UpdateClientSize(Window& window);

}  // namespace platform
