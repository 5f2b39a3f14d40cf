#include "button_fixture.h"

#include "forms/tform15.h"

namespace {

// An album in which main button 3 leads to pictures: row 5 of its page 1 links "\pic\a.bmp"
// and row 5 of page 12 "\pic\b.bmp"; sub button 5 has a click sound. The system-settings
// window's link and auto-activate switches show their "caption" (both on).
class SubButtonClick : public ButtonTest {
protected:
    static QString album(const QString& keep, const QString& more = {})
    {
        return QStringLiteral("[sys]\r\nkeep=") + keep + QStringLiteral("\r\n")
            + "[lines]\r\ncaption=关闭连接\r\ncaption2=启动连接\r\n[ende]\r\ncaption=非自动激活\r\ncaption2=自动激活\r\n"
              "[button5]\r\nsound=\\sound\\click.wav\r\n"
            + more;
    }

    void startAlbum(bool play, const QString& more = {})
    {
        writeBitmap("\\pic\\a.bmp", QSize(8, 6));
        writeBitmap("\\pic\\b.bmp", QSize(4, 4));
        folder.writeBytes("\\sound\\click.wav", "RIFF");
        folder.writeText("\\data\\sbutton3.ini", "[button5]\r\nline1=\\pic\\a.bmp\r\nline12=\\pic\\b.bmp\r\n");
        if (play)
            startPlay(album("true", more));
        else
            startDesign(album("false", more));
        Form15->SpeedButton39->setCaption("关闭连接");
        Form15->SpeedButton40->setCaption("非自动激活");
        Form3->MainButtonClick(3);
        // The start element's press is over; the gate lets click sounds through.
        Form3->Button11->setCaption(QString());
        Form15->SpeedButton38->setCaption(QString());
        shared().CanvasIni->writeString("wav", "caption", QString());
        services->clear();
    }

    QString base() const { return Form1->Edit1->text(); }
    QStringList kinds() const
    {
        QStringList out;
        for (const ServicesCall& call : services->calls())
            out << call.kind;
        return out;
    }
};

TEST_F(SubButtonClick, APlayedAlbumShowsTheLinkAndItsTextPageOpensItAndPlaysTheSoundLast)
{
    startAlbum(true);
    folder.writeText("\\data\\1b300005.txt", "第一行\r\n第二行\r\n");
    Form3->Images[54]->show();
    Form3->Memo1->show();
    Form3->SpeedButtons[15]->click();

    EXPECT_EQ(Form3->Edit6->text(), base() + "\\pic\\a.bmp");
    EXPECT_EQ(Form3->Images[54]->picture().size(), QSize(8, 6));
    EXPECT_EQ(Form3->Memo1->lines(), QStringList({"第一行", "第二行"}));
    ASSERT_EQ(services->callsOf("shellOpen").size(), 1);
    EXPECT_EQ(services->callsOf("shellOpen").first().args.value(0), base() + "\\pic\\a.bmp");
    EXPECT_EQ(kinds(), QStringList({"shellOpen", "media.open", "media.play"}));
}

TEST_F(SubButtonClick, FollowsTheCurrentPageAndTheTextPagePrefixSetLast)
{
    startAlbum(true, "[form10]\r\ncheckbox1=1\r\n");
    folder.writeText("\\data\\12c300005.txt", "twelve\r\n");
    folder.writeText("\\data\\12b300005.txt", "not this one\r\n");
    Form3->Memo1->show();
    shared().ButtonPage = 12;
    Form3->SubButtonClick(5);
    EXPECT_EQ(Form3->Edit6->text(), base() + "\\pic\\b.bmp");
    EXPECT_EQ(Form3->Memo1->lines(), QStringList{"twelve"});
}

TEST_F(SubButtonClick, BeforeAnyMainClickItReadsPageZeroWithoutPrefix)
{
    folder.writeText("\\data\\sbutton1.ini", "[button4]\r\nline0=\\zero.bmp\r\nline1=\\one.bmp\r\n");
    folder.writeText("\\data\\04.txt", "page none\r\n");
    startDesign();
    Form3->Memo1->show();
    Form3->SubButtonClick(4);
    EXPECT_EQ(Form3->Edit6->text(), base() + "\\zero.bmp");
    EXPECT_EQ(Form3->Memo1->lines(), QStringList{"page none"});
}

struct SwitchCase {
    const char* links;     // caption of the link switch
    const char* activate;  // caption of the auto-activate switch
    bool panel;            // picture browser shown
    bool shell;            // the shell opens the link
    bool browser;          // the picture browser loads it
};

TEST_F(SubButtonClick, TheSwitchesChooseBetweenTheShellAndThePictureBrowser)
{
    const SwitchCase cases[] = {
        {"关闭连接", "非自动激活", false, true, false},
        {"关闭连接", "非自动激活", true, true, true},
        {"关闭连接", "自动激活", false, false, true},
        {"其他", "非自动激活", false, false, true},
    };
    startAlbum(true);
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.links, c.activate).arg(c.panel).toStdString());
        Form15->SpeedButton39->setCaption(c.links);
        Form15->SpeedButton40->setCaption(c.activate);
        Form3->Panel1->setVisible(c.panel);
        Form3->Images[62]->clearPicture();
        services->clear();
        Form3->SubButtonClick(5);
        EXPECT_EQ(services->callsOf("shellOpen").size(), c.shell ? 1 : 0);
        EXPECT_EQ(Form3->Images[62]->picture().isNull(), !c.browser);
    }
}

