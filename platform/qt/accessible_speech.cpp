#include "qt/accessible_speech.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace platform::qt {
namespace {

// The name of Qt's connection to the accessibility bus, and the paths and
// interfaces under which its bridge shows the objects.
constexpr char kBridgeConnection[] = "a11y";
constexpr char kObjectPathPrefix[] = "/org/a11y/atspi/accessible/";
constexpr char kRootPath[] = "/org/a11y/atspi/accessible/root";
constexpr char kCachePath[] = "/org/a11y/atspi/cache";
constexpr char kObjectEvents[] = "org.a11y.atspi.Event.Object";
constexpr char kAccessible[] = "org.a11y.atspi.Accessible";
constexpr char kCache[] = "org.a11y.atspi.Cache";
// ATSPI_ROLE_MENU in AT-SPI's role numbers.
constexpr uint kMenuRole = 33;

QString PathOf(QAccessibleInterface* object) {
  if (object->role() == QAccessible::Application) return QString::fromLatin1(kRootPath);
  return QString::fromLatin1(kObjectPathPrefix) + QString::number(QAccessible::uniqueId(object));
}

// Qt's connection, or none while nobody listens.
std::optional<QDBusConnection> ListeningBus(QAccessibleInterface* object) {
  if (!object || !object->isValid() || !QAccessible::isActive()) return std::nullopt;
  QDBusConnection bus(QString::fromLatin1(kBridgeConnection));
  if (!bus.isConnected()) return std::nullopt;
  return bus;
}

// An object reference as AT-SPI sends it: the bus name and the path.
void AppendReference(QDBusArgument& out, const QString& service, const QString& path) {
  out.beginStructure();
  out << service << QDBusObjectPath(path);
  out.endStructure();
}

// The bridge's own answer for the object. The call stays in this process:
// Qt hands a call to its own connection straight to the bridge.
QVariant AskBridge(QDBusConnection& bus, const QString& path, const char* member) {
  const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(
      bus.baseService(), path, QString::fromLatin1(kAccessible), QString::fromLatin1(member)));
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) return {};
  return reply.arguments().constFirst();
}

}  // namespace

void AnnounceTextChange(QAccessibleInterface* object, SpokenText which, const QString& text) {
  std::optional<QDBusConnection> bus = ListeningBus(object);
  if (!bus) return;
  QDBusMessage signal =
      QDBusMessage::createSignal(PathOf(object), QString::fromLatin1(kObjectEvents), QStringLiteral("PropertyChange"));
  const QString property =
      which == SpokenText::kName ? QStringLiteral("accessible-name") : QStringLiteral("accessible-description");
  // The event's kind, two numbers it leaves unused, the new text, and no
  // properties of the source sent along.
  signal << property << 0 << 0 << QVariant::fromValue(QDBusVariant(text)) << QVariantMap();
  bus->send(signal);
}

void AnnounceSubmenu(QAccessibleInterface* item) {
  std::optional<QDBusConnection> bus = ListeningBus(item);
  if (!bus || !item->parent()) return;
  const QString path = PathOf(item);
  const QVariant states = AskBridge(*bus, path, "GetState");
  const QVariant interfaces = AskBridge(*bus, path, "GetInterfaces");
  if (!states.isValid() || !interfaces.isValid()) return;
  const QString self = bus->baseService();
  // One entry of AT-SPI's cache: the object, its application and parent,
  // its place and number of children (unknown: -1 leaves what the reader
  // has), its interfaces, name, role, description and states.
  QDBusArgument entry;
  entry.beginStructure();
  AppendReference(entry, self, path);
  AppendReference(entry, self, QString::fromLatin1(kRootPath));
  AppendReference(entry, self, PathOf(item->parent()));
  entry << -1 << -1 << qdbus_cast<QStringList>(interfaces) << item->text(QAccessible::Name) << kMenuRole
        << item->text(QAccessible::Description);
  entry.beginArray(QMetaType::fromType<uint>());
  for (uint word : qdbus_cast<QList<uint>>(states)) entry << word;
  entry.endArray();
  entry.endStructure();
  QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(kCachePath), QString::fromLatin1(kCache),
                                                   QStringLiteral("AddAccessible"));
  signal << QVariant::fromValue(entry);
  bus->send(signal);
}

}  // namespace platform::qt
