// Pictures and glyphs as the loader reads them: which file each element shows, how the switches
// of a picture element are set, and that a file that cannot be decoded is skipped, reported
// once, and stops nothing else.
#include "loader_fixture.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform13.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "platform/core/platform_error.h"
#include "platform/jpeg_codec.h"
#include "support/photo_picture.h"

namespace {

using LoaderPictures = LoaderTest;

QString imageSection(const QString& name, const QString& keys)
{
    return QStringLiteral("[%1]\r\nvisible=true\r\n%2").arg(name, keys);
}

TEST_F(LoaderPictures, DamagedPictureInTheMiddleIsSkippedAndTheRestApplied)
{
    for (int k = 1; k <= 13; ++k)
        writePicture(QStringLiteral("\\pic\\%1.bmp").arg(k), {10 + k, 10}, Qt::blue);
    writeDamagedPicture("\\pic\\bad.jpg");
    writeDamagedPicture("\\pic\\bad.bmp");
    writePicture("\\pic\\end.png", {120, 90}, Qt::green);
    QString text =
        "[sys]\r\nkeep=true\r\n[form25]\r\ndown=1\r\ncheckbox5=200\r\n[form1]\r\nvisible=1\r\ntimer1=5000\r\n"
        "[form5]\r\npicline=\\pic\\end.png\r\n";
    for (int k = 1; k <= 13; ++k) {
        const QString picture = k == 12 || k == 13 ? "\\pic\\bad.jpg" : QStringLiteral("\\pic\\%1.bmp").arg(k);
        text += imageSection(QStringLiteral("picture%1").arg(k), "autosize=1\r\npicture=" + picture + "\r\n");
    }
    text += imageSection("spicture1", "picture=\\pic\\1.bmp\r\n");
    text += "[button1]\r\nvisible=true\r\npicture=\\pic\\bad.bmp\r\ncaption=一\r\n";
    text += "[sbutton1]\r\nvisible=true\r\npicture=\\pic\\2.bmp\r\n";
    text += "[shape1]\r\nvisible=true\r\nwidth=30\r\nheight=30\r\nalign=2\r\n";
    writeInterface(text);
    load();

    // The damaged sub images are shown without a picture; every other section is applied.
    for (int k = 1; k <= 13; ++k) {
        const Image* image = Form3->Images[17 + k];
        EXPECT_TRUE(image->visible()) << k;
        EXPECT_EQ(image->picture().isNull(), k == 12 || k == 13) << k;
        if (k != 12 && k != 13) {
            EXPECT_EQ(image->size(), QSize(10 + k, 10)) << k;
        }
    }
    EXPECT_TRUE(Form3->Images[8]->visible());
    EXPECT_TRUE(Form3->SpeedButtons[11]->visible());
    EXPECT_EQ(Form3->SpeedButtons[11]->caption(), "一");
    EXPECT_TRUE(Form3->SpeedButtons[11]->glyph().isNull());
    EXPECT_EQ(Form3->SpeedButtons[1]->glyph().size(), QSize(12, 10));
    EXPECT_TRUE(Form3->Shapes[2]->visible());
    // The finishing steps ran too.
    EXPECT_EQ(Form13->Image1->picture().size(), QSize(120, 90));
    EXPECT_EQ(Form3->alphaBlendValue(), 200);
    EXPECT_EQ(Form1->Timer1->interval(), 5000);

    // One report, naming each damaged file once.
    const QStringList messages = services->messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].count("bad.jpg"), 1);
    EXPECT_EQ(messages[0].count("bad.bmp"), 1);
    EXPECT_TRUE(services->errors().isEmpty());
}

TEST_F(LoaderPictures, EachPictureFileIsDecodedOncePerRun)
{
    writePicture("\\pic\\same.jpg", {64, 48}, Qt::red);
    writeInterface(imageSection("picture1", "picture=\\pic\\same.jpg\r\n")
                   + imageSection("picture2", "picture=\\pic\\same.jpg\r\n")
                   + imageSection("pic1", "picture=\\pic\\same.jpg\r\n"));
    load();
    const qint64 key = Form3->Images[18]->picture().image().cacheKey();
    EXPECT_EQ(Form3->Images[19]->picture().image().cacheKey(), key);
    EXPECT_EQ(Form3->Images[3]->picture().image().cacheKey(), key);
}

