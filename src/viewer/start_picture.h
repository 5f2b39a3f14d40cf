#pragma once

#include <QSize>
#include <QStringList>

class QByteArray;
class QWidget;

class PicturePrefetch;

// A viewer start decodes its picture from the program's first moments, on worker threads, while
// the windows are made; the browser takes the result when it shows.

// Begins the decode below before the toolkit has started: the picture is guessed from the
// command line, the screen is the X screen's, in its pixels. beginStartPictureDecode keeps the
// decode when the guess was right. Returns the decodes begun, null when none.
const PicturePrefetch* beginEarlyStartPictureDecode(const QStringList& commandLine, QSize screen);

// Before the toolkit has started: begins the decode above for the display's X screen and, when
// the toolkit will be an X client that shows the browser unscaled (one picture pixel on one
// screen pixel: no scaling asked of it, no "Xft.dpi" but 96) on the screen's primary monitor,
// shows the start frame there at once, as showStartFrame shows it. The toolkit then only takes
// the frame over (showStartFrame).
void beginEarlyStartFrame(const QStringList& commandLine, const QByteArray& display, bool toolkitOnX);

// Begins decoding the picture named on the command line as the browser will show it on the
// primary screen: in best fit at its fitted size; at its own size the part the screen shows
// first, and the whole picture beside it. Nothing without an argument.
void beginStartPictureDecode();

// The decodes begun at the start, handed over once, to the browser when it is made; null when
// none began.
PicturePrefetch* takeStartPictureDecode();

// Shows the start's picture at once, as the browser's first frame will show it, in a window that
// covers the primary screen while the program's windows are made; waits for what the screen
// shows to be decoded; the keys pressed in it wait for the browser. Nothing when no decode
// began, the picture could not be decoded (the browser then reports it), or the program is no
// X client. A frame shown before the toolkit started stays when it was shown where and as this
// one would be, and passes its keys from now on; otherwise this one replaces it.
void showStartFrame();
// The same on the X server of the display.
void showStartFrameOn(const QByteArray& display);
// The browser can act on keys: those pressed in the start frame, the ones waiting and the ones to
// come, go to it in the order pressed.
void passStartFrameKeysTo(QWidget* browser);
// Whether a start frame is on the screen: the program's own, or the launcher's, which stays until
// the program's own frame or the browser has drawn the picture over it.
bool startFrameShown();
// Takes the start frames away: the browser has drawn the picture over them, closed, or never
// opened.
void endStartFrame();
