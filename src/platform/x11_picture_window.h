#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <memory>

class QWindow;
struct xcb_connection_t;

// A window that covers a screen and shows one picture on black, made and drawn on a connection
// of its own: the server draws it from the picture's pixels at once, without the
// toolkit's window machinery (its first window costs a start tens of milliseconds). The
// viewer's start shows its picture so while the program's windows are made.
class X11PictureWindow {
public:
    // Shows a window over `area` of the X screen (in its pixels) with the picture's top left at
    // `at` in it, and waits, a second at most, until the server has drawn it. Null when there is
    // no X server on the display or its screen is not 24-bit true colour of 32-bit pixels (the
    // picture's own layout).
    // With `passKeys`, when the toolkit is an X client of the same server, the keys pressed in
    // the window from the moment it shows go to the window passKeysTo names, in the order
    // pressed: until it names one they wait.
    static std::unique_ptr<X11PictureWindow> show(const QByteArray& display, const QRect& area, const QImage& picture,
                                                  QPoint at, bool passKeys = false);
    // The same in two steps: the window shows black at once, and the window manager maps it while
    // the picture is still decoding; drawPicture then draws it, once the server has shown the
    // window (false when it has not within a second: the window is no use).
    // A window that `keepsBeneath` shows what lay beneath it (the launcher's frame of the same
    // picture) until it is drawn, and then black around the picture.
    static std::unique_ptr<X11PictureWindow> showBlack(const QByteArray& display, const QRect& area,
                                                       bool passKeys = false, bool keepsBeneath = false);
    bool drawPicture(const QImage& picture, QPoint at);
    // The toolkit's window that takes the keys of picture windows, those waiting and those to
    // come, also once the picture window is gone. Nothing when no window passes its keys.
    static void passKeysTo(QWindow* receiver);
    ~X11PictureWindow();  // takes the window away

    // What the server says of its screen before the toolkit asks: its size, its primary monitor
    // (the one RandR marks primary, else the first; null when RandR names none) and the
    // "Xft.dpi" of its resources (0 when they give none). All empty without an X server.
    struct ScreenFacts {
        QSize size;
        QRect primary;
        int xftDpi = 0;
    };
    static ScreenFacts screenFacts(const QByteArray& display);

    // Passes this window's keys from now on, as show's passKeys does: for a window shown before
    // the toolkit was an X client of its server.
    void passKeys();

    X11PictureWindow(const X11PictureWindow&) = delete;
    X11PictureWindow& operator=(const X11PictureWindow&) = delete;

private:
    X11PictureWindow(xcb_connection_t* connection, unsigned window, QSize size);
    void draw(const QImage& picture, QPoint at);

    xcb_connection_t* connection_;
    unsigned window_;
    QSize size_;
    bool exposed_ = false;
    bool keepsBeneath_ = false;
};