// What an element shows after a load is what the whole picture shows laid out in it, in either
// mode: pixel for pixel where it is drawn at its natural size, within what smooth scaling leaves
// where it is scaled, although a picture drawn smaller is decoded only at about that size. The
// picture keeps its natural size and its whole pixels for whatever reads them later.
TEST_F(LoaderPictures, ElementsShowTheWholePictureAsTheyLayItOut)
{
    const QSize natural(640, 480);
    folder.writeBytes("\\pic\\photo.jpg", encodeJpeg(photoPicture(natural), 90));
    const QImage whole = decodeJpegFile(folder.filePath("\\pic\\photo.jpg"));
    const struct {
        const char* section;
        int image;
        const char* keys;
        QRect drawn;  // main images centre their pictures
    } cases[] = {
        {"spicture1", 8, "width=120\r\nheight=90\r\nStretch=1\r\n", {0, 0, 120, 90}},
        {"spicture2", 9, "width=100\r\nheight=100\r\nproportional=1\r\n", {0, 12, 100, 75}},
        {"spicture3", 10, "width=90\r\nheight=200\r\nStretch=1\r\nproportional=1\r\n", {0, 66, 90, 67}},
        {"spicture4", 11, "width=70\r\nheight=50\r\n", {-285, -215, 640, 480}},
        {"spicture5", 12, "width=70\r\nheight=50\r\nStretch=1\r\nautosize=1\r\n", {0, 0, 640, 480}},
        {"spicture6", 13, "width=800\r\nheight=500\r\nStretch=1\r\n", {0, 0, 800, 500}},
    };
    for (const char* keep : {"false", "true"}) {
        QString text = QStringLiteral("[sys]\r\nkeep=%1\r\n").arg(keep);
        for (const auto& c : cases)
            text += imageSection(c.section, QString::fromLatin1(c.keys) + "picture=\\pic\\photo.jpg\r\n");
        writeInterface(text);
        load();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.section) + " keep=" + keep);
            Image* image = Form3->Images[c.image];
            ASSERT_EQ(image->destRect(), c.drawn);
            EXPECT_EQ(image->picture().size(), natural);
            const bool scaled = c.drawn.size() != natural;
            const bool reduced = c.drawn.width() <= natural.width() / 2 && c.drawn.height() <= natural.height() / 2;
            EXPECT_EQ(image->picture().frameToDraw(0, QSize(1, 1)).size(), reduced ? c.drawn.size() : natural);

            const QRect seen = c.drawn.intersected(image->rect());
            const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(seen);
            const QImage laidOut = scaled
                                       ? whole.scaled(c.drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                       : whole;
            const QImage expected = laidOut.copy(seen.translated(-c.drawn.topLeft()));
            if (scaled) {
                const PictureDifference difference = pictureDifference(shown, expected);
                EXPECT_LE(difference.mean, 1.5);
                EXPECT_LE(difference.largest, 40);
            } else {
                EXPECT_EQ(shown, expected);
            }
            EXPECT_EQ(image->picture().image(), whole);
        }
        Form6->Button2Click();
    }
}

// An element whose auto-size an earlier run left on takes its new picture's natural size, and
// shows the picture whole, although its section now stretches it into a small size.
TEST_F(LoaderPictures, AutoSizeLeftOnShowsTheNewPictureWhole)
{
    writePicture("\\pic\\a.bmp", {30, 20}, Qt::red);
    folder.writeBytes("\\pic\\photo.jpg", encodeJpeg(photoPicture({320, 240}), 90));
    writeInterface(imageSection("spicture4", "autosize=1\r\npicture=\\pic\\a.bmp\r\n"));
    load();
    writeInterface(
        imageSection("spicture4", "autosize=0\r\nwidth=40\r\nheight=30\r\nStretch=1\r\npicture=\\pic\\photo.jpg\r\n"));
    load();
    Image* image = Form3->Images[11];
    EXPECT_EQ(image->size(), QSize(320, 240));
    EXPECT_EQ(image->grab().toImage().convertToFormat(QImage::Format_RGB32),
              decodeJpegFile(folder.filePath("\\pic\\photo.jpg")));
}

