/*
 * Drives a private X server for the tests through an XCB connection opened on its display name,
 * and a child openbox process started by startWindowManager. Every query is a request followed at
 * once by its reply, and the reply is owned by a smart pointer that frees it. shownWindows walks
 * the window tree from the root for mapped, titled windows with screen positions, and shownWindow,
 * close and click act on what it returns. type turns key symbols into key codes through the
 * server's keyboard map and injects them with the XTEST extension.
 */
#include "x_desktop.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>

namespace {

// XCB replies are allocated with malloc and the caller must free them, so each one is held here
// and freed when it goes out of scope, including on early returns.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> owned(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

}  // namespace

XDesktop::XDesktop(const QByteArray& display) : display_(display)
{
    connection_ = xcb_connect(display.constData(), nullptr);
    // xcb_connect hands back a connection object even when it fails, so the error flag is checked;
    // on failure root_ stays 0, which makes startWindowManager return false and shownWindows
    // return an empty list.
    if (!xcb_connection_has_error(connection_))
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

XDesktop::~XDesktop()
{
    // The connection is closed first; openbox is then asked to terminate, killed if it has not
    // exited after 5 s, and waited for once more.
    xcb_disconnect(connection_);
    if (windowManager_.state() != QProcess::NotRunning) {
        windowManager_.terminate();
        if (!windowManager_.waitForFinished(5000))
            windowManager_.kill();
        windowManager_.waitForFinished(5000);
    }
}

quint32 XDesktop::atom(const char* name) const
{
    // With only_if_exists set to 0, the server creates the atom if it does not exist yet; a failed
    // reply gives XCB_ATOM_NONE.
    const auto reply = owned(
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, uint16_t(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : quint32(XCB_ATOM_NONE);
}

bool XDesktop::startWindowManager(const QString& home)
{
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty() || !root_)
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display_));
    environment.insert(QStringLiteral("HOME"), home);
    windowManager_.setProcessEnvironment(environment);
    // openbox's output is discarded so it does not mix into the test log.
    windowManager_.setStandardOutputFile(QProcess::nullDevice());
    windowManager_.setStandardErrorFile(QProcess::nullDevice());
    windowManager_.start(openbox, {QStringLiteral("--sm-disable")});
    // A window manager names itself on the root window as it takes the screen, and maps the
    // windows asked for once it manages them; openbox drops a request that comes in its first
    // moments, and the window waits unmapped for good. It is ready when it has mapped one of the
    // test's, asked again while it has not.
    const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
    const xcb_window_t probe = xcb_generate_id(connection_);
    // An unmapped 10x10 probe window on the root, used below to see when openbox has started
    // handling map requests.
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    bool named = false;
    bool ready = false;
    int asked = 0;
    const QDeadlineTimer deadline(10000);
    // The loop polls every 20 ms and stops when the probe is viewable, after 10 s, or when openbox
    // has exited; each of the last two leaves ready false.
    while (!ready && !deadline.hasExpired() && windowManager_.state() != QProcess::NotRunning) {
        if (!named) {
            const auto reply = owned(xcb_get_property_reply(
                connection_, xcb_get_property(connection_, 0, root_, check, XCB_ATOM_WINDOW, 0, 1), nullptr));
            named = reply && xcb_get_property_value_length(reply.get()) > 0;
        } else {
            // The map request is sent again on every tenth pass, about every 200 ms, so a request
            // openbox dropped while starting is repeated.
            if (asked++ % 10 == 0)
                xcb_map_window(connection_, probe);
            const auto attributes = owned(
                xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, probe), nullptr));
            ready = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        }
        if (!ready)
            QThread::msleep(20);
    }
    // The probe is destroyed whether or not it was ever mapped.
    xcb_destroy_window(connection_, probe);
    xcb_flush(connection_);
    return ready;
}

QString XDesktop::title(quint32 window) const
{
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    const xcb_atom_t netName = atom("_NET_WM_NAME");
    // _NET_WM_NAME is read as UTF8_STRING first, then WM_NAME as STRING decoded as Latin-1. When
    // the stored type differs from the one asked for, the server returns no value, so the next
    // pair is tried. The length is given in 32-bit units, so at most 4096 bytes are read.
    for (const auto& [property, type] :
         {std::pair{netName, utf8}, std::pair{xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_STRING)}}) {
        const auto reply = owned(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, property, type, 0, 1024), nullptr));
        if (reply && xcb_get_property_value_length(reply.get()) > 0) {
            const QByteArray bytes(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                   xcb_get_property_value_length(reply.get()));
            return type == utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
        }
    }
    return {};
}

