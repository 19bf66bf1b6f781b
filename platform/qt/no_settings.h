// Qt's own settings: Qt's widgets (the file dialog's history, last folder,
// view and column state) keep them in QSettings files under the user's
// configuration folder. The program keeps no settings, so these are sent to
// a place where nothing can be read or written.
#pragma once

namespace platform::qt {

// Points Qt's user and system settings at a folder that cannot exist, so
// that reading them finds nothing and saving them fails before any file or
// folder is made. Safe to call more than once.
void KeepNoSettings();

}  // namespace platform::qt
