/*
 * Asks an X11 window manager for the frame of a window and collects the answer later. Send leaves
 * one of three states: margins already read, a request pending with a deadline, or empty margins
 * where nobody can answer. Answer polls the window's property only while a request is pending and
 * keeps the result in margins_, so later calls return at once. Questions are sent in batches
 * before their replies are read, which lets them share round trips.
 */
#include "qt/frame_extents.h"

#include <cstdlib>
#include <thread>
#include <vector>

#include "qt/x11_connection.h"

namespace platform::qt {
namespace {

// A window manager answers the request at once; one that has not in this
// time gives no frame to place by.
constexpr auto kAnswerTime = std::chrono::milliseconds(200);
// At this step the 200 ms of kAnswerTime allow at most about 1000 polls.
constexpr auto kPollStep = std::chrono::microseconds(200);

// Only sends the question. The length counts 32-bit units, so 4 covers the four extents; the 0
// after the connection leaves the property in place.
xcb_get_property_cookie_t AskExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents) {
  return xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4);
}

// Leaves margins untouched unless the property holds exactly four 32-bit values (16 bytes). They
// come as left, right, top, bottom, but QMargins takes left, top, right, bottom: 4, 5, 30, 6
// becomes QMargins(4, 30, 5, 6).
bool ReadExtents(xcb_connection_t* connection, xcb_get_property_cookie_t cookie, QMargins& margins) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  const bool found = reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16;
  if (found) {
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    margins = QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]), static_cast<int>(values[1]),
                       static_cast<int>(values[3]));
  }
  std::free(reply);
  return found;
}

// Whether the root window's _NET_SUPPORTED names the atom.
bool Supported(xcb_connection_t* connection, xcb_get_property_cookie_t cookie, xcb_atom_t atom) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  bool found = false;
  if (reply && reply->format == 32) {
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    // The length is in bytes and an atom takes four: 40 bytes are 10 atoms.
    const int count = xcb_get_property_value_length(reply) / 4;
    for (int i = 0; i < count && !found; ++i) found = atoms[i] == atom;
  }
  std::free(reply);
  return found;
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_query_tree_cookie_t cookie) {
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, cookie, nullptr);
  xcb_window_t root = tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
  std::free(tree);
  return root;
}

}  // namespace

void FrameExtentsRequest::Send(QWidget& window) {
  // Cleared first, so that an early return below cannot leave an earlier window's answer behind.
  pending_ = false;
  margins_ = {};
  xcb_connection_t* connection = X11Connection();
  if (!connection || !window.isWindow()) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  // The questions go out together: each is a round trip to the X server.
  static constexpr const char* kNames[] = {"_NET_FRAME_EXTENTS", "_NET_REQUEST_FRAME_EXTENTS", "_NET_SUPPORTED"};
  const std::vector<xcb_intern_atom_cookie_t> atomsAsked = AskAtoms(connection, kNames);
  const xcb_query_tree_cookie_t treeAsked = xcb_query_tree(connection, id);
  const std::vector<xcb_atom_t> atoms = ReadAtoms(connection, atomsAsked);
  const xcb_atom_t extents = atoms[0], request = atoms[1], supported = atoms[2];
  // Read before the check on extents, so that the reply is collected even when the function stops
  // there.
  const xcb_window_t root = RootOf(connection, treeAsked);
  if (extents == XCB_ATOM_NONE) return;
  const xcb_get_property_cookie_t known = AskExtents(connection, id, extents);
  const bool canAsk = request != XCB_ATOM_NONE && supported != XCB_ATOM_NONE && root != XCB_WINDOW_NONE;
  xcb_get_property_cookie_t names{};
  if (canAsk) names = xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096);
  const bool alreadyKnown = ReadExtents(connection, known, margins_);
  // Evaluated even if the extents are already known, because the reply to names has to be
  // collected once it was asked for.
  const bool answers = canAsk && Supported(connection, names, request);
  if (alreadyKnown || !answers) return;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = request;
  // Window managers listen for such requests on the root window under these two masks; the window
  // meant is named inside the message.
  xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  // Without the flush the request could sit in the output buffer until Answer is called, and the
  // time in between would be lost.
  xcb_flush(connection);
  window_ = id;
  extents_ = extents;
  end_ = std::chrono::steady_clock::now() + kAnswerTime;
  pending_ = true;
}

QMargins FrameExtentsRequest::Answer() {
  if (!pending_) return margins_;
  pending_ = false;
  xcb_connection_t* connection = X11Connection();
  if (!connection) return margins_;
  // Read at least once: the window may have waited longer than the answer
  // takes, behind a message box, say.
  while (!ReadExtents(connection, AskExtents(connection, window_, extents_), margins_)) {
    // The clock is checked only after a failed read, so a late call still reads once. Giving up
    // stores empty margins, and later calls do not wait again.
    if (std::chrono::steady_clock::now() >= end_) return margins_ = {};
    std::this_thread::sleep_for(kPollStep);
  }
  return margins_;
}

}  // namespace platform::qt
