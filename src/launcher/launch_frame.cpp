#include "launcher/launch_frame.h"

#include "launcher/viewer_mode_setting.h"
#include "platform/x11/x11_screen.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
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

// The frame is worth nothing once the program is done with it: from here on, the program closing
// its end of the pipe, or ending in any way, ends this process at once, a decode included (the
// kernel signals the pipe's reader, and the signal's own action ends the process). Whatever this
// process is doing, it ends a moment after the hold at the latest. False when the program is done
// already.
bool endWithProgram(int programEnd)
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGIO);
    sigaddset(&signals, SIGALRM);
    ::sigprocmask(SIG_UNBLOCK, &signals, nullptr);
    std::signal(SIGIO, SIG_DFL);
    std::signal(SIGALRM, SIG_DFL);
    ::alarm(kHoldMs / 1000 + 1);
    const int flags = ::fcntl(programEnd, F_GETFL);
    if (flags < 0 || ::fcntl(programEnd, F_SETOWN, ::getpid()) != 0
        || ::fcntl(programEnd, F_SETFL, flags | O_ASYNC) != 0)
        return false;
    return !programDone(programEnd);
}

// Draws the picture at each exposure of the window (the window manager's framing and the
// full-screen state can clear it after the first), until the program is done, the server gone,
// or the time up.
void holdPicture(xcb_connection_t* connection, xcb_window_t window, const Frame& frame, int programEnd)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(kHoldMs);
    pollfd fds[2] = {{programEnd, POLLIN, 0}, {xcb_get_file_descriptor(connection), POLLIN, 0}};
    for (;;) {
        // Of the picture, the rows the server exposed since the last drawing.
        int top = frame.at.y + frame.at.height;
        int bottom = frame.at.y;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_EXPOSE) {
                const auto* expose = reinterpret_cast<const xcb_expose_event_t*>(event);
                top = std::min(top, std::max(frame.at.y, int(expose->y)));
                bottom = std::max(bottom, std::min(frame.at.y + frame.at.height, expose->y + expose->height));
            }
            std::free(event);
        }
        if (top < bottom) {
            const X11Area rows{frame.at.x, top, frame.at.width, bottom - top};
            const size_t stride = size_t(frame.at.width) * 4;
            x11DrawPixels(connection, window, rows, frame.pixels.bytes.data() + size_t(top - frame.at.y) * stride,
                          stride);
        }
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
    const ViewerMode mode = storedViewerMode(settingsStoreFile());
    if (mode == ViewerMode::Unknown)
        return {};
    const FrameHead head = readFrameHead(picture);
    if (head.empty())
        return {};
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display, &screenNumber);
    const xcb_screen_t* screen = xcb_connection_has_error(connection) ? nullptr : x11ScreenOf(connection, screenNumber);
    const X11Area monitor = screen ? x11PrimaryMonitor(connection, screen) : X11Area{};
    if (monitor.empty() || !x11TakesPicturePixels(connection, screen)
        || !x11ToolkitUnscaled(x11XftDpi(connection, screen))) {
        xcb_disconnect(connection);
        return {};
    }
    return LaunchFrame{picture, head, mode == ViewerMode::BestFit, connection, screen, monitor};
}

void holdLaunchFrame(const LaunchFrame& frame, int programEnd)
{
    xcb_connection_t* connection = frame.connection;
    if (!endWithProgram(programEnd)) {
        xcb_disconnect(connection);
        return;
    }
    // The window manager maps the window while the picture decodes.
    const X11Area& monitor = frame.monitor;
    const xcb_window_t window = x11CreatePictureWindow(connection, frame.screen, monitor, XCB_EVENT_MASK_EXPOSURE,
                                                       false);
    xcb_map_window(connection, window);
    xcb_flush(connection);
    const Frame picture = decodeFrame(frame.picture, frame.head, {monitor.width, monitor.height}, frame.bestFit);
    if (!picture.empty())
        holdPicture(connection, window, picture, programEnd);
    xcb_destroy_window(connection, window);
    xcb_disconnect(connection);
}
