// The title elements as a person sees them: main and sub titles on the canvas with one in its
// hover font, the title menu over a main title and over the page indicator, the general settings
// dialog opened on a title and the link editor laid out for titles. The pictures are written to
// the screenshots folder to be looked at.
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
    EXPECT_FALSE(saveScreenshot(Form3, "titles_canvas").isEmpty());

    for (const char* section : {"slabel3", "pageforlabel"}) {
        shared().CurrentElement = section;
        PopupMenu* menu = Form3->PopupMenus[4];
        emit menu->aboutToShow();
        menu->adjustSize();
        EXPECT_FALSE(saveScreenshot(menu, QStringLiteral("title_menu_%1").arg(section)).isEmpty());
    }

    shared().CurrentElement = "label2";
    Form3->N32Click();
    EXPECT_FALSE(saveScreenshot(Form4, "title_general_settings").isEmpty());
    Form4->PageControl1->setActivePage(Form4->TabSheet2);
    EXPECT_FALSE(saveScreenshot(Form4, "title_general_settings_caption").isEmpty());
    Form4->closeForm();

    shared().CurrentElement = "slabel2";
    Form3->N31Click();
    Form8->PageControl1->setActivePage(Form8->TabSheet1);
    EXPECT_FALSE(saveScreenshot(Form8, "title_link_editor").isEmpty());
}

}  // namespace
