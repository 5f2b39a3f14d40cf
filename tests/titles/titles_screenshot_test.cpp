// The title elements as a person sees them: main and sub titles on the canvas with one in its
// hover font, the title menu over a main title and over the page indicator, the general settings
// dialog opened on a title and the link editor laid out for titles. The pictures are written to
// the screenshots folder to be looked at as well.
#include "titles_fixture.h"

#include "support/screenshot.h"

#include <QDir>

namespace {

using TitlesScreenshot = TitleTest;

TEST_F(TitlesScreenshot, TitlesTheirMenuAndTheirDialogs)
{
    folder.copyProgramResources();
    QDir().mkpath(folder.filePath("DATA"));
    startDesign(designFile(
        "[slabel1]\r\nvisible=true\r\ntop=40\r\nleft=30\r\ncaption=风景\r\nautosize=1\r\nfont.name=黑体\r\nfont.size=14\r\n"
        "font.color=8388608\r\nfont.size2=16\r\nfont.color2=255\r\nfont.style.fsunderline2=1\r\n"
        "[slabel2]\r\nvisible=true\r\ntop=40\r\nleft=130\r\ncaption=人物\r\nautosize=1\r\nfont.name=黑体\r\nfont.size=14\r\n"
        "[label1]\r\nvisible=true\r\ntop=100\r\nleft=30\r\ncaption=Label1\r\nautosize=1\r\nfont.size=10\r\n"
        "[label2]\r\nvisible=true\r\ntop=130\r\nleft=30\r\ncaption=label2\r\nautosize=1\r\ntransparent=1\r\nfont.size=10\r\n"
        "[pageforlabel]\r\nvisible=true\r\ntop=380\r\nleft=240\r\ncaption=页     数\r\nheight=17\r\nwidth=73\r\nfont.size=10\r\n"));
    Form1->Button1Click();
    Form3->Button2Click();
    Form3->Labels[1]->events.onMouseMove(0, 2, 2);
    Form3->Labels[2]->click();
    const QImage canvas = takeScreenshot(Form3, "titles_canvas");

    // Every title shows its caption at its place: main title 1 under the mouse in its hover font
    // (red, underlined), main title 2 in its own font (black), the page indicator with its page.
    EXPECT_TRUE(captionsNotShown(canvas, Form3).isEmpty()) << captionsNotShown(canvas, Form3).join(", ").toStdString();
    const QRect hovered = placeIn(Form3, Form3->elementComponent("slabel1"));
    const QRect plain = placeIn(Form3, Form3->elementComponent("slabel2"));
    EXPECT_EQ(hovered.topLeft(), QPoint(30, 40));
    EXPECT_EQ(plain.topLeft(), QPoint(130, 40));
    EXPECT_GT(pixelsLike(canvas, hovered, qRgb(255, 0, 0)), 20) << "the hover font's colour";
    EXPECT_EQ(pixelsLike(canvas, hovered, qRgb(0, 0, 128)), 0) << "not the normal font's";
    const int underline = hovered.bottom() - 2;
    EXPECT_GT(pixelsLike(canvas, {hovered.left(), underline, hovered.width(), 3}, qRgb(255, 0, 0)), hovered.width() / 2)
        << "the underline";
    EXPECT_GT(pixelsLike(canvas, plain, qRgb(0, 0, 0)), 20);
    EXPECT_EQ(pixelsLike(canvas, plain, qRgb(255, 0, 0)), 0);

    for (const char* section : {"slabel3", "pageforlabel"}) {
        shared().CurrentElement = section;
        PopupMenu* menu = Form3->PopupMenus[4];
        emit menu->aboutToShow();
        menu->adjustSize();
        const QImage shot = takeScreenshot(menu, QStringLiteral("title_menu_%1").arg(section));
        EXPECT_TRUE(menuItemsNotShown(shot, menu).isEmpty())
            << section << ": " << menuItemsNotShown(shot, menu).join(", ").toStdString();
    }

    // The dialogs show every caption of the page they open on.
    shared().CurrentElement = "label2";
    Form3->N32Click();
    for (TabSheet* page : {Form4->TabSheet1, Form4->TabSheet2}) {
        Form4->PageControl1->setActivePage(page);
        const QImage shot = takeScreenshot(
            Form4, page == Form4->TabSheet1 ? "title_general_settings" : "title_general_settings_caption");
        EXPECT_TRUE(captionsNotShown(shot, Form4).isEmpty()) << captionsNotShown(shot, Form4).join(", ").toStdString();
    }
    Form4->closeForm();

    shared().CurrentElement = "slabel2";
    Form3->N31Click();
    Form8->PageControl1->setActivePage(Form8->TabSheet1);
    const QImage editor = takeScreenshot(Form8, "title_link_editor");
    EXPECT_TRUE(captionsNotShown(editor, Form8).isEmpty()) << captionsNotShown(editor, Form8).join(", ").toStdString();
}

}  // namespace
