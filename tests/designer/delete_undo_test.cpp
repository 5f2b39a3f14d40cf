#include "tool_bars_fixture.h"

#include <QFile>

namespace {

using DeleteUndo = ToolBarsTest;

// A placed element of a family with keys of its own, so that a reset would show.
QString placed(const QString& section, const QString& more = {})
{
    return QStringLiteral("[%1]\r\nvisible=true\r\ntop=15\r\nleft=25\r\nheight=44\r\nwidth=66\r\n%2")
        .arg(section, more);
}

// "删除" of the palette takes one undo copy, before the element goes: one undo brings the whole
// element back, in the file and on the canvas, for every family.
TEST_F(DeleteUndo, OneUndoBringsBackAnElementThePaletteDeleted)
{
    const struct {
        const char* section;
        const char* more;
    } families[] = {
        {"sbutton1", "caption=Home\r\nsound=\\click.wav\r\n"}, {"button1", "caption=Next\r\n"},
        {"spicture1", "picture=\\DATA\\pic\\s2.jpg\r\n"},      {"picture1", "picture=\\DATA\\pic\\2.jpg\r\n"},
        {"slabel1", "caption=Album\r\ncolor=255\r\n"},         {"label1", "caption=Page\r\n"},
        {"pic1", "picture=\\DATA\\pic\\pic.bmp\r\n"},          {"shape1", "lcolor=255\r\nsize=3\r\nalign=2\r\n"},
    };
    startTools();
    for (const auto& family : families) {
        const QString section = QLatin1String(family.section);
        SCOPED_TRACE(family.section);
        rewriteWorking(placed(section, QLatin1String(family.more)));
        const QByteArray design = folder.readBytes("\\sys.dat");
        QWidget* element = Form3->elementComponent(section);
        element->show();
        shared().CurrentElement = section;

        Form7->N1Click();
        ASSERT_TRUE(element->isHidden());
        ASSERT_EQ(key(section, "visible"), "false");
        EXPECT_EQ(folder.readBytes("\\bak.dat"), design);

        Form6->N17Click();
        EXPECT_EQ(folder.readBytes("\\sys.dat"), design);
        EXPECT_FALSE(element->isHidden());
        EXPECT_EQ(element->geometry(), QRect(25, 15, 66, 44));
        EXPECT_TRUE(services->errors().isEmpty());
    }
}

// "删除" of a function tool deletes the element in every form, with the other member of a pair,
// as one change: one undo brings every form back.
TEST_F(DeleteUndo, OneUndoBringsBackEveryFormOfAFunctionElement)
{
    const struct {
        int tool;
        QStringList forms;
    } tools[] = {
        {3, {"closeforbutton", "closeforpic", "closeforlabel"}},
        {17, {"next1", "next1forpic", "next1forlabel", "next2", "next2forpic", "next2forlabel"}},
    };
    startTools();
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool.tool);
        QString design;
        for (const QString& form : tool.forms)
            design += placed(form);
        rewriteWorking(design);
        const QByteArray before = folder.readBytes("\\sys.dat");
        for (const QString& form : tool.forms)
            Form3->elementComponent(form)->show();
        Form6->SpeedButtons[tool.tool]->events.onMouseMove(0, 1, 1);

        Form6->N147->click();
        for (const QString& form : tool.forms) {
            EXPECT_TRUE(Form3->elementComponent(form)->isHidden()) << form.toStdString();
            EXPECT_EQ(key(form, "visible"), "false") << form.toStdString();
        }
        EXPECT_EQ(folder.readBytes("\\bak.dat"), before);

        Form6->N17->click();
        EXPECT_EQ(folder.readBytes("\\sys.dat"), before);
        for (const QString& form : tool.forms)
            EXPECT_FALSE(Form3->elementComponent(form)->isHidden()) << form.toStdString();
        EXPECT_TRUE(services->errors().isEmpty());
    }
}

// A default picture of any form that cannot be loaded stops the whole delete before the first
// form goes: one message, no form deleted, the undo copy of the change before kept.
TEST_F(DeleteUndo, AFunctionElementWhosePictureCannotBeLoadedStaysWhole)
{
    startTools(placed("next1") + placed("next2forpic"));
    folder.writeText("\\bak.dat", "the change before");
    Form3->SpeedButtons[43]->show();
    Form3->Images[52]->show();
    ASSERT_TRUE(QFile::remove(folder.filePath("\\DATA\\pic\\nn2.bmp")));
    const QByteArray before = folder.readBytes("\\sys.dat");
    Form6->SpeedButtons[17]->events.onMouseMove(0, 1, 1);

    Form6->N147->click();
    EXPECT_EQ(services->errors().size(), 1);
    EXPECT_EQ(folder.readBytes("\\sys.dat"), before);
    EXPECT_EQ(folder.readText("\\bak.dat"), "the change before");
    EXPECT_FALSE(Form3->SpeedButtons[43]->isHidden());
    EXPECT_FALSE(Form3->Images[52]->isHidden());
}

// A palette "删除" that deletes nothing (no element of the item's family shown) keeps the undo
// copy of the change before, so that change can still be undone.
TEST_F(DeleteUndo, ADeleteThatDeletesNothingKeepsTheUndoCopy)
{
    startTools(placed("sbutton1"));
    folder.writeText("\\bak.dat", "the change before");
    Form6->N17->setEnabled(true);
    shared().CurrentElement.clear();
    Form7->N1Click();
    EXPECT_EQ(folder.readText("\\bak.dat"), "the change before");
    EXPECT_TRUE(Form6->N17->isEnabled());
}

}  // namespace
