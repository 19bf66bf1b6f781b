// Window rectangles, client sizes and the host's frames.
#include "core/windows/window_geometry.h"

#include <algorithm>
#include <map>

#include "core/host.h"
#include "win16/dialogs.h"
#include "win16/system.h"

namespace platform {
namespace {

std::map<HWND, FrameMetrics>& Frames() {
  static std::map<HWND, FrameMetrics> frames;
  return frames;
}

}  // namespace

void SetFrameMetrics(HWND hwnd, FrameMetrics metrics) {
  Frames()[hwnd] = metrics;
  // The frame is stored even when the handle has no window; a live window gets its client size
  // recomputed at once.
  if (Window* window = FindWindowRecord(hwnd)) UpdateClientSize(*window);
}

// Handles are reused, so an entry left behind would give its frame to the next window with the
// same number.
void ForgetFrameMetrics(HWND hwnd) { Frames().erase(hwnd); }

int StyleBorder(DWORD style) {
  if (!(style & WS_BORDER) || (style & DS_MODALFRAME)) return 0;
  return GetSystemMetrics(SM_CXBORDER);
}

void UpdateClientSize(Window& window) {
  // Children have no frame. A top-level window without an entry gets a zero one here. With a frame
  // of 1 left, 1 right, 40 top and 1 bottom, an outer size of 300 by 200 leaves 298 by 159.
  FrameMetrics frame = window.style & WS_CHILD ? FrameMetrics{} : Frames()[window.handle];
  window.clientWidth = std::max(0, window.width - frame.left - frame.right);
  window.clientHeight = std::max(0, window.height - frame.top - frame.bottom);
  if (!window.windowClass->isStandard) window.surface.Resize(window.clientWidth, window.clientHeight);
}

}  // namespace platform

using namespace platform;

void GetClientRect(HWND hwnd, RECT* rect) {
  Window* window = FindWindowRecord(hwnd);
  if (!rect) return;
  *rect = RECT{0, 0, 0, 0};
  // The rectangle is zeroed first, so a caller with an unknown handle reads an empty one instead
  // of old contents.
  if (!window) return;
  rect->right = static_cast<int16_t>(window->clientWidth);
  rect->bottom = static_cast<int16_t>(window->clientHeight);
}

void GetWindowRect(HWND hwnd, RECT* rect) {
  Window* window = FindWindowRecord(hwnd);
  if (!rect) return;
  *rect = RECT{0, 0, 0, 0};
  if (!window) return;
  *rect = RECT{static_cast<int16_t>(window->x), static_cast<int16_t>(window->y),
               static_cast<int16_t>(window->x + window->width), static_cast<int16_t>(window->y + window->height)};
}

void MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  Window* window = FindWindowRecord(hwnd);
  if (!window) return;
  window->x = x;
  window->y = y;
  window->width = std::max(0, width);
  window->height = std::max(0, height);
  // Comes before the host is told, so that GeometryChanged finds the new client size and surface
  // in place.
  UpdateClientSize(*window);
  CurrentHost().GeometryChanged(hwnd);
  if (repaint) InvalidateRect(hwnd, nullptr, TRUE);
}