// A picture that cannot be decoded is reported as a whole decode of it reports it, once, in the
// order the loader meets it, in either mode and whatever size it was to be shown at.
TEST_F(LoaderPictures, UndecodablePicturesAreReportedAsAWholeDecodeReportsThem)
{
    const QByteArray photo = encodeJpeg(photoPicture({320, 240}), 90);
    folder.writeBytes("\\pic\\cut.jpg", photo.left(photo.size() / 2));
    writeDamagedPicture("\\pic\\bad.jpg");
    writeDamagedPicture("\\pic\\bad.png");
    folder.writeBytes("\\pic\\photo.xyz", photo);
    const QString stretched = "width=40\r\nheight=30\r\nStretch=1\r\n";
    const QString sections = imageSection("spicture1", "picture=\\pic\\photo.xyz\r\n")
                             + imageSection("spicture2", stretched + "picture=\\pic\\bad.jpg\r\n")
                             + imageSection("spicture3", stretched + "picture=\\pic\\cut.jpg\r\n")
                             + imageSection("picture5", stretched + "picture=\\pic\\cut.jpg\r\n")
                             + imageSection("picture6", "picture=\\pic\\bad.jpg\r\n")
                             + imageSection("allpic", stretched + "picture=\\pic\\bad.png\r\n");
    for (const char* keep : {"false", "true"}) {
        SCOPED_TRACE(keep);
        services->clear();
        writeInterface(QStringLiteral("[sys]\r\nkeep=%1\r\n[form25]\r\ndown=1\r\n").arg(keep) + sections);
        load();
        QStringList expected;
        for (const char* stored : {"\\pic\\bad.png", "\\pic\\bad.jpg", "\\pic\\cut.jpg", "\\pic\\photo.xyz"}) {
            try {
                Picture::load(Form1->Edit1->text() + QLatin1String(stored));
                ADD_FAILURE() << stored << " decodes";
            } catch (const PlatformError& error) {
                expected.append(error.message());
            }
        }
        const QStringList messages = services->messages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].split('\n').mid(1), expected);
        for (int image : {8, 9, 10, 22, 23, 54}) {
            EXPECT_TRUE(Form3->Images[image]->picture().isNull()) << image;
            EXPECT_TRUE(Form3->Images[image]->visible()) << image;
        }
        Form6->Button2Click();
    }
}

TEST_F(LoaderPictures, ImageVariants)
{
    writePicture("\\pic\\a.bmp", {30, 20}, Qt::red);
    writePicture("\\pic\\b.JPG", {40, 25}, Qt::blue);
    folder.writeBytes("\\pic\\folder.bmp\\x", "");
    writeInterface(
        imageSection("allpic", "transparent=1\r\nwidth=100\r\nheight=100\r\npicture=\\pic\\a.bmp\r\n")
        + imageSection("captionpic", "transparent=1\r\nstretch=1\r\n")
        + imageSection("changeforpic", "time=2\r\npicture=\\pic\\a.bmp\r\npage1=\\pic\\missing.bmp\r\ntimer=0\r\n")
        + imageSection("rimforpic", "picture=\\pic\\b.JPG\r\n")
        + imageSection("pageforpic", "picture=\\pic\\folder.bmp\r\n")
        + imageSection("picforcaption", "align=altop\r\nwidth=100\r\nStretch=1\r\n")
        + imageSection("pic2", "align=altop\r\n"));
    createWindows();
    Form3->resize(640, 480);
    Form3->Images[54]->setTransparent(true);
    load();
    const Image* shared = Form3->Images[54];
    EXPECT_TRUE(shared->center());       // "transparent" is the shared image's centring
    EXPECT_TRUE(shared->transparent());  // and its transparency is left alone
    EXPECT_EQ(shared->destRect(), QRect(35, 40, 30, 20));
    EXPECT_TRUE(Form3->Images[53]->transparent());
    EXPECT_TRUE(Form3->Images[53]->stretch());  // "stretch" is the same key as "Stretch"
    // The changing picture shows its list's first picture, never "picture", while its list has one.
    EXPECT_TRUE(Form3->Images[58]->picture().isNull());
    EXPECT_EQ(::shared().SlideIndex, 1);
    EXPECT_EQ(Form3->Timer2->interval(), 0);
    EXPECT_EQ(Form3->Images[59]->picture().kind(), Picture::Jpeg);
    EXPECT_TRUE(Form3->Images[56]->picture().isNull());
    // The title bar docks to the top and has no stretch; other pictures have no "align".
    EXPECT_EQ(Form3->Images[38]->geometry(), QRect(0, 0, 640, 30));
    EXPECT_FALSE(Form3->Images[38]->stretch());
    EXPECT_EQ(Form3->Images[4]->align(), Align::None);

    writeInterface(imageSection("changeforpic", "time=0\r\npicture=\\pic\\a.bmp\r\n")
                   + imageSection("picforcaption", "align=ALTOP\r\nwidth=100\r\ntop=50\r\n"));
    Form3->Images[38]->setAlign(Align::None);
    load();
    EXPECT_EQ(Form3->Images[58]->picture().size(), QSize(30, 20));
    EXPECT_EQ(Form3->Timer2->interval(), 3000);
    EXPECT_EQ(Form3->Images[38]->geometry(), QRect(0, 50, 100, 30));
}

