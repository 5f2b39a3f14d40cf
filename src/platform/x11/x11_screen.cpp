/*
 * Talks to the X server directly over XCB for a window that shows one picture: it finds the
 * screen, checks that its pixel layout matches the picture's 32-bit pixels, reads the primary
 * monitor through a hand-built RandR request and Xft.dpi from the resources, then makes the
 * window, waits for its first expose and draws into it. X11PictureWindow calls these in that
 * order: x11ScreenOf, x11TakesPicturePixels, x11CreatePictureWindow, then x11AwaitExpose before
 * any x11BlackAround or x11DrawPixels. The only state kept here is the RandR extension record,
 * which XCB caches per connection.
 */
#include "platform/x11/x11_screen.h"

#include "platform/x11/x11_atom.h"

#include <xcb/xcbext.h>

#include <poll.h>
#include <sys/uio.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

xcb_screen_t* x11ScreenOf(xcb_connection_t* connection, int number)
{
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Screens count from 0; a number past the last leaves it.rem at 0 and gives null, e.g. number
    // 2 on a server with one screen.
    for (int i = 0; it.rem && i < number; ++i)
        xcb_screen_next(&it);
    return it.rem ? it.data : nullptr;
}

bool x11TakesPicturePixels(xcb_connection_t* connection, const xcb_screen_t* screen)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    // The picture's pixels lie in memory as blue, green, red, unused, which matches only a 24-bit
    // screen whose images are least significant byte first.
    if (screen->root_depth != 24 || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    bool thirtyTwoBits = false;
    for (xcb_format_iterator_t f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        // The last depth-24 format listed decides; one of 24 bits a pixel would pack three bytes a
        // pixel and is refused.
        if (f.data->depth == 24)
            thirtyTwoBits = f.data->bits_per_pixel == 32;
    }
    for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            // Only the root visual counts, as the window is made with it; masks 0xff0000, 0xff00,
            // 0xff put blue in the lowest byte.
            if (v.data->visual_id == screen->root_visual)
                return thirtyTwoBits && v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xff0000
                       && v.data->green_mask == 0xff00 && v.data->blue_mask == 0xff;
        }
    }
    return false;
}

namespace {

// The RandR extension, asked for by name: its requests are made here from the protocol, as the
// server's own library is not among the program's.
xcb_extension_t randrExtension = {"RANDR", 0};

}  // namespace

X11Area x11PrimaryMonitor(xcb_connection_t* connection, const xcb_screen_t* screen)
{
    // A null or absent extension gives an empty area, which callers read as no primary monitor.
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
    // xcb_send_request needs two writable iovecs before the pointer it gets, so the request starts
    // at parts[2]; the count 2 covers the request and an empty trailing part, and XCB fills in the
    // opcodes and length.
    iovec parts[4];
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof request;
    parts[3].iov_base = nullptr;
    parts[3].iov_len = 0;
    // Checked, so a server without this request answers with an error that lands in `error` rather
    // than the event queue; the reply is then null and the area empty.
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
    // The length at offset 4 counts 4-byte words after the 32-byte head; `size` bounds the walk,
    // so a monitor count larger than the data stops at its end.
    std::memcpy(&words, reply + 4, 4);
    std::memcpy(&monitors, reply + 12, 4);
    const size_t size = 32 + size_t(words) * 4;
    X11Area primary;
    bool found = false;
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
        // The first monitor is kept unless a later one carries the primary flag at byte 4; the
        // loop stops at that one.
        if (!found || reply[at + 4] != 0)
            primary = X11Area{x, y, width, height};
        found = true;
        if (reply[at + 4] != 0)
            break;
        // Each output adds 4 bytes: a monitor with 2 outputs puts the next one 32 bytes on.
        at += 24 + size_t(outputs) * 4;
    }
    std::free(reply);
    return primary;
}

int x11XftDpi(xcb_connection_t* connection, const xcb_screen_t* screen)
{
    // The length is in 4-byte units, so up to 256 KiB of the root's RESOURCE_MANAGER string is
    // read.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, screen->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 16), nullptr);
    if (!reply)
        return 0;
    const std::string resources(static_cast<const char*>(xcb_get_property_value(reply)),
                                size_t(std::max(0, xcb_get_property_value_length(reply))));
    std::free(reply);
    static constexpr char kName[] = "Xft.dpi:";
    // The name must open a line exactly; strtod skips leading blanks and the value is truncated,
    // e.g. "Xft.dpi:\t144.5" gives 144, and an unreadable value gives 0.
    for (size_t line = 0; line < resources.size();) {
        const size_t end = std::min(resources.find('\n', line), resources.size());
        if (resources.compare(line, sizeof kName - 1, kName) == 0) {
            const std::string value = resources.substr(line + sizeof kName - 1, end - line - (sizeof kName - 1));
            return int(std::strtod(value.c_str(), nullptr));
        }
        line = end + 1;
    }
    return 0;
}

