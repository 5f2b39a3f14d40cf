#include "platform/x11_window_hints.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The WM_HINTS property: flags, input, initial state, icon pixmap, icon window, icon x and y,
// icon mask, window group; the initial state counts when the flags hold the state bit.
constexpr int kHintsLength = 9;
constexpr std::uint32_t kStateHint = 1u << 1;
constexpr std::uint32_t kNormalState = 1;
constexpr std::uint32_t kIconicState = 3;

}  // namespace

void clearIconicStartState(QWindow* window)
{
    // Other platforms (the headless one too) may offer an X11 connection of their own, but their
    // windows are no X11 windows.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb") || !window || !window->handle())
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    const auto id = xcb_window_t(window->winId());
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, kHintsLength);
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
