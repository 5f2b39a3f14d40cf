#include "platform/x11_picture_window.h"

#include "platform/x11_atom.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <poll.h>
#include <sys/uio.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

namespace {

constexpr int kExposeWaitMs = 1000;

xcb_screen_t* screenOf(xcb_connection_t* connection, int number)
{
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; it.rem && i < number; ++i)
        xcb_screen_next(&it);
    return it.rem ? it.data : nullptr;
}

// The picture's pixels go to the server as they are: 32 bits each, blue first, on a screen of
// 24-bit true colour whose pixmaps keep 32 bits a pixel, least significant byte first.
bool takesPicturePixels(xcb_connection_t* connection, const xcb_screen_t* screen)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (screen->root_depth != 24 || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    bool thirtyTwoBits = false;
    for (xcb_format_iterator_t f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == 24)
            thirtyTwoBits = f.data->bits_per_pixel == 32;
    }
    for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id == screen->root_visual)
                return thirtyTwoBits && v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xff0000
                       && v.data->green_mask == 0xff00 && v.data->blue_mask == 0xff;
        }
    }
    return false;
}

// Waits for the server to expose the window (a window manager maps it first); false when it
// does not within the wait.
bool awaitExpose(xcb_connection_t* connection)
{
    QElapsedTimer waited;
    waited.start();
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (waited.elapsed() < kExposeWaitMs) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool exposed = (event->response_type & 0x7f) == XCB_EXPOSE;
            std::free(event);
            if (exposed)
                return true;
        }
        if (xcb_connection_has_error(connection))
            return false;
        fd.revents = 0;
        ::poll(&fd, 1, int(kExposeWaitMs - waited.elapsed()) + 1);
    }
    return false;
}

// The toolkit's own X connection; null when the toolkit is no X client.
xcb_connection_t* toolkitConnection()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Hands the keys pressed in picture windows to a window of the toolkit, in the order pressed. The
// toolkit's connection asks for the keys of a picture window too (the server gives each client
// the events it asked for), so they arrive among the toolkit's other input; this filter sees each
// event before the toolkit does. Until a receiving window is named, keys wait here; once it is,
// the waiting ones go to it through the server, and every key that comes before they are back
// goes the same way behind them, so that none overtakes another. A key that comes with nothing
// waiting becomes a key of the receiving window at once. The toolkit reads each with its own
// keyboard state and layout, as any key pressed in that window.
class KeyPassing : public QAbstractNativeEventFilter {
public:
    static KeyPassing& instance()
    {
        static KeyPassing passing;
        return passing;
    }

    // Passes the window's keys from now on.
    // Passes the window's keys from now on, behind the keys pressed in it before (`early`).
    void add(xcb_window_t window, const std::vector<xcb_key_press_event_t>& early = {})
    {
        xcb_connection_t* toolkit = toolkitConnection();
        if (!toolkit)
            return;
        // The window's end tells when its last key has come.
        const uint32_t mask = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        // Checked: a window of another X server is unknown to the toolkit's.
        xcb_generic_error_t* error = xcb_request_check(
            toolkit, xcb_change_window_attributes_checked(toolkit, window, XCB_CW_EVENT_MASK, &mask));
        if (error) {
            std::free(error);
            return;
        }
        windows_.insert(window);
        listen(true);
        if (early.empty())
            return;
        waiting_.insert(waiting_.begin(), early.begin(), early.end());
        sendWaiting();
    }

    void passTo(QWindow* receiver)
    {
        if (!listening_)
            return;
        receiver_ = receiver;
        sendWaiting();
        listenWhileNeeded();
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE:
            // Presses and releases have the same layout.
            return take(*reinterpret_cast<xcb_key_press_event_t*>(event), (event->response_type & 0x80) != 0);
        case XCB_DESTROY_NOTIFY: {
            const bool passed = windows_.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window) > 0;
            listenWhileNeeded();
            return passed;
        }
        default:
            return false;
        }
    }

private:
    // Marks the keys this filter sends, in a byte the server hands on as it is.
    static constexpr uint8_t kPassedMark = 0x4d;

    // True when the key is this filter's to hand on, false when the toolkit takes it as it is.
    bool take(xcb_key_press_event_t& key, bool sent)
    {
        const xcb_window_t receiver = receiverId();
        if (sent && key.pad0 == kPassedMark && key.event == receiver && underway_ > 0) {
            --underway_;
            listenWhileNeeded();
            return false;
        }
        const bool behind = !waiting_.empty() || underway_ > 0;
        if (!windows_.contains(key.event) && !(behind && !sent && key.event == receiver))
            return false;
        if (!behind && receiver != XCB_NONE) {
            key.event = receiver;
            key.child = XCB_NONE;
            return false;
        }
        waiting_.push_back(key);
        sendWaiting();
        return true;
    }

    xcb_window_t receiverId() const
    {
        return receiver_ && receiver_->handle() ? xcb_window_t(receiver_->winId()) : xcb_window_t(XCB_NONE);
    }

    void sendWaiting()
    {
        const xcb_window_t receiver = receiverId();
        xcb_connection_t* toolkit = toolkitConnection();
        if (receiver == XCB_NONE || !toolkit || waiting_.empty())
            return;
        for (xcb_key_press_event_t key : waiting_) {
            key.event = receiver;
            key.child = XCB_NONE;
            key.pad0 = kPassedMark;
            // With no event mask the server gives the event to the window's own client.
            xcb_send_event(toolkit, 0, receiver, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&key));
            ++underway_;
        }
        waiting_.clear();
        xcb_flush(toolkit);
    }

    // Listens while a picture window's keys may come or keys of one are waiting or underway.
    void listenWhileNeeded() { listen(!windows_.empty() || !waiting_.empty() || underway_ > 0); }

    void listen(bool on)
    {
        if (on == listening_)
            return;
        listening_ = on;
        if (on)
            qGuiApp->installNativeEventFilter(this);
        else
            qGuiApp->removeNativeEventFilter(this);
    }

    std::set<xcb_window_t> windows_;
    QPointer<QWindow> receiver_;
    std::vector<xcb_key_press_event_t> waiting_;
    int underway_ = 0;
    bool listening_ = false;
};

}  // namespace

