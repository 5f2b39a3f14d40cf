#pragma once

#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>

// What a picture window needs of the X server, spoken directly in its protocol, without the
// toolkit: the program's start frame and the launcher, which shows the picture before the program
// and its toolkit are loaded, share it.

// A rectangle of the screen, in its pixels.
struct X11Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const X11Area&) const = default;
};

// The screen of that number; null when the server has none.
xcb_screen_t* x11ScreenOf(xcb_connection_t* connection, int number);

// Whether the server takes pictures of 32-bit pixels (blue first, the fourth byte unused) as they
// are: a screen of 24-bit true colour whose pixmaps keep 32 bits a pixel, least significant byte
// first.
bool x11TakesPicturePixels(xcb_connection_t* connection, const xcb_screen_t* screen);

// The primary monitor from RandR 1.5 (the one it marks primary, else the first); empty when the
// server does not answer.
X11Area x11PrimaryMonitor(xcb_connection_t* connection, const xcb_screen_t* screen);

// The "Xft.dpi" of the server's resources; 0 when they give none.
int x11XftDpi(xcb_connection_t* connection, const xcb_screen_t* screen);

// Makes a black full-screen window without a frame over `area`, with the events of `eventMask`,
// not yet mapped, named "Morphalux". The window manager shows it above the windows before it; one
// that does not take the focus (`takesFocus` false) leaves the keys where they go. One that
// `keepsBeneath` has no background of its own: until it is drawn it shows what lay beneath it.
xcb_window_t x11CreatePictureWindow(xcb_connection_t* connection, const xcb_screen_t* screen, const X11Area& area,
                                    uint32_t eventMask, bool takesFocus, bool keepsBeneath = false);

// Waits for the server to expose a window of the connection (a window manager maps it first), a
// `waitMs` at most; false when it did not.
bool x11AwaitExpose(xcb_connection_t* connection, int waitMs);

// Fills the window's `size` outside `shown` with black.
void x11BlackAround(xcb_connection_t* connection, xcb_window_t window, const X11Area& size, const X11Area& shown);

// Draws 32-bit pixels (rows `stride` bytes apart) into `shown` of the window, in as few requests
// as the server takes, and returns once the server has drawn them.
void x11DrawPixels(xcb_connection_t* connection, xcb_window_t window, const X11Area& shown, const uint8_t* pixels,
                   size_t stride);

// Whether the toolkit, as a client of this server, shows a window unscaled, one picture pixel on
// one screen pixel: no scaling is asked of it in the environment and the server's resources give
// no "Xft.dpi" but 96 (`xftDpi`, 0 when they give none).
bool x11ToolkitUnscaled(int xftDpi);
