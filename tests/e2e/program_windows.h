// What XSession does not tell of a program's windows: which are pop-ups,
// which the window manager manages, where they lie on the screen, and
// clicks and key presses aimed at them or at whatever has the focus.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/e2e/x_session.h"

namespace e2e {

struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Whether the window is a pop-up menu or list: Qt's pop-ups say they are
// normal windows, but they bypass the window manager.
bool IsPopup(XSession& session, const std::string& window);

// The windows that the window manager manages, pop-ups left out. Much
// quicker to ask for than VisibleWindows, which searches the whole tree.
std::vector<std::string> ManagedWindows(XSession& session);
// Every X window of the program, shown or not: what it has made and not
// yet destroyed.
size_t WindowCount(XSession& session, pid_t pid);
// Polls until the program shows a pop-up that is not in `known`; returns its id or "".
std::string WaitForPopup(XSession& session, pid_t pid, const std::vector<std::string>& known = {},
                         int timeoutMs = 3000);
// The window manager's frame around the window: left, right, top, bottom.
std::vector<int> FrameExtents(XSession& session, const std::string& window);
// The window's client area on the screen.
ScreenRect ScreenGeometry(XSession& session, const std::string& window);

void ClickOnScreen(XSession& session, int x, int y);
// Clicks the close button of the window manager's title bar.
void ClickCloseButton(XSession& session, const std::string& window);
// Puts the pointer where it covers nothing that reacts to hovering.
void ParkPointer(XSession& session);
// Presses keys in whatever window has the keyboard focus.
void PressKeys(XSession& session, const std::string& keys);

}  // namespace e2e
