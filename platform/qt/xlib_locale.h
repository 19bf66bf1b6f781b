// Xlib's locale data, loaded off the main thread while Qt starts.
#pragma once

namespace platform::qt {

// Takes the process's locale and makes Xlib safe for threads; called on
// the main thread before any other thread uses Xlib.
void PrepareXlibForThreads();

// Loads Xlib's data for the locale, which Qt needs while it connects to the
// display, to name a window of its own.
void LoadXlibLocale();

}  // namespace platform::qt
