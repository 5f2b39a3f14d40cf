// The special elements as a person sees them: frames, the title bar, the text box, a function
// picture and a title in their hover looks, the frame dialog and an open popup menu. The pictures
// are written to the screenshots folder to be looked at as well.
#include "specials_fixture.h"

#include "forms/tform9.h"
#include "support/screenshot.h"

#include <QPainter>

namespace {

using SpecialsScreenshot = CanvasSpecialsTest;

TEST_F(SpecialsScreenshot, CanvasWithSpecialElementsAndHoverLooks)
{
    folder.copyProgramResources();
    QImage background(573, 430, QImage::Format_RGB32);
    {
        QPainter painter(&background);
        QLinearGradient gradient(0, 0, 0, 430);
        gradient.setColorAt(0, QColor(230, 240, 255));
        gradient.setColorAt(1, QColor(120, 160, 220));
        painter.fillRect(background.rect(), gradient);
    }
    QDir().mkpath(folder.filePath(QStringLiteral("skin")));
    ASSERT_TRUE(background.save(folder.filePath(QStringLiteral("skin/back.bmp"))));
    writePicture(QStringLiteral("\\skin\\hover.bmp"), QSize(84, 41), QColor(255, 200, 0));
    startCanvas(QStringLiteral(
        "[sys]\r\nkeep=false\r\n"
        "[form3]\r\npicture=true\r\npicline=\\skin\\back.bmp\r\n"
        "[shape1]\r\nvisible=true\r\ntop=60\r\nleft=30\r\nheight=120\r\nwidth=160\r\nlcolor=16776960\r\nwcolor=128\r\n"
        "size=3\r\nShape=3\r\nmode=1\r\nstyle=2\r\nalign=2\r\n"
        "[shape2]\r\nvisible=true\r\ntop=200\r\nleft=40\r\nheight=90\r\nwidth=90\r\nlcolor=255\r\nwcolor=0\r\n"
        "size=2\r\nShape=0\r\nmode=13\r\nstyle=6\r\nalign=2\r\n"
        "[picforcaption]\r\nvisible=true\r\ntop=0\r\nleft=0\r\nwidth=573\r\nheight=30\r\npicture=\\DATA\\pic\\CAPTION.bmp\r\n"
        "[memo]\r\nvisible=true\r\ntop=60\r\nleft=240\r\nheight=110\r\nwidth=300\r\ncolor=16777215\r\n"
        "ScrollBars=Vertical\r\nfont.name=宋体\r\nfont.size=11\r\nfont.color=0\r\n"
        "[htmforpic]\r\nvisible=true\r\ntop=320\r\nleft=240\r\nheight=41\r\nwidth=84\r\n"
        "picture=\\DATA\\pic\\htm.jpg\r\npicture2=\\skin\\hover.bmp\r\n"
        "[mailforpic]\r\nvisible=true\r\ntop=320\r\nleft=340\r\nheight=41\r\nwidth=84\r\npicture=\\DATA\\pic\\mail.jpg\r\n"
        "[shellforlabel]\r\nvisible=true\r\ntop=380\r\nleft=240\r\ncaption=介面转换\r\nautosize=1\r\ntransparent=1\r\n"
        "font.name=宋体\r\nfont.size=12\r\nfont.color=0\r\n"
        "font.name2=黑体\r\nfont.size2=14\r\nfont.color2=255\r\nfont.style.fsunderline2=1\r\n"));
    Form1->Button1Click();
    Form3->Memo1->setText(QStringLiteral("共享文本：点击副控件会显示相应的文本。"));
    Form3->Button2Click();
    Form3->PictureMouseMove(46, 0, 5, 5);
    Form3->Labels[37]->events.onMouseMove(0, 2, 2);
    const QImage canvas = takeScreenshot(Form3, QStringLiteral("canvas_specials"));

    auto place = [](const char* section) { return placeIn(Form3, Form3->elementComponent(QLatin1String(section))); };
    const QRgb window = canvas.pixel(560, 420);
    // Frame 1: its border in its border colour (dark red), its cross hatch in its line colour (cyan).
    const QRect frame1 = place("shape1");
    EXPECT_EQ(frame1, QRect(30, 60, 160, 120));
    EXPECT_TRUE(alike(canvas.pixel(frame1.left() + 1, frame1.center().y()), qRgb(128, 0, 0)));
    EXPECT_GT(pixelsLike(canvas, frame1.adjusted(5, 5, -5, -5), qRgb(0, 255, 255)), 500);
    // Frame 2: a filled ellipse, with the window in its corners.
    const QRect frame2 = place("shape2");
    EXPECT_EQ(frame2, QRect(40, 200, 90, 90));
    EXPECT_FALSE(alike(canvas.pixel(frame2.center()), window));
    EXPECT_TRUE(alike(canvas.pixel(frame2.topLeft() + QPoint(2, 2)), window));
    EXPECT_TRUE(alike(canvas.pixel(frame2.bottomRight() - QPoint(2, 2)), window));
    // The title bar and the e-mail picture with their pictures, the home-page picture under the
    // mouse in its hover picture.
    for (const char* section : {"picforcaption", "mailforpic"}) {
        const QRect at = place(section);
        const QImage own = Form3->elementComponent(QLatin1String(section))->grab().toImage();
        EXPECT_TRUE(alike(canvas.pixel(at.center()), own.pixel(at.center() - at.topLeft()))) << section;
        EXPECT_GT(inkIn(canvas, at), 20) << section;
    }
    EXPECT_EQ(pixelsLike(canvas, place("htmforpic"), qRgb(255, 200, 0)), 84 * 41);
    // The text box with its text, the switch title under the mouse in its hover font.
    EXPECT_GT(inkIn(canvas, place("memo").adjusted(3, 3, -20, -3)), 50);
    EXPECT_GT(pixelsLike(canvas, place("shellforlabel"), qRgb(255, 0, 0)), 30);
    EXPECT_TRUE(captionsNotShown(canvas, Form3).isEmpty()) << captionsNotShown(canvas, Form3).join(", ").toStdString();

    shared().CurrentElement = QStringLiteral("shape1");
    Form3->ShapeContextPopup(2);
    const QImage dialog = takeScreenshot(Form9, QStringLiteral("frame_dialog"));
    EXPECT_TRUE(captionsNotShown(dialog, Form9).isEmpty()) << captionsNotShown(dialog, Form9).join(", ").toStdString();

    shared().CurrentElement = QStringLiteral("allpic");
    PopupMenu* menu = Form3->PopupMenus[3];
    emit menu->aboutToShow();
    menu->adjustSize();
    const QImage shot = takeScreenshot(menu, QStringLiteral("picture_menu_allpic"));
    EXPECT_TRUE(menuItemsNotShown(shot, menu).isEmpty()) << menuItemsNotShown(shot, menu).join(", ").toStdString();
}

}  // namespace
