#include "browser_fixture.h"

#include "model/settings_key.h"
#include "platform/core/rounding.h"
#include "platform/jpeg_codec.h"
#include "support/photo_picture.h"
#include "viewer/browser_steps.h"

#include <QTransform>

namespace {

class ViewCommandsTest : public BrowserTest {
protected:
    // The browser covers the scripted screen, 1024 x 768.
    static constexpr int W = 1024;
    static constexpr int H = 768;
};

TEST_F(ViewCommandsTest, ZoomGrowsByAFifthAroundTheCentreAndShrinksIntoTheMiddle)
{
    picture("a.bmp", filled(qRgb(90, 10, 10), 640, 480));
    startViewer(folder.filePath("pics/a.bmp"));
    settle();
    const QRect natural = Form27->Image1->geometry();
    ASSERT_EQ(natural, QRect(192, 144, 640, 480));

    Form27->N5->click();
    EXPECT_EQ(Form27->Image1->geometry(), QRect(128, 96, 768, 576)) << "64 left and 48 up";
    EXPECT_TRUE(Form27->Image1->isHidden());
    EXPECT_TRUE(Form27->Timer2->enabled());
    Form27->Timer2->fire();
    EXPECT_EQ(shared().PictureRect, QRect(128, 96, 768, 576)) << "the repaint tick draws it there";

    Form27->N6->click();
    const int w = roundHalfEven(768 - 768 / 5.0);
    const int h = roundHalfEven(576 - 576 / 5.0);
    EXPECT_EQ(Form27->Image1->geometry(), QRect(centredIn(W, w), centredIn(H, h), w, h));
    EXPECT_FALSE(setting("picshowpic").has_value()) << "zooming is not remembered";

    // A picture change ends the zoom.
    Form27->N1Click();
    landed();
    settle();
    EXPECT_EQ(Form27->Image1->geometry(), natural);
}

TEST_F(ViewCommandsTest, ZoomStopsAtItsLimits)
{
    picture("a.bmp", filled(qRgb(90, 10, 10), 300, 200));
    startViewer(folder.filePath("pics/a.bmp"));
    settle();

    for (int i = 0; i < 40; ++i)
        Form27->N5Click();
    const QSize largest = Form27->Image1->size();
    EXPECT_GE((largest.width() + largest.height()) / 2.0, 6000 - 0.5);
    EXPECT_LT((largest.width() + largest.height()) / 2.0 / 1.2, 6000) << "stops at the first step past the limit";

    for (int i = 0; i < 60; ++i)
        Form27->N6Click();
    const QSize smallest = Form27->Image1->size();
    EXPECT_LE((smallest.width() + smallest.height()) / 2.0, 100.5);
    EXPECT_GT((smallest.width() + smallest.height()) / 2.0 / 0.8, 100);
}

TEST_F(ViewCommandsTest, ZoomFromBestFitStartsFromTheFittedSize)
{
    picture("tall.bmp", filled(qRgb(10, 90, 10), 300, 600));
    picture("wide.bmp", filled(qRgb(10, 10, 90), 800, 200));
    startViewer(folder.filePath("pics/tall.bmp"));
    settle();

    // Best fit chosen by hand, the centring tick not armed: the zoom starts from the fit.
    Form27->N8->click();
    ASSERT_FALSE(Form27->Timer1->enabled());
    Form27->N5Click();
    EXPECT_FALSE(Form27->N8->checked());
    EXPECT_EQ(Form27->Image1->height(), roundHalfEven(H * 1.2));
    EXPECT_EQ(Form27->Image1->width(), roundHalfEven(roundHalfEven(300 / (600.0 / H)) * 1.2));

    // Right after a picture change in best fit, the centring tick puts it at its own size in
    // the middle first; the next zoom then enlarges that.
    Form27->N8->click();
    Form27->N1Click();
    landed();
    ASSERT_TRUE(Form27->Timer1->enabled());
    Form27->N5Click();
    settle();
    EXPECT_EQ(Form27->Image1->geometry(), QRect(centredIn(W, 800), centredIn(H, 200), 800, 200));
    Form27->N5Click();
    EXPECT_EQ(Form27->Image1->size(), QSize(960, 240));
}

TEST_F(ViewCommandsTest, RotationTurnsThePicturePixelForPixel)
{
    // Three by two, every pixel its own colour.
    const QImage original = pictureOf(
        3, 2, {qRgb(1, 0, 0), qRgb(2, 0, 0), qRgb(3, 0, 0), qRgb(4, 0, 0), qRgb(5, 0, 0), qRgb(6, 0, 0)});
    const QString path = picture("p.bmp", original);
    const QByteArray file = folder.readBytes("pics/p.bmp");
    startViewer(path);
    settle();

    const struct {
        MenuItem* Tform27::*item;
        QSize size;
        QPoint whereFirstPixelGoes;  // pixel (0, 0) of the picture before
    } turns[] = {
        {&Tform27::N902, {2, 3}, {1, 0}},   // (x, y) -> (H - 1 - y, x)
        {&Tform27::N1801, {2, 3}, {1, 2}},  // (x, y) -> (W - 1 - x, H - 1 - y)
        {&Tform27::N2701, {3, 2}, {0, 1}},  // (x, y) -> (y, W - 1 - x)
    };
    for (const auto& t : turns) {
        const QImage before = shown();
        (Form27->*t.item)->click();
        EXPECT_EQ(shown().size(), t.size);
        EXPECT_EQ(shown().pixel(t.whereFirstPixelGoes), before.pixel(0, 0));
        EXPECT_EQ(onSurface(), shown());
        EXPECT_EQ(shared().PttBitmap, shown());
        EXPECT_TRUE(Form27->Timer1->enabled());
        settle();
        EXPECT_EQ(Form27->Image1->size(), t.size);
    }
    const QImage once = shown();

    // Four quarter turns give the picture back; the file never changes.
    for (int i = 0; i < 4; ++i)
        Form27->N902Click();
    EXPECT_EQ(shown(), once);
    Form27->N8->click();
    Form27->N902Click();
    EXPECT_FALSE(Form27->N8->checked()) << "rotation leaves best fit";
    EXPECT_EQ(folder.readBytes("pics/p.bmp"), file);

    const QImage thin = pictureOf(1, 3, {qRgb(7, 0, 0), qRgb(8, 0, 0), qRgb(9, 0, 0)});
    Form27->SetBrowserPicture(thin);
    Form27->N902Click();
    EXPECT_EQ(shown(), pictureOf(3, 1, {qRgb(9, 0, 0), qRgb(8, 0, 0), qRgb(7, 0, 0)}));
}

// A camera's photo shown in best fit, decoded reduced, is turned from its file: every pixel is the
// whole photo's, upright as its EXIF orientation stands it and then turned, and four turns give it
// back.
TEST_F(ViewCommandsTest, APhotoShownReducedTurnsAsTheWholePhotoTurns)
{
    const QImage upright = photoPicture(QSize(2400, 1600));
    const QByteArray jpeg = withExifOrientation(pictureFileOf(storedForOrientation(upright, 6), "JPEG"), 6);
    folder.writeBytes("pics/photo.jpg", jpeg);
    const QImage whole = decodeJpeg(jpeg);
    ASSERT_EQ(whole.size(), upright.size());
    SettingsKey().writeInteger(settingsvalue::Picshowpic, 1);
    startViewer(folder.filePath("pics/photo.jpg"));
    settle();
    ASSERT_LT(shown().width(), whole.width()) << "shown reduced in best fit";

    const struct {
        MenuItem* Tform27::*item;
        int degrees;  // from upright
    } turns[] = {{&Tform27::N902, 90}, {&Tform27::N1801, 270}, {&Tform27::N2701, 180}, {&Tform27::N1801, 0}};
    for (const auto& t : turns) {
        (Form27->*t.item)->click();
        EXPECT_EQ(shown(), whole.transformed(QTransform().rotate(t.degrees))) << t.degrees;
        EXPECT_EQ(Form27->ShownQuarterTurns, t.degrees / 90);
        EXPECT_EQ(onSurface(), shown());
    }
    EXPECT_EQ(folder.readBytes("pics/photo.jpg"), jpeg);
}

}  // namespace
