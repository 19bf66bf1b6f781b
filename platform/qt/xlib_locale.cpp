#include "qt/xlib_locale.h"

#include <X11/Xlib.h>

#include <clocale>

namespace platform::qt {

void PrepareXlibForThreads() {
  // Qt takes the same locale and makes the same call while it starts.
  std::setlocale(LC_ALL, "");
  XInitThreads();
}

void LoadXlibLocale() { XSupportsLocale(); }

}  // namespace platform::qt
