#include "qt/frame_extents.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "qt/x11_connection.h"

namespace platform::qt {
namespace {

// A window manager answers the request at once; one that has not in this
// time gives no frame to place by.
constexpr auto kAnswerTime = std::chrono::milliseconds(200);
constexpr auto kPollStep = std::chrono::microseconds(200);

// Whether the root window's _NET_SUPPORTED names the atom.
bool Supported(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t atom) {
  xcb_atom_t supported = InternAtom(connection, "_NET_SUPPORTED");
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
  bool found = false;
  if (reply && reply->format == 32) {
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const int count = xcb_get_property_value_length(reply) / 4;
    for (int i = 0; i < count && !found; ++i) found = atoms[i] == atom;
  }
  std::free(reply);
  return found;
}

bool ReadExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents, QMargins& margins) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
  const bool found = reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16;
  if (found) {
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    margins = QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]), static_cast<int>(values[1]),
                       static_cast<int>(values[3]));
  }
  std::free(reply);
  return found;
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
  xcb_window_t root = tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
  std::free(tree);
  return root;
}

}  // namespace

QMargins DesktopFrameExtents(QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (!connection || !window.isWindow()) return {};
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t extents = InternAtom(connection, "_NET_FRAME_EXTENTS");
  QMargins margins;
  if (extents == XCB_ATOM_NONE || ReadExtents(connection, id, extents, margins)) return margins;
  const xcb_atom_t request = InternAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_window_t root = RootOf(connection, id);
  if (request == XCB_ATOM_NONE || root == XCB_WINDOW_NONE || !Supported(connection, root, request)) return {};
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = request;
  xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
  const auto end = std::chrono::steady_clock::now() + kAnswerTime;
  while (!ReadExtents(connection, id, extents, margins)) {
    if (std::chrono::steady_clock::now() >= end) return {};
    std::this_thread::sleep_for(kPollStep);
  }
  return margins;
}

}  // namespace platform::qt
