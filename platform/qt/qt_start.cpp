#include "qt/qt_start.h"

#include <QByteArray>
#include <QFileInfo>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform::qt {
namespace {

// What Qt says while it starts, held back: when no platform can be opened,
// its warnings and its fatal message give way to the one line.
std::vector<QString>& HeldMessages() {
  static std::vector<QString> held;
  return held;
}

std::string& ProgramName() {
  static std::string name;
  return name;
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    HeldMessages().push_back(qFormatLogMessage(type, context, message));
    return;
  }
  std::fprintf(stderr, "%s: no display could be opened\n", ProgramName().c_str());
  std::_Exit(1);
}

}  // namespace

void KeepFromStartingABus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat socket {};
  if (runtime && *runtime && stat((std::string(runtime) + "/bus").c_str(), &socket) == 0 && S_ISSOCK(socket.st_mode))
    return;
  // Any address stops libdbus from trying "autolaunch:", its default; one
  // of no transport names no bus, so the first use fails at once.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

std::unique_ptr<QApplication> StartQt(const char* programName) {
  // QApplication keeps references to the argument count and vector.
  static int count = 1;
  static QByteArray name(programName);
  static char* arguments[] = {name.data(), nullptr};
  ProgramName() = QFileInfo(QString::fromLocal8Bit(name)).fileName().toStdString();
  KeepFromStartingABus();
  QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
  auto application = std::make_unique<QApplication>(count, arguments);
  qInstallMessageHandler(previous);
  for (const QString& message : HeldMessages()) std::fprintf(stderr, "%s\n", qPrintable(message));
  HeldMessages().clear();
  return application;
}

}  // namespace platform::qt