xcb_window_t x11CreatePictureWindow(xcb_connection_t* connection, const xcb_screen_t* screen, const X11Area& area,
                                    uint32_t eventMask, bool takesFocus, bool keepsBeneath)
{
    const xcb_window_t id = xcb_generate_id(connection);
    // Values follow the bit order of the mask: the background bit is below the event mask bit.
    const uint32_t values[] = {keepsBeneath ? uint32_t(XCB_BACK_PIXMAP_NONE) : screen->black_pixel, eventMask};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, id, screen->root, int16_t(area.x), int16_t(area.y),
                      uint16_t(area.width), uint16_t(area.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, (keepsBeneath ? XCB_CW_BACK_PIXMAP : XCB_CW_BACK_PIXEL) | XCB_CW_EVENT_MASK,
                      values);
    // A full-screen window without a frame, as the browser that replaces it.
    const xcb_atom_t fullScreen = x11Atom(connection, "_NET_WM_STATE_FULLSCREEN");
    // Set before the window is mapped, so the window manager sees the state as it takes the window
    // on.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, x11Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        1, &fullScreen);
    static const char name[] = "Morphalux";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof name - 1,
                        name);
    if (!takesFocus) {
        // The window manager's hints: the input field given (flag 1), as no input.
        const uint32_t hints[9] = {1, 0, 0, 0, 0, 0, 0, 0, 0};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);
    }
    return id;
}

bool x11AwaitExpose(xcb_connection_t* connection, int waitMs)
{
    using Clock = std::chrono::steady_clock;
    // A steady clock keeps changes of the wall clock from stretching or cutting the wait.
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(waitMs);
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        // Events other than an expose are read and dropped, for every window of this connection.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool exposed = (event->response_type & 0x7f) == XCB_EXPOSE;
            std::free(event);
            if (exposed)
                return true;
        }
        // Rounded up, so 0.3 ms left still polls for 1 ms rather than spinning on a timeout of 0.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
        if (xcb_connection_has_error(connection) || left <= 0)
            return false;
        // Poll's result is not needed: the loop reads events and rechecks the time either way.
        fd.revents = 0;
        ::poll(&fd, 1, int(left));
    }
}

void x11BlackAround(xcb_connection_t* connection, xcb_window_t window, const X11Area& size, const X11Area& shown)
{
    // Four bands: full-width above and below `shown`, then left and right of it at its height;
    // e.g. size 1920x1080 with shown at (160,0) 1600x1080 gives bands 160 wide on each side and
    // none above or below.
    const int right = shown.x + shown.width;
    const int bottom = shown.y + shown.height;
    const xcb_rectangle_t around[] = {
        {0, 0, uint16_t(size.width), uint16_t(std::max(0, shown.y))},
        {0, int16_t(bottom), uint16_t(size.width), uint16_t(std::max(0, size.height - bottom))},
        {0, int16_t(shown.y), uint16_t(std::max(0, shown.x)), uint16_t(shown.height)},
        {int16_t(right), int16_t(shown.y), uint16_t(std::max(0, size.width - right)), uint16_t(shown.height)},
    };
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    // Black is 0 in the true colour screens whose pixels a picture window takes.
    const uint32_t black = 0;
    xcb_create_gc(connection, gc, window, XCB_GC_FOREGROUND, &black);
    xcb_poly_fill_rectangle(connection, window, gc, 4, around);
    xcb_free_gc(connection, gc);
}

void x11DrawPixels(xcb_connection_t* connection, xcb_window_t window, const X11Area& shown, const uint8_t* pixels,
                   size_t stride)
{
    if (shown.empty())
        return;
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, window, 0, nullptr);
    // A request carries as many whole rows as the server takes at once.
    const size_t rowBytes = size_t(shown.width) * 4;
    const size_t maxBytes = size_t(xcb_get_maximum_request_length(connection)) * 4 - 64;
    const int rowsAtOnce = int(std::max<size_t>(1, maxBytes / rowBytes));
    std::vector<uint8_t> packed;
    for (int row = 0; row < shown.height; row += rowsAtOnce) {
        const int rows = std::min(rowsAtOnce, shown.height - row);
        // Rows are sent without the padding a stride may add.
        const uint8_t* data = pixels + size_t(row) * stride;
        // With no padding the rows are sent in place; otherwise they are packed into a buffer
        // reused for every chunk.
        if (stride != rowBytes) {
            packed.resize(rowBytes * size_t(rows));
            for (int r = 0; r < rows; ++r)
                std::memcpy(packed.data() + size_t(r) * rowBytes, pixels + size_t(row + r) * stride, rowBytes);
            data = packed.data();
        }
        // Depth 24 in Z format takes 32 bits a pixel, as x11TakesPicturePixels checked before the
        // window was made.
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, uint16_t(shown.width), uint16_t(rows),
                      int16_t(shown.x), int16_t(shown.y + row), 0, 24, uint32_t(rowBytes * size_t(rows)), data);
    }
    xcb_free_gc(connection, gc);
    // The picture is on the screen when the server has answered a request sent after it.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

bool x11ToolkitUnscaled(int xftDpi)
{
    // Any other density, e.g. 144, makes the toolkit scale its windows.
    if (xftDpi != 0 && xftDpi != 96)
        return false;
    // Asked to scale its windows, or to take the screen's density from elsewhere than the
    // server's resources.
    for (const char* variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_USE_PHYSICAL_DPI", "QT_FONT_DPI",
                                 "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY"}) {
        // A variable that is set counts whatever its value, even an empty one.
        if (std::getenv(variable))
            return false;
    }
    return true;
}
