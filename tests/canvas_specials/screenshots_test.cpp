// The special elements as a person sees them: frames, the title bar, the text box, a function
// picture and a title in their hover looks, the frame dialog and an open popup menu. The pictures
// are written to the screenshots folder to be looked at.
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
    EXPECT_FALSE(saveScreenshot(Form3, QStringLiteral("canvas_specials")).isEmpty());

    shared().CurrentElement = QStringLiteral("shape1");
    Form3->ShapeContextPopup(2);
    EXPECT_FALSE(saveScreenshot(Form9, QStringLiteral("frame_dialog")).isEmpty());

    shared().CurrentElement = QStringLiteral("allpic");
    PopupMenu* menu = Form3->PopupMenus[3];
    emit menu->aboutToShow();
    menu->adjustSize();
    EXPECT_FALSE(saveScreenshot(menu, QStringLiteral("picture_menu_allpic")).isEmpty());
}

}  // namespace
