#include "qt/accessible_speech.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

namespace platform::qt {
namespace {

// The name of Qt's connection to the accessibility bus, and the paths and
// interface under which its bridge shows the objects.
constexpr char kBridgeConnection[] = "a11y";
constexpr char kObjectPathPrefix[] = "/org/a11y/atspi/accessible/";
constexpr char kRootPath[] = "/org/a11y/atspi/accessible/root";
constexpr char kObjectEvents[] = "org.a11y.atspi.Event.Object";

QString PathOf(QAccessibleInterface* object) {
  if (object->role() == QAccessible::Application) return QString::fromLatin1(kRootPath);
  return QString::fromLatin1(kObjectPathPrefix) + QString::number(QAccessible::uniqueId(object));
}

}  // namespace

void AnnounceTextChange(QAccessibleInterface* object, SpokenText which, const QString& text) {
  if (!object || !object->isValid() || !QAccessible::isActive()) return;
  QDBusConnection bus(QString::fromLatin1(kBridgeConnection));
  if (!bus.isConnected()) return;
  QDBusMessage signal =
      QDBusMessage::createSignal(PathOf(object), QString::fromLatin1(kObjectEvents), QStringLiteral("PropertyChange"));
  const QString property =
      which == SpokenText::kName ? QStringLiteral("accessible-name") : QStringLiteral("accessible-description");
  // The event's kind, two numbers it leaves unused, the new text, and no
  // properties of the source sent along.
  signal << property << 0 << 0 << QVariant::fromValue(QDBusVariant(text)) << QVariantMap();
  bus.send(signal);
}

}  // namespace platform::qt
