#include "qt/qt_start.h"

#include <QByteArray>
#include <QFileInfo>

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

std::unique_ptr<QApplication> StartQt(const char* programName) {
  // QApplication keeps references to the argument count and vector.
  static int count = 1;
  static QByteArray name(programName);
  static char* arguments[] = {name.data(), nullptr};
  ProgramName() = QFileInfo(QString::fromLocal8Bit(name)).fileName().toStdString();
  QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
  auto application = std::make_unique<QApplication>(count, arguments);
  qInstallMessageHandler(previous);
  for (const QString& message : HeldMessages()) std::fprintf(stderr, "%s\n", qPrintable(message));
  HeldMessages().clear();
  return application;
}

}  // namespace platform::qt
