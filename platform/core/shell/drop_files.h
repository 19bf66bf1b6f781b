// The way in for files that the user drops on a window. Only the platform
// layer includes this header.
#pragma once

#include <string>
#include <vector>

#include "win16/shell.h"

namespace platform {

// Files dropped on hwnd: the window, or the nearest window above it that
// accepts files, is posted WM_DROPFILES with a new drop handle. False when
// no window there accepts files or no path is given.
bool FilesDropped(HWND hwnd, const std::vector<std::string>& nativePaths);

// Whether a drop on hwnd would reach a window that accepts files.
bool AcceptsDroppedFiles(HWND hwnd);

}  // namespace platform
