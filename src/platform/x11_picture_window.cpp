#include "platform/x11_picture_window.h"

#include "platform/x11/x11_screen.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <set>
#include <vector>

namespace {

constexpr int kExposeWaitMs = 1000;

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

X11PictureWindow::ScreenFacts X11PictureWindow::screenFacts(const QByteArray& display)
{
    if (display.isEmpty())
        return {};
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display.constData(), &screenNumber);
    const xcb_screen_t* screen = xcb_connection_has_error(connection) ? nullptr : x11ScreenOf(connection, screenNumber);
    ScreenFacts facts;
    if (screen) {
        facts.size = QSize(screen->width_in_pixels, screen->height_in_pixels);
        const X11Area primary = x11PrimaryMonitor(connection, screen);
        if (!primary.empty())
            facts.primary = QRect(primary.x, primary.y, primary.width, primary.height);
        facts.xftDpi = x11XftDpi(connection, screen);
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
                                                              bool passKeys, bool keepsBeneath)
{
    if (display.isEmpty() || area.isEmpty())
        return nullptr;
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display.constData(), &screenNumber);
    xcb_screen_t* screen = xcb_connection_has_error(connection) ? nullptr : x11ScreenOf(connection, screenNumber);
    if (!screen || !x11TakesPicturePixels(connection, screen)) {
        xcb_disconnect(connection);
        return nullptr;
    }

    // Shown before the toolkit is an X client, the window takes its keys itself until the toolkit
    // takes them over (passKeys).
    const bool keysWaitHere = passKeys && !toolkitConnection();
    const uint32_t events = XCB_EVENT_MASK_EXPOSURE
                            | (keysWaitHere ? XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE : 0u);
    const xcb_window_t id = x11CreatePictureWindow(
        connection, screen, X11Area{area.x(), area.y(), area.width(), area.height()}, events, true, keepsBeneath);
    std::unique_ptr<X11PictureWindow> window(new X11PictureWindow(connection, id, area.size()));
    window->keepsBeneath_ = keepsBeneath;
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
    if (!exposed_ && !x11AwaitExpose(connection_, kExposeWaitMs))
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
    if (keepsBeneath_)
        x11BlackAround(connection_, window_, X11Area{0, 0, size_.width(), size_.height()},
                       X11Area{shown.x(), shown.y(), shown.width(), shown.height()});

    x11DrawPixels(connection_, window_, X11Area{shown.x(), shown.y(), shown.width(), shown.height()},
                  pixels.constBits(), size_t(pixels.bytesPerLine()));
}
