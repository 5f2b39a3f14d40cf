// Pictures and glyphs as the loader reads them: which file each element shows, how the switches
// of a picture element are set, and that a file that cannot be decoded is skipped, reported
// once, and stops nothing else.
#include "loader_fixture.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform13.h"
#include "forms/tform3.h"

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
    QString text = "[sys]\r\nkeep=true\r\n[form25]\r\ndown=1\r\ncheckbox5=200\r\n[form1]\r\nvisible=1\r\ntimer1=5000\r\n"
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
    writeInterface(imageSection("picture1", "picture=\\pic\\same.jpg\r\n") + imageSection("picture2", "picture=\\pic\\same.jpg\r\n")
                   + imageSection("pic1", "picture=\\pic\\same.jpg\r\n"));
    load();
    const qint64 key = Form3->Images[18]->picture().image().cacheKey();
    EXPECT_EQ(Form3->Images[19]->picture().image().cacheKey(), key);
    EXPECT_EQ(Form3->Images[3]->picture().image().cacheKey(), key);
}

// A played album never shows a stretched picture at its natural size, so a large JPEG is decoded
// at a reduced scale that still covers the element; the designer keeps the whole picture.
TEST_F(LoaderPictures, StretchedJpegIsDecodedAtTheShownSizeInPlayMode)
{
    writePicture("\\pic\\photo.jpg", {800, 600}, Qt::darkGreen);
    const QString sections = imageSection("spicture1", "width=90\r\nheight=70\r\nStretch=1\r\npicture=\\pic\\photo.jpg\r\n")
        + imageSection("spicture2", "width=90\r\nheight=70\r\npicture=\\pic\\photo.jpg\r\n")
        + imageSection("spicture3", "width=90\r\nheight=70\r\nStretch=1\r\nautosize=1\r\npicture=\\pic\\photo.jpg\r\n");
    writeInterface("[sys]\r\nkeep=true\r\n" + sections);
    load();
    EXPECT_EQ(Form3->Images[8]->picture().size(), QSize(100, 75));
    EXPECT_EQ(Form3->Images[8]->destRect(), QRect(0, 0, 90, 70));
    EXPECT_EQ(Form3->Images[9]->picture().size(), QSize(800, 600));
    EXPECT_EQ(Form3->Images[10]->picture().size(), QSize(800, 600));
    EXPECT_EQ(Form3->Images[10]->size(), QSize(800, 600));

    writeInterface("[sys]\r\nkeep=false\r\n" + sections);
    load();
    EXPECT_EQ(Form3->Images[8]->picture().size(), QSize(800, 600));
}

TEST_F(LoaderPictures, ImageVariants)
{
    writePicture("\\pic\\a.bmp", {30, 20}, Qt::red);
    writePicture("\\pic\\b.JPG", {40, 25}, Qt::blue);
    folder.writeBytes("\\pic\\folder.bmp\\x", "");
    writeInterface(imageSection("allpic", "transparent=1\r\nwidth=100\r\nheight=100\r\npicture=\\pic\\a.bmp\r\n")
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
    EXPECT_TRUE(shared->center());        // "transparent" is the shared image's centring
    EXPECT_TRUE(shared->transparent());   // and its transparency is left alone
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
    writeInterface("[sbutton1]\r\nvisible=true\r\npicture=\\pic\\g.bmp\r\n[sbutton2]\r\nvisible=true\r\npicture=\\pic\\g.bmp\r\n"
                   "[sbutton3]\r\nvisible=true\r\npicture=\\pic\\g.bmp\r\n");
    load();
    writeInterface("[sbutton1]\r\nvisible=true\r\npicture=false\r\n[sbutton2]\r\nvisible=true\r\npicture=\\pic\\empty.bmp\r\n"
                   "[sbutton3]\r\nvisible=true\r\npicture=\\pic\\png-in-disguise.bmp\r\n");
    load();
    EXPECT_EQ(Form3->SpeedButtons[1]->glyph().size(), QSize(16, 16));  // "false": unchanged
    EXPECT_TRUE(Form3->SpeedButtons[2]->glyph().isNull());             // an empty file: no glyph
    EXPECT_EQ(Form3->SpeedButtons[3]->glyph().size(), QSize(16, 16));  // not a bitmap: skipped
    ASSERT_EQ(services->messages().size(), 1);
    EXPECT_TRUE(services->messages()[0].contains("png-in-disguise.bmp"));
}

}  // namespace