X11PictureWindow::X11PictureWindow(xcb_connection_t* connection, unsigned window, QSize size)
    : connection_(connection), window_(window), size_(size)
{
}

X11PictureWindow::~X11PictureWindow()
{
    xcb_destroy_window(connection_, window_);
    xcb_flush(connection_);
    xcb_disconnect(connection_);
}

void X11PictureWindow::passKeysTo(QWindow* receiver)
{
    KeyPassing::instance().passTo(receiver);
}

namespace {

// The RandR extension, asked for by name: its requests are made here from the protocol, as the
// server's own library is not among the program's.
xcb_extension_t randrExtension = {"RANDR", 0};

// The primary monitor from RandR 1.5's GetMonitors; null when the server does not answer it.
QRect primaryMonitorOf(xcb_connection_t* connection, const xcb_screen_t* screen)
{
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &randrExtension);
    if (!randr || !randr->present)
        return {};
    struct {
        uint8_t majorOpcode;
        uint8_t minorOpcode;
        uint16_t length;
        xcb_window_t window;
        uint8_t getActive;
        uint8_t pad[3];
    } request{};
    request.window = screen->root;
    request.getActive = 1;
    constexpr uint8_t kGetMonitors = 42;
    const xcb_protocol_request_t protocol = {2, &randrExtension, kGetMonitors, 0};
    iovec parts[4];
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof request;
    parts[3].iov_base = nullptr;
    parts[3].iov_len = 0;
    const unsigned sequence = xcb_send_request(connection, XCB_REQUEST_CHECKED, parts + 2, &protocol);
    xcb_generic_error_t* error = nullptr;
    auto* reply = static_cast<uint8_t*>(xcb_wait_for_reply(connection, sequence, &error));
    std::free(error);
    if (!reply)
        return {};
    // The reply: 32 bytes of head with the number of monitors at 12, then each monitor in 24
    // bytes (name, primary flag, automatic flag, number of outputs, x, y, width, height and the
    // sizes in millimetres) followed by its outputs.
    uint32_t words = 0;
    uint32_t monitors = 0;
    std::memcpy(&words, reply + 4, 4);
    std::memcpy(&monitors, reply + 12, 4);
    const size_t size = 32 + size_t(words) * 4;
    QRect primary;
    size_t at = 32;
    for (uint32_t i = 0; i < monitors && at + 24 <= size; ++i) {
        uint16_t outputs = 0;
        int16_t x = 0, y = 0;
        uint16_t width = 0, height = 0;
        std::memcpy(&outputs, reply + at + 6, 2);
        std::memcpy(&x, reply + at + 8, 2);
        std::memcpy(&y, reply + at + 10, 2);
        std::memcpy(&width, reply + at + 12, 2);
        std::memcpy(&height, reply + at + 14, 2);
        const QRect monitor(x, y, width, height);
        if (primary.isNull() || reply[at + 4] != 0)
            primary = monitor;
        if (reply[at + 4] != 0)
            break;
        at += 24 + size_t(outputs) * 4;
    }
    std::free(reply);
    return primary;
}

// The "Xft.dpi" of the server's resources; 0 when they give none.
int xftDpiOf(xcb_connection_t* connection, const xcb_screen_t* screen)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, screen->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 16), nullptr);
    if (!reply)
        return 0;
    const QByteArray resources(static_cast<const char*>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
    std::free(reply);
    for (const QByteArray& line : resources.split('\n')) {
        if (line.startsWith("Xft.dpi:"))
            return int(line.mid(8).trimmed().toDouble());
    }
    return 0;
}

}  // namespace

X11PictureWindow::ScreenFacts X11PictureWindow::screenFacts(const QByteArray& display)
{
    if (display.isEmpty())
        return {};
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display.constData(), &screenNumber);
    const xcb_screen_t* screen = xcb_connection_has_error(connection) ? nullptr : screenOf(connection, screenNumber);
    ScreenFacts facts;
    if (screen) {
        facts.size = QSize(screen->width_in_pixels, screen->height_in_pixels);
        facts.primary = primaryMonitorOf(connection, screen);
        facts.xftDpi = xftDpiOf(connection, screen);
    }
    xcb_disconnect(connection);
    return facts;
}

