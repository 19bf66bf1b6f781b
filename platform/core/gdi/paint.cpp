// BeginPaint and EndPaint: a device context on a window's retained surface
// for the length of one paint.
#include "core/gdi/gdi_objects.h"
#include "core/host.h"
#include "core/windows/window_table.h"

using namespace platform;

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
  Window* window = FindWindowRecord(hwnd);
  if (!window || !paint) return 0;
  // This is 0 when the handle table is full; the window is then not marked as painting, though the
  // record is still filled in.
  HDC hdc = AddDeviceContext(hwnd);
  *paint = PAINTSTRUCT{};
  paint->hdc = hdc;
  paint->fErase = FALSE;
  paint->rcPaint = RECT{0, 0, static_cast<int16_t>(window->clientWidth), static_cast<int16_t>(window->clientHeight)};
  window->painting = hdc != 0;
  return hdc;
}

void EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
  Window* window = FindWindowRecord(hwnd);
  if (!window) return;
  const DeviceContext* dc = paint ? FindGdi<DeviceContext>(paint->hdc) : nullptr;
  // Only a context made for this window is removed. The flags below are cleared and the host is
  // told even if there was none.
  if (dc && dc->window == hwnd) RemoveDeviceContext(paint->hdc);
  window->painting = false;
  window->needsPaint = false;
  CurrentHost().SurfacePresented(hwnd);
}
