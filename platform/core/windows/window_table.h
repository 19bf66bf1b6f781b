// The core's record of every window, and the lookup from a 16-bit handle.
// Only the platform layer itself (core and host) includes this header.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/surface.h"
#include "core/windows/window_classes.h"
#include "win16/window.h"

namespace platform {

// Per-window state of a standard control (list box, button); the control's
// own module derives from it.
struct ControlState {
  virtual ~ControlState() = default;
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
  std::string text;                         // Shift-JIS bytes
  int x = 0, y = 0, width = 0, height = 0;  // outer rectangle, parent client coordinates
  int clientWidth = 0, clientHeight = 0;
  bool visible = false;
  bool enabled = true;
  bool minimized = false;
  bool needsPaint = false;
  bool painting = false;
  bool acceptsFiles = false;  // DragAcceptFiles
  // What assistive technologies are told beside the text (win16/accessibility.h).
  std::string accessibleName, accessibleDescription;
  bool accessibleHidden = false;
  Surface surface;  // own classes only
  std::unique_ptr<ControlState> control;
};

Window* FindWindowRecord(HWND hwnd);
// Every live window in creation order, whatever handles were reused. A
// child window always comes after its parent, since CreateWindow refuses a
// child whose parent does not exist.
std::vector<HWND> AllWindows();
// The children of a window, in creation order: a dialog's controls in the
// order of its template.
std::vector<HWND> ChildrenOf(HWND parent);

// Gives the window its handle and keeps it; 0 when every handle is taken.
HWND AddWindowRecord(std::unique_ptr<Window> window);
// Frees the window's handle for reuse.
void RemoveWindowRecord(HWND hwnd);

}  // namespace platform
