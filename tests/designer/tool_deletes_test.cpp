#include "tool_bars_fixture.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"

#include <QFile>

namespace {

using ToolDeletes = ToolBarsTest;

void hover(int tool)
{
    Form6->SpeedButtons[tool]->events.onMouseMove(0, 1, 1);
}

QString placed(const QStringList& sections)
{
    QString text;
    for (const QString& section : sections)
        text += QStringLiteral("[%1]\r\nvisible=true\r\n").arg(section);
    return text;
}

// "删除" of a function tool deletes the element's button, image and title forms in turn, with
// the other members of a pair or of the page group, and the adjust-2 element with the window
// adjustment; every form gets its reset section, placed or not.
TEST_F(ToolDeletes, FunctionToolsDeleteEveryFormOfTheirElement)
{
    struct DeleteCase {
        int tool;
        QStringList deleted;
        const char* last;  // CurrentElement afterwards
    };
    const DeleteCase cases[] = {
        {3, {"closeforbutton", "closeforpic", "closeforlabel"}, "closeforlabel"},
        {1,
         {"pagebutton1", "pagepic1", "pagelabel1", "pagebutton2", "pagepic2", "pagelabel2", "pagebutton3", "pagepic3",
          "pagelabel3", "pagebutton4", "pagepic4", "pagelabel4"},
         "pagelabel4"},
        {22, {"formbutton", "formpic", "formlabel", "seebutton", "seepic", "seelabel"}, "seelabel"},
        {11, {"htm", "htmforpic", "htmforlabel", "mail", "mailforpic", "mailforlabel"}, "mailforlabel"},
        {17, {"next1", "next1forpic", "next1forlabel", "next2", "next2forpic", "next2forlabel"}, "next2forlabel"},
    };
    startTools();
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.tool);
        rewriteWorking(placed({c.deleted.first()}));
        QWidget* button = Form3->elementComponent(c.deleted.first());
        button->show();
        hover(c.tool);
        Form6->N147->click();
        EXPECT_TRUE(button->isHidden());
        for (const QString& section : c.deleted)
            EXPECT_EQ(key(section, "visible"), "false") << section.toStdString();
        EXPECT_EQ(shared().CurrentElement, c.last);
        EXPECT_TRUE(services->errors().isEmpty());
    }
    // Only the window adjustment takes the adjust-2 element along.
    rewriteWorking({});
    hover(3);
    Form6->N147Click();
    EXPECT_EQ(key("seebutton", "visible"), "<missing>");
}

// "删除" of a display tool runs the image delete, then the delete of the text box, title bar,
// picture browser or sprite window when that element is there and is the one under the mouse.
TEST_F(ToolDeletes, DisplayToolsRunTheImageDeleteAndTheirElementsOwn)
{
    startTools(placed({"allpic", "memo"}));
    Form3->Images[54]->show();
    hover(33);
    Form6->N146->click();
    EXPECT_TRUE(Form3->Images[54]->isHidden());
    EXPECT_EQ(key("allpic", "visible"), "false");

    // The text box hidden: only the image delete runs, which knows no "memo".
    hover(8);
    Form6->N146Click();
    EXPECT_EQ(key("memo", "visible"), "true");
    Form3->Memo1->show();
    Form6->N146Click();
    EXPECT_TRUE(Form3->Memo1->isHidden());
    EXPECT_EQ(key("memo", "visible"), "false");
    EXPECT_TRUE(services->errors().isEmpty());
}

// The title bar and the sprite window get their default picture back when deleted: one that is
// missing or cannot be read stops the delete, by the tool's "删除" or the element's own, before
// anything changes: one message, the element still there, its section and the undo copy as they
// were.
TEST_F(ToolDeletes, ADisplayElementWhoseDefaultPictureCannotBeLoadedStaysWhole)
{
    const struct {
        int tool;
        const char* picture;
        const char* section;
    } cases[] = {{2, "CAPTION.bmp", "picforcaption"}, {34, "rimform.bmp", "rimform"}};
    startTools();
    for (const auto& c : cases) {
        for (const bool unreadable : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.picture)).arg(unreadable).toStdString());
            const QString picture = QStringLiteral("\\DATA\\pic\\") + QLatin1String(c.picture);
            QFile::remove(folder.filePath(picture));
            if (unreadable)
                folder.writeText(picture, "no picture");
            rewriteWorking(placed({c.section}) + "[move]\r\nmove=1\r\npic1=\\a.bmp\r\n");
            folder.writeText("\\bak.dat", "the change before");
            const bool sprite = c.tool == 34;
            QWidget* element = sprite ? static_cast<QWidget*>(Form29) : Form3->Images[38];
            element->show();
            hover(c.tool);
            Form6->N146->click();
            (sprite ? Form29->N6 : Form3->N53)->click();
            EXPECT_EQ(services->errors().size(), 2);
            EXPECT_EQ(working(), designFile(placed({c.section}) + "[move]\r\nmove=1\r\npic1=\\a.bmp\r\n"));
            EXPECT_EQ(folder.readText("\\bak.dat"), "the change before");
            EXPECT_FALSE(element->isHidden());
            EXPECT_FALSE(Form29->Timer5->enabled());
            element->hide();
        }
    }
}

// With the system-settings or the about window designed, "删除" runs that window's deletes on
// the tool's section.
TEST_F(ToolDeletes, AlbumWindowToolsRunTheirWindowsDeletes)
{
    startTools(placed({"music", "htmii"}));
    Form3->hideForm();
    Form15->showForm();
    Form15->SpeedButton37->show();
    hover(24);
    Form6->N146Click();
    EXPECT_TRUE(Form15->SpeedButton37->isHidden());
    EXPECT_EQ(key("music", "visible"), "false");
    EXPECT_EQ(key("music", "caption2"), "启动音乐");

    Form15->hideForm();
    Form14->showForm();
    Form14->Label38->show();
    hover(31);
    Form6->N146Click();
    EXPECT_TRUE(Form14->Label38->isHidden());
    EXPECT_EQ(key("htmii", "visible"), "false");
    EXPECT_TRUE(services->errors().isEmpty());
}

// "删除" of "页数": the page-indicator picture and then its title; reached with another element
// under the mouse only the title delete runs, on that name.
TEST_F(ToolDeletes, PageIndicatorDeletesItsPictureAndTitle)
{
    startTools(placed({"pageforpic", "pageforlabel", "closeforlabel"}));
    hover(9);
    Form6->N148->click();
    EXPECT_EQ(key("pageforpic", "visible"), "false");
    EXPECT_EQ(key("pageforlabel", "visible"), "false");
    EXPECT_EQ(shared().CurrentElement, "pageforlabel");

    rewriteWorking(placed({"pageforpic", "closeforlabel"}));
    shared().CurrentElement = "closeforlabel";
    Form6->N148Click();
    EXPECT_EQ(key("pageforpic", "visible"), "true");
    EXPECT_EQ(key("closeforlabel", "visible"), "false");
}

}  // namespace
