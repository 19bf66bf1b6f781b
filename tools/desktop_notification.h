// Notifications on the desktop through its notification service
// (org.freedesktop.Notifications on the session bus), shown by the
// desktop's own notify-send (libnotify-bin), started without a shell.
// The session bus is found as libdbus and GLib find it, but a missing one
// is never started: the address goes to notify-send, so that nothing
// launches a bus of its own that writes into the home folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kavo::cli {

struct Notification {
  std::string summary;  // plain text
  std::string body;     // markup: text from files goes through MarkupEscaped
};

// Who shows them: the application's name, its icon's name in the icon
// theme, and its desktop entry without ".desktop".
struct NotificationSource {
  const char* appName;
  const char* icon;
  const char* desktopEntry;
};

// text with &, < and > written as entities, so that a service that reads
// the body as markup shows the text as it is.
std::string MarkupEscaped(std::string_view text);

// DBUS_SESSION_BUS_ADDRESS, or else the socket "bus" in XDG_RUNTIME_DIR;
// empty when there is neither.
std::string SessionBusAddress();

// Shows the notifications one after the other on the bus, stopping at the
// first that is not shown: empty when all were, else one line that says
// why not (no notification service, no notify-send, its own message).
std::string ShowNotifications(const std::vector<Notification>& notifications, const NotificationSource& source,
                              const std::string& busAddress);

}  // namespace kavo::cli
