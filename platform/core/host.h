// The one small interface between the platform core and whatever shows its
// windows. The core owns every window's state; the host mirrors it on
// screen and feeds input back as posted messages. The null host shows
// nothing and never produces input, which is what unit tests run on.
#pragma once

#include <functional>
#include <string_view>

#include "core/surface.h"
#include "win16/commdlg.h"
#include "win16/message_box.h"
#include "win16/types.h"

namespace platform {

struct TextExtent {
  int width = 0;
  int height = 0;
};

// One line of text to draw on a surface: its top-left corner and the
// rectangle it is clipped to, both in surface pixels, and its colour.
struct TextPlacement {
  int x = 0, y = 0;
  int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
  uint32_t pixel = 0;  // 0x00RRGGBB
};

struct ScreenSize {
  int width = 0;
  int height = 0;
};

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
  // The window's accessible name, description or hidden mark changed.
  virtual void AccessibleTextChanged(HWND) {}
  // Whether an assistive technology listens; asked before any text for one
  // is built.
  virtual bool AccessibilityActive() { return false; }
  // The window's menu (its items, check marks or rows) changed.
  virtual void MenuBarChanged(HWND) {}
  // Alt and a mnemonic letter chose the item at that position of the
  // window's menu bar: its pop-up opens, ready for the keyboard.
  virtual void OpenMenuBarItem(HWND, int /*position*/) {}
  // Blocks until the host has posted input or a timer fired. Returns false
  // when no input can ever come, so that GetMessage does not wait forever.
  virtual bool WaitForInput() { return false; }
  // A key message that no accelerator took reached the default processing
  // of a standard control: the control's widget gets the key that made
  // it. messageTime identifies the posted key message.
  virtual void DeliverKey(HWND, DWORD /*messageTime*/) {}

  // Shows a message box without waiting and gives a number for it; the
  // host calls answered, at most once, when the user has chosen. The null
  // host shows nothing, so its boxes are answered by the responder.
  virtual int OpenMessageBox(const MessageBoxRequest&, const std::function<void(int)>& /*answered*/) { return 0; }
  // Takes a box away that is still open; answered is not called then.
  virtual void CloseMessageBox(int /*box*/) {}

  // Shows the open-file dialog without waiting and gives a number for it;
  // the host calls answered, at most once, with the user's choice or with
  // nothing when the user cancelled. The null host shows nothing, so its
  // dialogs are answered by the responder.
  virtual int OpenFileDialog(const OpenFileRequest&,
                             const std::function<void(std::optional<OpenFileAnswer>)>& /*answered*/) {
    return 0;
  }
  // Takes a dialog away that is still open; answered is not called then.
  virtual void CloseFileDialog(int /*dialog*/) {}

  // The system font: the width and height of one line of Shift-JIS text,
  // and drawing it. The null host measures by bytes and draws nothing.
  virtual TextExtent MeasureText(std::string_view shiftJis);
  virtual void DrawTextLine(Surface&, const TextPlacement&, std::string_view /*shiftJis*/) {}

  virtual ScreenSize Screen() { return {1024, 768}; }
};

Host& CurrentHost();
// Installs a host; nullptr restores the null host. The caller keeps ownership.
void SetHost(Host* host);

}  // namespace platform
