/*
 * Finds the application's X server connection and resolves atom names in two passes, so AskAtoms
 * must run before ReadAtoms, on the same connection.
 */
#include "qt/x11_connection.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform::qt {

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

std::vector<xcb_intern_atom_cookie_t> AskAtoms(xcb_connection_t* connection, std::span<const char* const> names) {
  std::vector<xcb_intern_atom_cookie_t> asked;
  asked.reserve(names.size());
  // The 0 lets the server create an atom that does not exist yet.
  for (const char* name : names)
    asked.push_back(xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name));
  return asked;
}

std::vector<xcb_atom_t> ReadAtoms(xcb_connection_t* connection, std::span<const xcb_intern_atom_cookie_t> asked) {
  std::vector<xcb_atom_t> atoms;
  atoms.reserve(asked.size());
  for (const xcb_intern_atom_cookie_t cookie : asked) {
    // A null reply means the request failed; XCB_ATOM_NONE then keeps the answers aligned with the
    // names. The caller owns the reply, and free accepts null.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    atoms.push_back(reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE});
    std::free(reply);
  }
  return atoms;
}

}  // namespace platform::qt
