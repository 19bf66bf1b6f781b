// Starting Qt for the program. Qt sees only the program's name, so that
// every argument after it stays part of the data file's path; the
// environment (QT_QPA_PLATFORM, QT_SCALE_FACTOR, …) still sets Qt up.
// Without a display, one line says so and the process ends with status 1
// instead of Qt's abort.
#pragma once

#include <QApplication>

#include <memory>

namespace platform::qt {

// Without a session bus to find, libdbus starts one through dbus-launch when
// Qt first asks for it (the accessibility bridge does, at the first item
// view): that bus writes under HOME and outlives the program, and being new
// it serves no screen reader. So where the session has no bus, the program
// names one that cannot be reached; a bus that exists is used as before, and
// AT_SPI_BUS_ADDRESS still leads to an accessibility bus of its own.
void KeepFromStartingABus();

std::unique_ptr<QApplication> StartQt(const char* programName);

}  // namespace platform::qt
