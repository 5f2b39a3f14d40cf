#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

// The X atom of a name, asked of the server; XCB_ATOM_NONE when it does not answer.
inline xcb_atom_t x11Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}
