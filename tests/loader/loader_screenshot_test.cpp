// A small album as a person sees it: a background, two buttons with glyphs, a title and a frame
// with a hatch. The picture is written to the screenshots folder to be looked at.
#include "loader_fixture.h"

#include "forms/tform29.h"
#include "forms/tform3.h"
#include "support/screenshot.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace {

using LoaderScreenshot = LoaderTest;

QByteArray bitmapBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A round glyph on a magenta ground, which the button leaves out (its bottom-left colour).
QImage glyph(QColor colour)
{
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(colour);
    painter.setPen(Qt::black);
    painter.drawEllipse(2, 2, 19, 19);
    return image;
}

TEST_F(LoaderScreenshot, SmallAlbum)
{
    QImage background(480, 320, QImage::Format_RGB32);
    {
        QPainter painter(&background);
        QLinearGradient gradient(0, 0, 0, 320);
        gradient.setColorAt(0, QColor(40, 80, 160));
        gradient.setColorAt(1, QColor(200, 220, 255));
        painter.fillRect(background.rect(), gradient);
    }
    folder.writeBytes("\\skin\\back.bmp", bitmapBytes(background));
    folder.writeBytes("\\skin\\play.bmp", bitmapBytes(glyph(Qt::green)));
    folder.writeBytes("\\skin\\stop.bmp", bitmapBytes(glyph(Qt::red)));
    writeInterface(
        "[sys]\r\nkeep=true\r\n[form25]\r\ndown=0\r\n"
        "[slabel1]\r\nvisible=true\r\ncaption=我的相册\r\ntop=24\r\nleft=40\r\nautosize=1\r\ntransparent=0\r\n"
        "font.name=宋体\r\nfont.size=18\r\nfont.color=8388608\r\nfont.style.fsbold=1\r\n"
        "[sbutton1]\r\nvisible=true\r\ncaption=播放\r\ntop=240\r\nleft=60\r\nwidth=110\r\nheight=40\r\n"
        "picture=\\skin\\play.bmp\r\nltems=1\r\nfont.size=12\r\nfont.color=0\r\n"
        "[sbutton2]\r\nvisible=true\r\ncaption=停止\r\ntop=240\r\nleft=190\r\nwidth=110\r\nheight=40\r\n"
        "picture=\\skin\\stop.bmp\r\nltems=3\r\nflat=1\r\nfont.size=9\r\nfont.color=255\r\n"
        "[shape1]\r\nvisible=true\r\ntop=80\r\nleft=40\r\nwidth=400\r\nheight=130\r\nlcolor=65535\r\n"
        "wcolor=128\r\nsize=3\r\nShape=3\r\nmode=1\r\nstyle=3\r\nalign=2\r\n"
        "[form3shape]\r\nvisible=true\r\nlcolor=0\r\nwcolor=16711680\r\nsize=4\r\nShape=2\r\nmode=1\r\nstyle=1\r\n");
    createWindows();
    // What the start-up does before the loader: the main window's size and background.
    Form3->resize(480, 320);
    Form3->Images[1]->loadPicture(folder.filePath("\\skin\\back.bmp"));
    load();

    EXPECT_TRUE(Form3->SpeedButtons[1]->visible());
    EXPECT_TRUE(Form3->SpeedButtons[2]->visible());
    EXPECT_TRUE(Form3->Labels[1]->visible());
    EXPECT_TRUE(Form3->Shapes[2]->visible());
    EXPECT_TRUE(services->messages().isEmpty());

    const QString path = saveScreenshot(Form3, "loader_small_album");
    ASSERT_FALSE(path.isEmpty());
    const QImage shot(path);
    ASSERT_EQ(shot.size() / shot.devicePixelRatio(), QSize(480, 320));
    // The diagonal cross hatch leaves the background between its lines and paints yellow on them.
    int yellow = 0;
    int other = 0;
    for (int x = 120; x < 160; ++x) {
        const QColor c = shot.pixelColor(x, 140);
        (c == QColor(Qt::yellow) ? yellow : other)++;
    }
    EXPECT_GT(yellow, 0);
    EXPECT_GT(other, yellow);
}

}  // namespace