TEST_F(SubButtonClick, InDesignModeTheLinkIsShownButNeverOpened)
{
    startAlbum(false);
    Form3->Images[54]->show();
    Form3->SubButtonClick(5);
    EXPECT_EQ(Form3->Images[54]->picture().size(), QSize(8, 6));
    EXPECT_TRUE(services->callsOf("shellOpen").isEmpty());
    EXPECT_TRUE(Form3->Images[62]->picture().isNull());
    EXPECT_EQ(services->callsOf("media.play").size(), 1);
}

// A missing link opens nothing and says so once, naming it; a row without a text page empties
// the text box, whose text belonged to the row shown before.
TEST_F(SubButtonClick, AMissingLinkIsSaidOnceAndAMissingTextPageEmptiesTheTextBox)
{
    startAlbum(true);
    folder.writeText("\\data\\sbutton3.ini", "[button5]\r\nline1=\\pic\\gone.bmp\r\n");
    Form3->Memo1->show();
    Form3->Memo1->setLines({"before"});
    Form3->SubButtonClick(5);
    EXPECT_EQ(Form3->Edit6->text(), base() + "\\pic\\gone.bmp");
    EXPECT_TRUE(Form3->Memo1->lines().isEmpty());
    EXPECT_EQ(kinds(), QStringList({"showMessage", "media.open", "media.play"}));
    EXPECT_EQ(services->messages(), QStringList{"相册中没有连接的文件“pic/gone.bmp”，无法打开。"});
}

// A link the shared image cannot show leaves it showing its picture, and the click goes on: the
// text page, the opening of the link and the sound, with no error box.
TEST_F(SubButtonClick, ALinkTheSharedImageCannotShowKeepsItsPictureAndTheClickGoesOn)
{
    const struct {
        const char* entry;  // line1 of row 5
        bool opened;        // the desktop is asked to open it
    } cases[] = {
        {"\\docs\\note.txt", true},
        {"\\video\\clip.avi", true},
        {"\\docs\\gone.txt", false},
        {"\\pic\\gone.bmp", false},
        {"", false},
    };
    startAlbum(true);
    folder.writeText("\\docs\\note.txt", "a document\r\n");
    folder.writeBytes("\\video\\clip.avi", "RIFF");
    folder.writeText("\\data\\1b300005.txt", "the text page\r\n");
    Form3->Images[54]->show();
    Form3->Images[54]->loadPicture(base() + "\\pic\\b.bmp");
    Form3->Memo1->show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        folder.writeText("\\data\\sbutton3.ini",
                         QStringLiteral("[button5]\r\nline1=%1\r\n").arg(QString::fromUtf8(c.entry)));
        Form3->Memo1->setLines({"before"});
        services->clear();

        Form3->SpeedButtons[15]->click();

        EXPECT_EQ(Form3->Edit6->text(), base() + QString::fromUtf8(c.entry));
        EXPECT_EQ(Form3->Images[54]->picture().size(), QSize(4, 4));
        EXPECT_EQ(Form3->Memo1->lines(), QStringList{"the text page"});
        EXPECT_TRUE(services->errors().isEmpty());
        EXPECT_EQ(services->callsOf("shellOpen").size(), c.opened ? 1 : 0);
        // The click sound comes last.
        EXPECT_EQ(kinds().value(kinds().size() - 1), "media.play");
    }
}

