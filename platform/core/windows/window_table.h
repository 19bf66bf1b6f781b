// The core's record of every window, and the lookup from a 16-bit handle.
// Only the platform layer itself (core and host) includes this header.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/surface.h"
#include "win16/window.h"

namespace platform {

// Per-window state of a standard control (list box, button); the control's
// own module derives from it.
struct ControlState {
  virtual ~ControlState() = default;
};

struct WindowClassRecord {
  std::string name;
  WNDPROC proc = nullptr;
  UINT style = 0;
  HINSTANCE instance = 0;
  HICON icon = 0;
  HCURSOR cursor = 0;
  HBRUSH background = 0;
  bool isStandard = false;  // LISTBOX, BUTTON: shown by native widgets
};

struct Window {
  HWND handle = 0;
  const WindowClassRecord* windowClass = nullptr;
  WNDPROC proc = nullptr;
  HWND parent = 0;
  WORD id = 0;
  DWORD style = 0;
  HMENU menu = 0;
  HINSTANCE instance = 0;
  std::string text;  // Shift-JIS bytes
  int x = 0, y = 0, width = 0, height = 0;  // outer rectangle, parent client coordinates
  int clientWidth = 0, clientHeight = 0;
  bool visible = false;
  bool enabled = true;
  bool minimized = false;
  bool needsPaint = false;
  bool painting = false;
  bool acceptsFiles = false;  // DragAcceptFiles
  Surface surface;  // own classes only
  std::unique_ptr<ControlState> control;
};

Window* FindWindowRecord(HWND hwnd);
const WindowClassRecord* FindClassRecord(const char* name);
// Every live window in creation order.
std::vector<HWND> AllWindows();
std::vector<HWND> ChildrenOf(HWND parent);

// The frame the host adds around a top-level window's client area
// (caption, borders, menu bar); set by the host, zero under the null host.
struct FrameMetrics {
  int left = 0, top = 0, right = 0, bottom = 0;
};
void SetFrameMetrics(HWND hwnd, FrameMetrics metrics);

// Standard controls register their window procedure here.
void RegisterStandardClass(const char* name, WNDPROC proc);

}  // namespace platform
