// The application's connection to an X server, and the atoms asked of it,
// for the few properties Qt does not write itself.
#pragma once

#include <xcb/xcb.h>

#include <span>
#include <vector>

namespace platform::qt {

// nullptr off X11: the offscreen platform answers for X11 too, without a
// connection, and Wayland has none.
xcb_connection_t* X11Connection();

// The atoms of the names asked of the server, every question sent before
// any answer is read: one round trip for all, which can run while other
// work is done between the two.
std::vector<xcb_intern_atom_cookie_t> AskAtoms(xcb_connection_t* connection, std::span<const char* const> names);

// The answers, as many as were asked; XCB_ATOM_NONE for each the server
// gives none.
std::vector<xcb_atom_t> ReadAtoms(xcb_connection_t* connection, std::span<const xcb_intern_atom_cookie_t> asked);

}  // namespace platform::qt
