#pragma once

#include "launcher/frame_picture.h"
#include "platform/x11/x11_screen.h"

#include <string>

// The launcher's frame: a viewer start's picture shown as the viewer first shows it
// (frame_picture.h) on the primary monitor, on black, in a window that takes no keys: they go
// where they went before, until the program's own frame, shown above it, takes them.

// Whether the command line and the environment let the launcher show a frame for the program:
// one argument, a picture, and a toolkit that will be an X client of the display.
bool launchFrameAsked(int argc, char* const argv[]);

// A frame to show: the picture and how it is shown, and the display's primary monitor on a
// connection made for it.
struct LaunchFrame {
    std::string picture;
    FrameHead head;
    bool bestFit = false;
    xcb_connection_t* connection = nullptr;
    const xcb_screen_t* screen = nullptr;
    X11Area monitor;
    bool empty() const { return connection == nullptr; }
};

// The frame when the program will show the picture so, as far as the launcher can tell without
// decoding it (it asks the display only when the settings and the picture's head allow a frame);
// empty otherwise: the program then shows it alone.
LaunchFrame planLaunchFrame(const char* picture, const char* display);

// Shows the frame, decodes and draws the picture in it, and holds it until the program closes its
// end of the pipe whose other end is `programEnd`, or a few seconds at most; takes it away when
// the picture does not decode plainly. For a process of its own, which takes the connection over
// and ends the moment the program is done with the frame, whatever it is doing, a decode too.
void holdLaunchFrame(const LaunchFrame& frame, int programEnd);