void XDesktop::collect(quint32 window, QList<ShownWindow>& into) const
{
    // Depth first: each child is listed before its own descendants.
    const auto tree = owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
    if (!tree)
        return;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const xcb_window_t child = children[i];
        const auto attributes = owned(
            xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, child), nullptr));
        // An unmapped window is skipped together with everything under it.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        const QString name = title(child);
        const auto geometry = owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, child), nullptr));
        const auto place = owned(xcb_translate_coordinates_reply(
            connection_, xcb_translate_coordinates(connection_, child, root_, 0, 0), nullptr));
        // Untitled windows are left out of the list, but their children are still searched. The
        // position comes from translating the window's origin to root coordinates, so it is a
        // screen position even when the window sits inside a frame.
        if (!name.isEmpty() && geometry && place)
            into.append({child, name, QRect(place->dst_x, place->dst_y, geometry->width, geometry->height)});
        // The window manager's frames hold the programs' windows.
        collect(child, into);
    }
}

QList<ShownWindow> XDesktop::shownWindows() const
{
    QList<ShownWindow> windows;
    if (root_)
        collect(root_, windows);
    return windows;
}

std::optional<ShownWindow> XDesktop::shownWindow(const QString& title) const
{
    for (const ShownWindow& window : shownWindows()) {
        if (window.title == title)
            return window;
    }
    return std::nullopt;
}

void XDesktop::close(const ShownWindow& window) const
{
    // A WM_PROTOCOLS client message carrying WM_DELETE_WINDOW, sent to the window itself so the
    // program can close in its own way.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window.id;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection_, 0, window.id, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(connection_);
}

void XDesktop::click(const ShownWindow& window, QPoint at) const
{
    const QPoint onScreen = window.geometry.topLeft() + at;
    // The press carries an empty button state; the release carries Button1, because the state
    // field describes the buttons held before the event.
    for (const auto& [type, held] :
         {std::pair{XCB_BUTTON_PRESS, 0}, std::pair{XCB_BUTTON_RELEASE, int(XCB_BUTTON_MASK_1)}}) {
        xcb_button_press_event_t event{};
        event.response_type = type;
        event.detail = 1;
        event.time = XCB_CURRENT_TIME;
        event.root = root_;
        event.event = window.id;
        event.root_x = int16_t(onScreen.x());
        event.root_y = int16_t(onScreen.y());
        event.event_x = int16_t(at.x());
        event.event_y = int16_t(at.y());
        event.state = uint16_t(held);
        event.same_screen = 1;
        xcb_send_event(connection_, 0, window.id, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    }
    xcb_flush(connection_);
}

quint32 XDesktop::focus() const
{
    const auto reply = owned(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    return reply ? reply->focus : quint32(XCB_NONE);
}

quint8 XDesktop::keyCode(quint32 keySymbol) const
{
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    // Every key code the server has is requested in one reply. For example, min 8 and max 255 give
    // 248 codes, with keysyms_per_keycode symbols for each.
    const uint8_t count = uint8_t(setup->max_keycode - setup->min_keycode + 1);
    const auto map = owned(xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr));
    if (!map)
        return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
    const int perCode = map->keysyms_per_keycode;
    for (int code = 0; code < count; ++code) {
        // The symbol the key gives without a modifier.
        if (perCode > 0 && symbols[code * perCode] == keySymbol)
            return quint8(setup->min_keycode + code);
    }
    return 0;
}

bool XDesktop::type(const QList<quint32>& keySymbols) const
{
    QList<quint8> codes;
    // All symbols are resolved before any key is sent, so nothing is typed if any symbol has no
    // key.
    for (quint32 symbol : keySymbols) {
        const quint8 code = keyCode(symbol);
        if (!code)
            return false;
        codes << code;
    }
    for (quint8 code : codes) {
        for (uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
            // Each checked XTEST request waits for the server to answer, and sending stops at the
            // first error.
            const auto error = owned(xcb_request_check(
                connection_,
                xcb_test_fake_input_checked(connection_, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0)));
            if (error)
                return false;
        }
    }
    return true;
}
