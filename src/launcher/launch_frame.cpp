#include "launcher/launch_frame.h"

#include "launcher/own_size_setting.h"
#include "launcher/small_jpeg.h"
#include "platform/core/rounding.h"
#include "platform/x11/x11_screen.h"

#include <poll.h>

#include <chrono>
#include <cstdlib>

namespace {

// Long enough for the program to show its own frame on a busy machine; the window never outlasts
// it, so that a program that hangs in its start does not leave the screen covered.
constexpr int kHoldMs = 10000;

// Whether the program has closed its end (or ended).
bool programDone(int programEnd)
{
    pollfd fd{programEnd, POLLIN, 0};
    return ::poll(&fd, 1, 0) != 0;
}

// Draws the picture at each exposure of the window (the window manager's framing and the
// full-screen state can clear it after the first), until the program is done, the server gone,
// or the time up.
void holdPicture(xcb_connection_t* connection, xcb_window_t window, const X11Area& shown, const SmallJpeg& jpeg,
                 int programEnd)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(kHoldMs);
    pollfd fds[2] = {{programEnd, POLLIN, 0}, {xcb_get_file_descriptor(connection), POLLIN, 0}};
    for (;;) {
        bool exposed = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            exposed = exposed || (event->response_type & 0x7f) == XCB_EXPOSE;
            std::free(event);
        }
        if (exposed)
            x11DrawPixels(connection, window, shown, jpeg.pixels.data(), size_t(jpeg.width) * 4);
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
        if (xcb_connection_has_error(connection) || left <= 0)
            return;
        fds[0].revents = fds[1].revents = 0;
        ::poll(fds, 2, int(left));
        if (fds[0].revents != 0)
            return;
    }
}

}  // namespace

bool launchFrameAsked(int argc, char* const argv[])
{
    if (argc != 2 || argv[1][0] == '-' || argv[1][0] == '\0')
        return false;
    const char* display = std::getenv("DISPLAY");
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return display && *display && !(platform && *platform);
}

LaunchFrame planLaunchFrame(const char* picture, const char* display)
{
    if (!storeShowsOwnSize(settingsStoreFile()))
        return {};
    const SmallJpeg head = smallJpegHead(picture);
    if (head.width == 0)
        return {};
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display, &screenNumber);
    const xcb_screen_t* screen = xcb_connection_has_error(connection) ? nullptr : x11ScreenOf(connection, screenNumber);
    const X11Area monitor = screen ? x11PrimaryMonitor(connection, screen) : X11Area{};
    if (monitor.empty() || head.width > monitor.width || head.height > monitor.height
        || !x11TakesPicturePixels(connection, screen) || !x11ToolkitUnscaled(x11XftDpi(connection, screen))) {
        xcb_disconnect(connection);
        return {};
    }
    return LaunchFrame{picture, connection, screen, monitor};
}

void holdLaunchFrame(const LaunchFrame& frame, int programEnd)
{
    xcb_connection_t* connection = frame.connection;
    const X11Area& monitor = frame.monitor;
    const SmallJpeg jpeg = readSmallJpeg(frame.picture, monitor.width, monitor.height);
    if (jpeg.empty() || programDone(programEnd)) {
        xcb_disconnect(connection);
        return;
    }
    const xcb_window_t window = x11CreatePictureWindow(connection, frame.screen, monitor, XCB_EVENT_MASK_EXPOSURE,
                                                       false);
    xcb_map_window(connection, window);
    xcb_flush(connection);
    const X11Area shown{centredStart(0, monitor.width, jpeg.width), centredStart(0, monitor.height, jpeg.height),
                        jpeg.width, jpeg.height};
    holdPicture(connection, window, shown, jpeg, programEnd);
    xcb_destroy_window(connection, window);
    xcb_disconnect(connection);
}
