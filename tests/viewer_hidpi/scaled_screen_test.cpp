// The viewer on a screen scaled by 2: a window of 400 x 300 covers 800 x 600 device pixels.
#include "viewer/browser_fixture.h"

#include "forms/program_environment.h"
#include "start/all_forms.h"
#include "support/x_server.h"
#include "viewer/scaled_jpeg.h"
#include "viewer/start_picture.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

// Set before the test program's main makes the application, which reads it.
const bool screenScaled = qputenv("QT_SCALE_FACTOR", "2");

class ScaledScreenTest : public BrowserTest {
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        services->setScreenSize(QSize(400, 300));
        path = picture("large.jpg", large);
        picture("next.jpg", photoLikePicture(700, 900));
    }

    void start(bool bestFit)
    {
        SettingsKey().writeInteger(settingsvalue::Picshowpic, bestFit ? 1 : 0);
        setProgramEnvironment({folder.path(), {path}});
        beginStartPictureDecode();
    }

    void openBrowser()
    {
        startViewer(path);
        settle();
        ASSERT_TRUE(screenScaled);
        ASSERT_EQ(Form27->devicePixelRatioF(), 2.0);
    }

    // What the browser's window shows, in device pixels.
    static QImage frame() { return Form27->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    static QImage wholeOf(const QString& file) { return readJpegToCover(file, QSize()).image; }

    // The device pixels of the screen with the picture placed in them.
    static QImage screenWith(const QImage& picture, QPoint at)
    {
        QImage screen(800, 600, QImage::Format_RGB32);
        screen.fill(Qt::black);
        QPainter(&screen).drawImage(at, picture);
        return screen;
    }

    const QImage large = photoLikePicture(1000, 700);
    QString path;
};

TEST_F(ScaledScreenTest, AtItsOwnSizeOnePicturePixelIsOneDevicePixel)
{
    start(false);
    openBrowser();
    EXPECT_EQ(Form27->Image1->size(), QSize(500, 350)) << "half as many of the window's pixels";
    EXPECT_EQ(frame(), wholeOf(path).copy(100, 50, 800, 600)) << "the middle of the picture, pixel for pixel";

    // The next picture, upright and taller than the screen, pixel for pixel too.
    press(' ');
    const QString next = folder.filePath("pics/next.jpg");
    EXPECT_EQ(frame(), screenWith(wholeOf(next), QPoint(50, -150)));
}

TEST_F(ScaledScreenTest, BestFitFitsThePictureIntoTheDevicePixels)
{
    start(true);
    openBrowser();
    EXPECT_EQ(frame(), screenWith(readJpegFitted(path, QSize(800, 600)).image, QPoint(0, 20)));
}

TEST_F(ScaledScreenTest, TheStartFrameIsTheBrowsersFirstFrame)
{
    XServer x;
    if (!x.start(QSize(800, 600)))
        GTEST_SKIP() << "no Xvfb";
    for (const bool bestFit : {false, true}) {
        SCOPED_TRACE(bestFit ? "best fit" : "at its own size");
        start(bestFit);
        showStartFrameOn(x.display());
        ASSERT_TRUE(startFrameShown());
        const QImage onScreen = x.screen();
        openBrowser();
        EXPECT_EQ(onScreen, frame());
        destroyForms();
    }
}

}  // namespace
