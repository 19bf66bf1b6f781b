#include "qt/no_settings.h"

#include <QSettings>

namespace platform::qt {
namespace {

// Below a character device no folder can be made: QSettings finds the
// folder missing, fails to create it, and gives up with an access error.
constexpr char kNowhere[] = "/dev/null/kavo";

}  // namespace

void KeepNoSettings() {
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
      QSettings::setPath(format, scope, QString::fromLatin1(kNowhere));
}

}  // namespace platform::qt
