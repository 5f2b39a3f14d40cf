// An interface applied again (load, wizard, undo, redo) shows what its file holds, whatever the
// interface shown before had given the elements: no glyph, font, style or picture of the earlier
// interface stays where the new file sets none.
#include "designer_fixture.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform3.h"
#include "model/title_section.h"

#include <QImage>

namespace {

// A design whose elements have every look the files can give: glyphs, styles, faces, glyph
// places, colours, pictures, a docked title bar and a text box and picture browser of its own.
const QString kStyledDesign = QStringLiteral(
    "[sys]\r\nkeep=false\r\n"
    "[form3]\r\nalign=alnone\r\ntop=0\r\nleft=0\r\nheight=486\r\nwidth=646\r\ncolor=16777215\r\n"
    "[sbutton1]\r\nvisible=true\r\ncaption=Styled\r\ntop=250\r\nleft=500\r\nwidth=140\r\nheight=60\r\n"
    "picture=\\DATA\\pic\\n1.bmp\r\nltems=3\r\nfont.name=DejaVu Serif\r\nfont.size=16\r\n"
    "font.style.fsbold=1\r\nfont.style.fsitalic=1\r\nfont.style.fsunderline=1\r\n"
    "[button1]\r\nvisible=true\r\ncaption=x\r\ntop=100\r\nleft=30\r\npicture=\\DATA\\pic\\n2.bmp\r\n"
    "font.style.fsbold=1\r\nfont.name=DejaVu Serif\r\nltems=2\r\n"
    "[button3]\r\nvisible=true\r\ncaption=x\r\ntop=100\r\nleft=340\r\npicture=\\DATA\\pic\\n2.bmp\r\n"
    "[slabel1]\r\nvisible=true\r\ncaption=Styled title\r\ntop=20\r\nleft=20\r\ncolor=255\r\n"
    "font.name=DejaVu Serif\r\nfont.size=14\r\nfont.style.fsbold=1\r\nfont.style.fsstrikeout=1\r\n"
    "[spicture1]\r\nvisible=true\r\ntop=60\r\nleft=200\r\npicture=\\DATA\\pic\\1.jpg\r\nstretch=1\r\n"
    "[picforcaption]\r\nvisible=true\r\nalign=altop\r\npicture=\\DATA\\pic\\CAPTION.bmp\r\n"
    "[memo]\r\nvisible=true\r\nAlignment=right\r\nfont.style.fsitalic=1\r\n"
    "[picshell]\r\nvisible=true\r\npicture=\\DATA\\pic\\rim.jpg\r\n");

// The same elements as a new file gives them: shown, placed and captioned, nothing more.
const QString kPlainDesign = QStringLiteral(
    "[sys]\r\nkeep=false\r\n"
    "[form3]\r\nalign=alnone\r\ntop=0\r\nleft=0\r\nheight=486\r\nwidth=646\r\ncolor=16777215\r\n"
    "[sbutton1]\r\nvisible=true\r\ncaption=Plain\r\ntop=250\r\nleft=500\r\nwidth=140\r\nheight=60\r\nfont.size=9\r\n"
    "[button1]\r\nvisible=true\r\ncaption=x\r\ntop=100\r\nleft=30\r\nfont.size=9\r\n"
    "[button3]\r\nvisible=true\r\ncaption=x\r\ntop=100\r\nleft=340\r\nfont.size=9\r\n"
    "[slabel1]\r\nvisible=true\r\ncaption=Plain title\r\ntop=20\r\nleft=20\r\nfont.size=9\r\n"
    "[spicture1]\r\nvisible=true\r\ntop=60\r\nleft=200\r\n"
    "[picforcaption]\r\nvisible=true\r\ntop=300\r\nleft=20\r\n"
    "[memo]\r\nvisible=true\r\ntop=400\r\nleft=20\r\nfont.size=9\r\n"
    "[picshell]\r\nvisible=true\r\ntop=150\r\nleft=300\r\n");

class ReloadLooks : public DesignerTest {
protected:
    void SetUp() override
    {
        DesignerTest::SetUp();
        folder.copyProgramResources();
        folder.writeText("\\styled.dat", kStyledDesign);
        folder.writeText("\\plain.dat", kPlainDesign);
        startDesigner();
    }

