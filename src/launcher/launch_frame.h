#pragma once

#include "platform/x11/x11_screen.h"

#include <string>

// The launcher's frame: a viewer start's picture shown as the program's own start frame shows it
// (a picture that fits the primary monitor, at its own size, centred on black), in a window that
// takes no keys: they go where they went before, until the program's own frame, shown above it,
// takes them.

// Whether the command line and the environment let the launcher show a frame for the program:
// one argument, a picture, and a toolkit that will be an X client of the display.
bool launchFrameAsked(int argc, char* const argv[]);

// A frame to show: the picture, and the display's primary monitor on a connection made for it.
struct LaunchFrame {
    std::string picture;
    xcb_connection_t* connection = nullptr;
    const xcb_screen_t* screen = nullptr;
    X11Area monitor;
    bool empty() const { return connection == nullptr; }
};

// The frame when the program will show the picture so, as far as the launcher can tell without
// decoding it (it asks the display only when the settings and the picture's head allow a frame);
// empty otherwise: the program then shows it alone.
LaunchFrame planLaunchFrame(const char* picture, const char* display);

// Decodes and shows the frame, and holds it until the program closes its end of the pipe whose
// other end is `programEnd`, or a few seconds at most; nothing when the picture does not decode
// plainly. For a process of its own, which takes the connection over.
void holdLaunchFrame(const LaunchFrame& frame, int programEnd);
