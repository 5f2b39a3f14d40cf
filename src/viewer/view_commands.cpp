// The image browser's view commands: zoom in and out by a fifth, and rotation by quarter turns.
// They change only what is shown (and the picture a later save writes), never the file.
#include "forms/shared_variables.h"
#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/core/rounding.h"
#include "platform/jpeg_codec.h"
#include "platform/picture.h"
#include "viewer/browser_steps.h"
#include "viewer/picture_file_loader.h"
#include "viewer/tform27.h"

#include <QTransform>

namespace {

// Zooming stops once the average of width and height reaches these.
constexpr int largestZoom = 6000;
constexpr int smallestZoom = 100;

int averageSide(const QWidget* image)
{
    return roundHalfEven((image->height() + image->width()) / 2.0);
}

}  // namespace

void Tform27::LeaveBestFit()
{
    if (!N8->checked())
        return;
    Timer2->setEnabled(false);
    Image1->setAutoSize(false);
    N8->setChecked(false);
    Image1->setAlign(Align::None);
    const QSize picture = ShownPictureSize.isValid() ? ShownPictureSize : Image1->picture().size();
    if (picture.isEmpty())
        return;
    // The fitted size, now an explicit one: an upright or square picture fills the height, a
    // wide one the width.
    const double pw = picture.width();
    const double ph = picture.height();
    int w = width();
    int h = height();
    if (ph >= pw)
        w = roundHalfEven(pw / (ph / h));
    else
        h = roundHalfEven(ph / (pw / w));
    Image1->setGeometry(centredIn(width(), w), centredIn(height(), h), w, h);
}

void Tform27::N5Click()
{
    LeaveBestFit();
    const QRect before = Image1->geometry();
    if (averageSide(Image1) >= largestZoom)
        return;
    Timer2->setEnabled(false);
    Image1->hide();
    Image1->setAutoSize(false);
    ClearBrowserBackground();
    // The picture grows by a fifth around its own centre.
    const int dw = roundHalfEven(before.width() / 5.0);
    const int dh = roundHalfEven(before.height() / 5.0);
    Image1->setGeometry(roundHalfEven(before.left() - dw / 2.0), roundHalfEven(before.top() - dh / 2.0),
                        roundHalfEven(before.width() + before.width() / 5.0),
                        roundHalfEven(before.height() + before.height() / 5.0));
    // Enlarged past the picture decoded for best fit, it is decoded whole.
    if (Image1->width() > Image1->picture().width())
        DecodeWholePicture();
    Timer2->setEnabled(true);
}

void Tform27::N6Click()
{
    LeaveBestFit();
    const QRect before = Image1->geometry();
    if (averageSide(Image1) <= smallestZoom)
        return;
    Timer2->setEnabled(false);
    Image1->hide();
    Image1->setAutoSize(false);
    ClearBrowserBackground();
    // Smaller by a fifth, in the middle of the window.
    const int w = roundHalfEven(before.width() - before.width() / 5.0);
    const int h = roundHalfEven(before.height() - before.height() / 5.0);
    Image1->setGeometry(centredIn(width(), w), centredIn(height(), h), w, h);
    Timer2->setEnabled(true);
}

void Tform27::N902Click()
{
    RotatePicture(90);
}

void Tform27::N1801Click()
{
    RotatePicture(180);
}

void Tform27::N2701Click()
{
    RotatePicture(270);
}

void Tform27::RotatePicture(int degrees)
{
    if (Image1->picture().isNull())
        return;
    Timer2->setEnabled(false);
    N8->setChecked(false);
    ClearBrowserBackground();
    Image1->setAlign(Align::None);
    Image1->hide();
    QImage rotated = turnedFromFile((ShownQuarterTurns + degrees / 90) % 4);
    if (rotated.isNull()) {
        if (Image1->picture().isNull())
            return;
        DecodeWholePicture();
        SizeImageToPicture();
        Image1->move(centredIn(width(), Image1->width()), centredIn(height(), Image1->height()));
        // A quarter turn clockwise takes pixel (x, y) of a W x H picture to (H - 1 - y, x); Qt
        // turns by multiples of 90 degrees pixel for pixel.
        rotated = Image1->picture().image().transformed(QTransform().rotate(degrees));
    }
    // Counted after the turn: a file read again since is upright.
    const int turns = (ShownQuarterTurns + degrees / 90) % 4;
    shared().PttBitmap = rotated;
    SetBrowserPicture(rotated);
    SizeImageToPicture();
    Image1->move(centredIn(width(), Image1->width()), centredIn(height(), Image1->height()));
    ShownQuarterTurns = turns;
    update();
    Timer1->setEnabled(true);
}

QImage Tform27::turnedFromFile(int quarterTurns)
{
    const QString path = DisplayedFile;
    if (path.isEmpty() || pictureKindOfFile(path) != PictureKind::Jpg)
        return {};
    QByteArray data;
    try {
        data = readFileBytes(path);
    } catch (const PlatformError&) {
        return {};
    }
    // Only the file the picture was read from, as it was: its turned size is the shown one's.
    const QSize upright = jpegImageSize(data);
    const QSize shown = ShownQuarterTurns % 2 == 0 ? upright : upright.transposed();
    if (!upright.isValid() || shown != ShownPictureSize)
        return {};
    // What holds the picture lets it go first, so that it is never in memory beside the turned one.
    Image1->setPicture(Picture());
    PicShow1->setPicture(Picture());
    shared().PttBitmap = QImage();
    shared().JpegBitmap = QImage();
    ShownPicturePath.clear();
    ShownPicturePart = QRect();
    try {
        return decodeJpegTurned(data, quarterTurns);
    } catch (const PlatformError& error) {
        // The file went bad since: it is read again as it is now, and says what is wrong.
        notePicture(path, error.message());
        LoadBrowserPicture(path, PictureTargets::Both);
        return {};
    }
}