    void loadFromMenu(const QString& stored)
    {
        services->queueMessageBoxAnswer(mb::IdNo);
        services->queueOpenFile(folder.filePath(stored));
        Form6->N5->click();
    }

    static QImage picture() { return Form3->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// The main window after a load looks as the same load shows it on windows no interface had
// touched before: for the program's own sample albums and for a plain design, after a design
// that styles every element.
TEST_F(ReloadLooks, ALoadAfterAnotherShowsWhatTheLoadedFileHolds)
{
    for (const QString& file : {QStringLiteral("\\plain.dat"), QStringLiteral("\\SKINS\\SKINS4\\skins4.dat"),
                                QStringLiteral("\\DATA\\Guide\\skins1\\skins1.dat")}) {
        SCOPED_TRACE(file.toStdString());
        loadFromMenu(file);
        const QImage fresh = picture();
        loadFromMenu("\\styled.dat");
        ASSERT_NE(picture(), fresh);
        loadFromMenu(file);
        EXPECT_EQ(picture(), fresh);
    }
    // What the plain design does not set is the window description's look.
    loadFromMenu("\\plain.dat");
    const SpeedButton* button = Form3->SpeedButtons[1];
    EXPECT_TRUE(button->glyph().isNull());
    EXPECT_EQ(button->layout(), SpeedButton::GlyphLeft);
    EXPECT_EQ(button->font().name, "宋体");
    EXPECT_FALSE(button->font().bold || button->font().italic || button->font().underline);
    EXPECT_TRUE(Form3->SpeedButtons[11]->glyph().isNull());
    const Label* title = Form3->Labels[1];
    EXPECT_FALSE(title->font().bold || title->font().strikeOut);
    EXPECT_EQ(title->color(), kTitleSkyBlue);
    EXPECT_EQ(title->caption(), "Plain title");
    EXPECT_TRUE(Form3->Images[8]->picture().isNull());
    EXPECT_FALSE(Form3->Images[8]->stretch());
    EXPECT_EQ(Form3->Images[38]->align(), Align::None);
    EXPECT_EQ(Form3->Memo1->alignment(), Alignment::Left);
    EXPECT_FALSE(Form3->Memo1->font().italic);
    EXPECT_TRUE(Form3->Images[64]->picture().isNull());
}

// Undo and redo apply the working file again: a bold style that the undone font change gave a
// title goes with it, and comes back with the redo.
TEST_F(ReloadLooks, UndoTakesAStyleBackAndRedoGivesItAgain)
{
    loadFromMenu("\\plain.dat");
    shared().CurrentElement = "slabel1";
    FontDef bold = Form3->Labels[1]->font();
    bold.bold = true;
    services->queueFont(bold);
    Form3->N33->click();
    ASSERT_TRUE(Form3->Labels[1]->font().bold);
    Form6->N17->click();
    EXPECT_FALSE(Form3->Labels[1]->font().bold);
    Form6->N18->click();
    EXPECT_TRUE(Form3->Labels[1]->font().bold);
}

// The switches of the system-settings window keep their captions, which are their state, while
// their look goes back to the window description.
TEST_F(ReloadLooks, HideAllKeepsTheSwitchCaptions)
{
    SpeedButton* music = Form15->SpeedButton37;
    music->setCaption("音乐关");
    FontDef bold = music->font();
    bold.bold = true;
    music->setFont(bold);
    Form14->Label38->setCaption("mine");
    Form6->Button2->click();
    EXPECT_EQ(music->caption(), "音乐关");
    EXPECT_FALSE(music->font().bold);
    EXPECT_EQ(Form14->Label38->caption(), "我的主页");
}

}  // namespace
