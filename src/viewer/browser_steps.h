#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

class Form;
class TransitionPicture;
class Tform27;

// Small steps of the image browser that other windows of the viewer share.

// The folder of the browser's picture list as the browser keeps it: without a trailing
// separator, so that folder + "\" + entry is a path; a drive root becomes "X:" with its letter
// in upper case, and the file system's root becomes empty.
QString viewerFolderFor(const QString& folder);

// The left (or top) that centres an extent inside another, halves going to the even neighbour.
int centredIn(int outer, int inner);

// Shows one of the browser's companion windows (a bar, the song-name box, the lyrics bar). While
// the browser shows, the window belongs to it, so that the desktop keeps it in front of the
// browser, also while the browser fills the screen.
void showOverBrowser(Form* window);

// True in viewer mode: the program was started with a picture file.
bool viewerMode();

// The primary screen, which the browser covers: its top left, and its scale factor (device
// pixels to a window's pixels).
QPoint screenOrigin();
qreal screenRatio();

// The size a picture of that size takes on a window at its own size: one picture pixel on one
// device pixel of a screen of that scale factor.
QSize ownSizeOnWindow(QSize picture, qreal ratio);
// A point of a window in the device pixels of a screen of that scale factor.
QPoint onDevice(QPoint point, qreal ratio);

// The transition fit of the registry value "picshow1": 0 natural size ("平铺"), 1 scaled to fit
// with the proportions kept ("居中"), 2 stretched over the surface ("拉伸"). False, and nothing
// changes, for any other value.
bool applyTransitionFit(TransitionPicture* surface, int fit);

// The slideshow speed of the registry value "picshow3" (0 .. 7): its pair of items ticked and
// the others unticked, and its interval for the slideshow and auto play timers. False, and
// nothing changes, for any other value.
bool applySlideshowSpeed(Tform27* browser, int speed);

// The bytes of a Windows bitmap file of a picture.
QByteArray bitmapFileBytes(const QImage& image);
