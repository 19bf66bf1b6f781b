// Starting Qt for the program. Qt sees only the program's name, so that
// every argument after it stays part of the data file's path; the
// environment (QT_QPA_PLATFORM, QT_SCALE_FACTOR, …) still sets Qt up.
// Without a display, one line says so and the process ends with status 1
// instead of Qt's abort.
#pragma once

#include <QApplication>

#include <memory>

namespace platform::qt {

std::unique_ptr<QApplication> StartQt(const char* programName);

}  // namespace platform::qt
