// The loader's finishing steps on the windows: the album windows from their window sections,
// the main window's "auto" placement, the small browser, the sprite window, the shared text,
// the designer's colours and the frame's CD-album rule.
#include "loader_fixture.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform13.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform22.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace {

using LoaderWindows = LoaderTest;

TEST_F(LoaderWindows, SettingsAndAboutWindowsArePlacedByTheirAlign)
{
    createWindows();
    Form3->setBounds(100, 50, 800, 600);
    struct Case {
        const char* section;
        QRect geometry;
    };
    const Case cases[] = {
        {"align=alnone\r\ntop=10\r\nleft=20\r\nheight=200\r\nwidth=300\r\n", QRect(120, 60, 300, 200)},
        // round(400 + 100 - 320.5) = 180, halves to even; round(300 + 50 - 100) = 250
        {"align=auto1\r\nheight=200\r\nwidth=641\r\n", QRect(180, 250, 641, 200)},
        {"align=auto2\r\nheight=201\r\nwidth=301\r\n", QRect(362, 284, 301, 201)},
    };
    for (const Case& c : cases) {
        writeInterface(QStringLiteral("[form14]\r\n") + c.section + "[form15]\r\n" + c.section);
        load();
        EXPECT_EQ(Form14->geometry(), c.geometry) << c.section;
        EXPECT_EQ(Form15->geometry(), c.geometry) << c.section;
    }

    // At an odd place of the main window: round(101 + 400 - 320.5) = 180, round(51 + 300 - 100.5)
    // = 250; rounding the halves first and adding the place would give 181 and 251.
    Form3->setBounds(101, 51, 800, 600);
    writeInterface("[form15]\r\nalign=auto1\r\nheight=201\r\nwidth=641\r\n");
    load();
    EXPECT_EQ(Form15->geometry(), QRect(180, 250, 641, 201));
}

TEST_F(LoaderWindows, WindowPicturesAndColours)
{
    writePicture("\\pic\\sys.bmp", {50, 40}, Qt::red);
    writePicture("\\pic\\about.bmp", {60, 30}, Qt::blue);
    writeInterface(
        "[form15]\r\npicture=true\r\npicline=\\pic\\sys.bmp\r\nproportional=1\r\ncolor=255\r\n"
        "[form14]\r\npicline=\\pic\\about.bmp\r\ncolor=65280\r\n");
    load();
    EXPECT_TRUE(Form15->Image1->visible());
    EXPECT_EQ(Form15->Image1->picture().size(), QSize(50, 40));
    EXPECT_TRUE(Form15->Image1->proportional());
    EXPECT_EQ(Form15->color(), 255);
    EXPECT_EQ(Form14->Image1->picture().size(), QSize(60, 30));  // the about window has no "picture" word
    EXPECT_EQ(Form14->color(), 65280);

    writeInterface("[form15]\r\npicture=false\r\npicline=\\pic\\sys.bmp\r\n");
    load();
    EXPECT_TRUE(Form15->Image1->picture().isNull());
    EXPECT_FALSE(Form15->Image1->proportional());
}

TEST_F(LoaderWindows, EndWindowFromItsSection)
{
    writePicture("\\pic\\end.bmp", {400, 300}, Qt::red);
    writeInterface("[form5]\r\nalign=alnone\r\ntop=5\r\nleft=6\r\nheight=70\r\nwidth=80\r\ncolor=255\r\n");
    load();
    EXPECT_EQ(Form13->geometry(), QRect(6, 5, 80, 70));
    EXPECT_EQ(Form13->color(), 255);
    // Without a picture of its own the window keeps its built-in one.
    EXPECT_EQ(Form13->Image1->picture().size(), QSize(536, 348));

    // "auto": the window takes its picture's size and is centred on the 1024 x 768 screen.
    writeInterface("[form5]\r\nalign=auto\r\npicline=\\pic\\end.bmp\r\nproportional=1\r\n");
    load();
    EXPECT_EQ(Form13->geometry(), QRect(312, 234, 400, 300));
    EXPECT_TRUE(Form13->Image1->visible());
    EXPECT_TRUE(Form13->Image1->proportional());
    EXPECT_EQ(Form13->Image1->align(), Align::None);
}

TEST_F(LoaderWindows, MagnifierTakesItsStoredSize)
{
    writeInterface("[form22]\r\nwidth=200\r\nheight=$78\r\n");
    load();
    EXPECT_EQ(Form22->size(), QSize(200, 120)) << "\"$78\" is hexadecimal, as \"0x78\" is";
    EXPECT_EQ(Form22->Image1->geometry(), QRect(0, 0, 200, 120));
    EXPECT_EQ(Form22->Image1->align(), Align::None);
    writeInterface("");
    load();
    EXPECT_EQ(Form22->size(), QSize(138, 150));
}

