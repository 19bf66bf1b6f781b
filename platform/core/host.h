// The one small interface between the platform core and whatever shows its
// windows. The core owns every window's state; the host mirrors it on
// screen and feeds input back as posted messages. The null host shows
// nothing and never produces input, which is what unit tests run on.
#pragma once

#include "win16/types.h"

namespace platform {

class Host {
 public:
  virtual ~Host() = default;
  virtual void WindowCreated(HWND) {}
  virtual void WindowDestroyed(HWND) {}
  virtual void GeometryChanged(HWND) {}
  virtual void TextChanged(HWND) {}
  virtual void VisibilityChanged(HWND) {}
  virtual void FocusChanged(HWND) {}
  // A control's model (list entries, selection, check marks...) changed.
  virtual void ControlChanged(HWND) {}
  // EndPaint finished: the window's surface holds a new picture.
  virtual void SurfacePresented(HWND) {}
  // Blocks until the host has posted input or a timer fired. Returns false
  // when no input can ever come, so that GetMessage does not wait forever.
  virtual bool WaitForInput() { return false; }
};

Host& CurrentHost();
// Installs a host; nullptr restores the null host. The caller keeps ownership.
void SetHost(Host* host);

}  // namespace platform