// A picture file that cannot be decoded is said once in the run, however often it is clicked;
// each click still goes on.
TEST_F(SubButtonClick, ABrokenPictureLinkIsReportedOnceAndEachClickGoesOn)
{
    startAlbum(true);
    folder.writeBytes("\\pic\\broken.jpg", "not a jpeg");
    folder.writeText("\\data\\sbutton3.ini", "[button5]\r\nline1=\\pic\\broken.jpg\r\n");
    Form3->Images[54]->show();
    Form3->Images[54]->loadPicture(base() + "\\pic\\b.bmp");

    Form3->SpeedButtons[15]->click();
    Form3->SpeedButtons[15]->click();

    ASSERT_EQ(services->errors().size(), 1);
    EXPECT_TRUE(services->errors().first().contains("broken.jpg"));
    EXPECT_EQ(Form3->Images[54]->picture().size(), QSize(4, 4));
    EXPECT_EQ(services->callsOf("shellOpen").size(), 2);
    EXPECT_EQ(services->callsOf("media.play").size(), 2);
}

TEST_F(SubButtonClick, AFileTheDesktopCannotOpenIsSaidSo)
{
    startAlbum(true);
    services->queueShellOpenResult(false);
    Form3->SubButtonClick(5);
    ASSERT_EQ(services->messages().size(), 1);
    EXPECT_TRUE(services->messages().first().contains("a.bmp"));
    EXPECT_EQ(services->callsOf("media.play").size(), 1);
}

TEST_F(SubButtonClick, ACdAlbumFollowsWholePathsAndReadsTextPagesFromTheProgramFolder)
{
    startAlbum(true);
    writeBitmap("\\cd\\c.bmp");
    Form1->Edit1->setText(QString());
    folder.writeText("\\data\\sbutton3.ini", QStringLiteral("[button5]\r\nline1=%1\r\n").arg(picked("\\cd\\c.bmp")));
    folder.writeText("\\data\\1b300005.txt", "cd text\r\n");
    Form3->Memo1->show();
    Form3->SubButtonClick(5);
    EXPECT_EQ(Form3->Edit6->text(), picked("\\cd\\c.bmp"));
    EXPECT_EQ(Form3->Memo1->lines(), QStringList{"cd text"});
    EXPECT_EQ(services->callsOf("shellOpen").size(), 1);
}

TEST_F(SubButtonClick, APressMakesItTheCurrentItemAndOnlyAReleaseOverItFollowsTheLink)
{
    startAlbum(false);
    SpeedButton* button = place("button5", QRect(100, 100, 80, 40));
    Form3->Edit6->setText("untouched");
    press(button, {5, 5});
    moveBy(button, {200, 0});
    release(button);
    EXPECT_EQ(Form3->Edit2->text(), "5");
    EXPECT_EQ(Form3->Edit6->text(), "untouched");
    click(button, {5, 5});
    EXPECT_EQ(Form3->Edit6->text(), base() + "\\pic\\a.bmp");
    EXPECT_EQ(Form3->Edit2->text(), "5");
}

}  // namespace