// Auto-size is a standing switch: the size and picture are set before it is read.
TEST_F(LoaderPictures, AutoSizeLeftOnByAnEarlierRunEndsWithThePicturesSize)
{
    writePicture("\\pic\\a.bmp", {30, 20}, Qt::red);
    writeInterface(imageSection("spicture4", "autosize=1\r\npicture=\\pic\\a.bmp\r\n"));
    load();
    EXPECT_EQ(Form3->Images[11]->size(), QSize(30, 20));
    writeInterface(imageSection("spicture4", "autosize=0\r\nwidth=70\r\nheight=60\r\npicture=\\pic\\gone.bmp\r\n"));
    load();
    EXPECT_EQ(Form3->Images[11]->size(), QSize(30, 20));
    EXPECT_FALSE(Form3->Images[11]->autoSize());
    load();
    EXPECT_EQ(Form3->Images[11]->size(), QSize(70, 60));
}

TEST_F(LoaderPictures, GlyphsAreBitmapsAndOnlyAnExistingFileChangesThem)
{
    writePicture("\\pic\\g.bmp", {16, 16}, Qt::red);
    writePicture("\\pic\\real.png", {16, 16}, Qt::red);
    folder.writeBytes("\\pic\\png-in-disguise.bmp", folder.readBytes("\\pic\\real.png"));
    folder.writeBytes("\\pic\\empty.bmp", QByteArray());
    writeInterface(
        "[sbutton1]\r\nvisible=true\r\npicture=\\pic\\g.bmp\r\n[sbutton2]\r\nvisible=true\r\npicture=\\pic\\g.bmp\r\n"
        "[sbutton3]\r\nvisible=true\r\npicture=\\pic\\g.bmp\r\n");
    load();
    writeInterface(
        "[sbutton1]\r\nvisible=true\r\npicture=false\r\n[sbutton2]\r\nvisible=true\r\npicture=\\pic\\empty.bmp\r\n"
        "[sbutton3]\r\nvisible=true\r\npicture=\\pic\\png-in-disguise.bmp\r\n");
    load();
    EXPECT_EQ(Form3->SpeedButtons[1]->glyph().size(), QSize(16, 16));  // "false": unchanged
    EXPECT_TRUE(Form3->SpeedButtons[2]->glyph().isNull());             // an empty file: no glyph
    EXPECT_EQ(Form3->SpeedButtons[3]->glyph().size(), QSize(16, 16));  // not a bitmap: skipped
    ASSERT_EQ(services->messages().size(), 1);
    EXPECT_TRUE(services->messages()[0].contains("png-in-disguise.bmp"));
}

}  // namespace