void X11PictureWindow::passKeys()
{
    // The window stops taking its keys itself; those it took wait for the toolkit's receiver,
    // ahead of the ones the toolkit takes from now on. A key pressed in the one round trip
    // between the two is the only one that could go astray.
    const uint32_t exposeOnly = XCB_EVENT_MASK_EXPOSURE;
    xcb_change_window_attributes(connection_, window_, XCB_CW_EVENT_MASK, &exposeOnly);
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    std::vector<xcb_key_press_event_t> early;
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(connection_)) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE)
            early.push_back(*reinterpret_cast<const xcb_key_press_event_t*>(event));
        std::free(event);
    }
    KeyPassing::instance().add(window_, early);
}

std::unique_ptr<X11PictureWindow> X11PictureWindow::show(const QByteArray& display, const QRect& area,
                                                         const QImage& picture, QPoint at, bool passKeys)
{
    if (picture.isNull())
        return nullptr;
    std::unique_ptr<X11PictureWindow> window = showBlack(display, area, passKeys);
    if (!window || !window->drawPicture(picture, at))
        return nullptr;
    return window;
}

std::unique_ptr<X11PictureWindow> X11PictureWindow::showBlack(const QByteArray& display, const QRect& area,
                                                              bool passKeys)
{
    if (display.isEmpty() || area.isEmpty())
        return nullptr;
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display.constData(), &screenNumber);
    xcb_screen_t* screen = xcb_connection_has_error(connection) ? nullptr : screenOf(connection, screenNumber);
    if (!screen || !takesPicturePixels(connection, screen)) {
        xcb_disconnect(connection);
        return nullptr;
    }

    const xcb_window_t id = xcb_generate_id(connection);
    // Shown before the toolkit is an X client, the window takes its keys itself until the toolkit
    // takes them over (passKeys).
    const bool keysWaitHere = passKeys && !toolkitConnection();
    const uint32_t values[] = {
        screen->black_pixel,
        XCB_EVENT_MASK_EXPOSURE | (keysWaitHere ? XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE : 0u)};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, id, screen->root, int16_t(area.x()), int16_t(area.y()),
                      uint16_t(area.width()), uint16_t(area.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    std::unique_ptr<X11PictureWindow> window(new X11PictureWindow(connection, id, area.size()));
    // A full-screen window without a frame, as the browser that replaces it.
    const xcb_atom_t fullScreen = x11Atom(connection, "_NET_WM_STATE_FULLSCREEN");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, x11Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        1, &fullScreen);
    static const char name[] = "Morphalux";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof name - 1,
                        name);
    if (passKeys && !keysWaitHere) {
        // The toolkit's connection can only ask for the keys of a window the server has made.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        KeyPassing::instance().add(id);
    }
    xcb_map_window(connection, id);
    xcb_flush(connection);
    return window;
}

bool X11PictureWindow::drawPicture(const QImage& picture, QPoint at)
{
    if (!exposed_ && !awaitExpose(connection_))
        return false;
    exposed_ = true;
    if (!picture.isNull())
        draw(picture, at);
    return true;
}

void X11PictureWindow::draw(const QImage& picture, QPoint at)
{
    const QRect placed(at, picture.size());
    const QRect shown = placed & QRect(QPoint(0, 0), size_);
    if (shown.isEmpty())
        return;
    QImage pixels = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                        ? picture
                        : picture.convertToFormat(QImage::Format_RGB32);
    if (shown != placed)
        pixels = pixels.copy(shown.translated(-at));

    const xcb_gcontext_t gc = xcb_generate_id(connection_);
    xcb_create_gc(connection_, gc, window_, 0, nullptr);
    // A request carries as many whole rows as the server takes at once.
    const qsizetype rowBytes = qsizetype(shown.width()) * 4;
    const qsizetype maxBytes = qsizetype(xcb_get_maximum_request_length(connection_)) * 4 - 64;
    const int rowsAtOnce = int(qMax<qsizetype>(1, maxBytes / rowBytes));
    for (int row = 0; row < shown.height(); row += rowsAtOnce) {
        const int rows = qMin(rowsAtOnce, shown.height() - row);
        // Rows are sent without the padding a stride may add.
        QByteArray packed;
        const uchar* data = pixels.constScanLine(row);
        if (pixels.bytesPerLine() != rowBytes) {
            packed.resize(rowBytes * rows);
            for (int r = 0; r < rows; ++r)
                std::memcpy(packed.data() + r * rowBytes, pixels.constScanLine(row + r), size_t(rowBytes));
            data = reinterpret_cast<const uchar*>(packed.constData());
        }
        xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc, uint16_t(shown.width()), uint16_t(rows),
                      int16_t(shown.x()), int16_t(shown.y() + row), 0, 24, uint32_t(rowBytes * rows), data);
    }
    xcb_free_gc(connection_, gc);
    // The picture is on the screen when the server has answered a request sent after it.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}