TEST_F(LoaderWindows, AutoMainWindowIsCentredOrTakesItsRememberedPlace)
{
    writeSettingsValue("Form3.left", 11);
    struct Case {
        const char* text;
        QRect geometry;
    };
    const Case cases[] = {
        {"[sys]\r\nkeep=false\r\n[form25]\r\ncheckbox4=1\r\n", QRect(212, 184, 600, 400)},
        {"[sys]\r\nkeep=true\r\n[form25]\r\ncheckbox4=0\r\n", QRect(212, 184, 600, 400)},
        // Without "keep" the file is designed: centred.
        {"[form25]\r\ncheckbox4=1\r\n", QRect(212, 184, 600, 400)},
        {"[sys]\r\nkeep=true\r\n[form25]\r\ncheckbox4=1\r\n", QRect(11, 184, 600, 400)},
    };
    for (const Case& c : cases) {
        writeInterface(QStringLiteral("[form3]\r\nalign=auto\r\nheight=400\r\nwidth=600\r\n") + c.text);
        load();
        EXPECT_EQ(Form3->geometry(), c.geometry) << c.text;
    }
    writeInterface("[form3]\r\nalign=alnone\r\nheight=10\r\nwidth=10\r\n");
    load();
    EXPECT_EQ(Form3->size(), QSize(600, 400));  // only "auto" is the loader's
}

// The sprite window stands at its start offset from the main window, takes its picture's size
// and is cut to the figure: the picture's top-left colour is left out.
TEST_F(LoaderWindows, SpriteWindowIsPlacedSizedAndCut)
{
    QImage sprite(40, 30, QImage::Format_RGB32);
    sprite.fill(Qt::magenta);
    QPainter(&sprite).fillRect(QRect(10, 5, 20, 25), Qt::yellow);  // reaches the last row
    sprite.setPixel(0, 29, qRgb(0, 0, 0));                         // one pixel of the last row
    folder.writeBytes("\\pic\\sprite.bmp", [&] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        sprite.save(&buffer, "BMP");
        return bytes;
    }());
    writeInterface(
        "[rimform]\r\nvisible=true\r\n[move]\r\npic0=\\pic\\sprite.bmp\r\nmove0.top=-20\r\nmove0.left=30\r\n");
    createWindows();
    Form3->move(200, 100);
    Form29->Edit1->setText("pallimore");
    load();
    EXPECT_EQ(Form29->geometry(), QRect(230, 80, 40, 30));
    EXPECT_EQ(shared().RimOffsetTop, -20);
    EXPECT_EQ(shared().RimOffsetLeft, 30);
    const QRegion expected = QRegion(10, 5, 20, 25) + QRegion(0, 29, 1, 1);
    EXPECT_EQ(Form29->mask(), expected);
    // The main window is hidden: the sprite window waits for it.
    EXPECT_FALSE(Form29->visible());
    EXPECT_EQ(Form29->Edit1->text(), "pallimore");

    Form3->show();
    load();
    EXPECT_TRUE(Form29->visible());
    EXPECT_EQ(Form29->Edit1->text(), "");
}

TEST_F(LoaderWindows, SharedTextAndDesignerColours)
{
    folder.writeText("\\data\\begin.txt", "第一行\r\n第二行\r\n");
    writeSettingsValue("color", 255);
    writeSettingsValue("color2", 65280);
    writeInterface("");
    load();
    EXPECT_EQ(Form3->Memo1->lines(), QStringList({"第一行", "第二行"}));
    EXPECT_EQ(Form6->Memo1->color(), 255);
    EXPECT_EQ(Form6->Label1->color(), 65280);

    // A shared text saved as UTF-8 on this desktop reads as written.
    folder.writeBytes("\\data\\begin.txt", QStringLiteral("欢迎光临\n第二行").toUtf8());
    Form1->Button1Click();
    EXPECT_EQ(Form3->Memo1->lines(), QStringList({"欢迎光临", "第二行"}));
}

// A CD album whose next interface has no "cdrom" is no CD album any more: the stored paths of
// that interface are relative to the program folder again, and its pictures show.
TEST_F(LoaderWindows, CdAlbumRereadsCdromOfEveryInterface)
{
    writeInterface("[sys]\r\ncdrom=1\r\nkeep=true\r\n");
    folder.writeText("\\skin2.dat",
                     "[sys]\r\nkeep=true\r\n[sbutton1]\r\nvisible=true\r\ncaption=二\r\n"
                     "[spicture1]\r\nvisible=true\r\npicture=\\pic\\one.bmp\r\n");
    writePicture("\\pic\\one.bmp", {30, 20}, Qt::red);
    createWindows();
    ASSERT_EQ(shared().CdAlbumFlag, 1);
    load();
    EXPECT_EQ(Form1->Edit2->text(), folder.path() + "\\sys.dat");
    EXPECT_EQ(shared().CdAlbumFlag, 1);
    EXPECT_EQ(shared().InterfaceCutLength, 0);

    Form1->Edit2->setText(folder.path() + "/skin2.dat");
    load();
    EXPECT_EQ(shared().CurrentInterfacePath, folder.path() + "/skin2.dat");
    EXPECT_EQ(shared().CdAlbumFlag, 0);
    EXPECT_EQ(Form1->Edit1->text(), folder.path());
    EXPECT_EQ(shared().InterfaceCutLength, folder.path().size());
    EXPECT_EQ(Form3->SpeedButtons[1]->caption(), "二");
    EXPECT_EQ(Form3->Images[8]->picture().size(), QSize(30, 20));
}

}  // namespace
