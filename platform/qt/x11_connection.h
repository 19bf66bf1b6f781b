// The application's connection to an X server, and the atoms asked of it,
// for the few properties Qt does not write itself.
#pragma once

#include <xcb/xcb.h>

namespace platform::qt {

// nullptr off X11: the offscreen platform answers for X11 too, without a
// connection, and Wayland has none.
xcb_connection_t* X11Connection();

// The atom of the name, asked of the server (one round trip);
// XCB_ATOM_NONE when it gives none.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name);

}  // namespace platform::qt
