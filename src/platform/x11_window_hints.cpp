#include "platform/x11_window_hints.h"

#include "platform/x11/x11_atom.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// The WM_HINTS property: flags, input, initial state, icon pixmap, icon window, icon x and y,
// icon mask, window group; the initial state counts when the flags hold the state bit.
constexpr int kHintsLength = 9;
constexpr std::uint32_t kStateHint = 1u << 1;
constexpr std::uint32_t kNormalState = 1;
constexpr std::uint32_t kIconicState = 3;

// WM_STATE, which the window manager puts on each window it manages and takes away (or sets to
// withdrawn) when it has given the window up.
constexpr std::uint32_t kWithdrawnState = 0;
// How long a show or hide waits for the window manager, in steps of two milliseconds.
constexpr int kManagerWaitSteps = 100;

// The X11 connection of a window that is an X11 window with a native handle; null otherwise.
// Other platforms (the headless one too) may offer an X11 connection of their own, but their
// windows are no X11 windows.
xcb_connection_t* x11Connection(const QWindow* window)
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb") || !window || !window->handle())
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The window manager still holds the window: its WM_STATE is there and not withdrawn.
bool heldByManager(xcb_connection_t* connection, xcb_window_t id, xcb_atom_t wmState)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, wmState, wmState, 0, 1), nullptr);
    if (!reply)
        return false;
    std::uint32_t state = kWithdrawnState;
    if (reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        std::memcpy(&state, xcb_get_property_value(reply), sizeof state);
    std::free(reply);
    return state != kWithdrawnState;
}

bool unmapped(xcb_connection_t* connection, xcb_window_t id)
{
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, id), nullptr);
    if (!reply)
        return false;
    const bool result = reply->map_state == XCB_MAP_STATE_UNMAPPED;
    std::free(reply);
    return result;
}

}  // namespace

void awaitWindowManager(QWindow* window, bool showing)
{
    xcb_connection_t* connection = x11Connection(window);
    if (!connection)
        return;
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t wmState = x11Atom(connection, "WM_STATE");
    if (wmState == XCB_ATOM_NONE)
        return;
    // Showing a hidden window: the manager must have given up the window it was asked to let go.
    // Hiding a shown one: the manager must have taken it on (a window without a manager is
    // mapped at once; a minimised one is held by the manager and counts as taken on).
    const auto pending = [&] {
        if (showing)
            return heldByManager(connection, id, wmState);
        return unmapped(connection, id) && !heldByManager(connection, id, wmState);
    };
    for (int step = 0; step < kManagerWaitSteps && pending(); ++step)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

void clearIconicStartState(QWindow* window)
{
    xcb_connection_t* connection = x11Connection(window);
    if (!connection)
        return;
    const auto id = xcb_window_t(window->winId());
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS,
                                                              0, kHintsLength);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return;
    std::array<std::uint32_t, kHintsLength> hints{};
    const int length = xcb_get_property_value_length(reply);
    if (reply->format == 32 && length >= 3 * 4) {
        std::memcpy(hints.data(), xcb_get_property_value(reply), std::min<std::size_t>(length, sizeof hints));
        if ((hints[0] & kStateHint) && hints[2] == kIconicState) {
            hints[2] = kNormalState;
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                                kHintsLength, hints.data());
            xcb_flush(connection);
        }
    }
    std::free(reply);
}
