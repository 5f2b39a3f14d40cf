#include "titles_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

class SubTitleClick : public TitleTest {
protected:
    void writePicture(const QString& stored) const
    {
        QDir().mkpath(QFileInfo(folder.filePath(stored)).absolutePath());
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(folder.filePath(stored), "BMP"));
    }

    // Main title 3's page set with the link of sub title 5 on page 2.
    void writeTitlePages() const
    {
        folder.writeText("\\data\\slabel3.ini", "[label]\r\nline=2\r\n[label5]\r\nline2=\\pics\\a.bmp\r\n");
        writePicture("\\pics\\a.bmp");
    }

    int shellOpens() const { return int(services->callsOf("shellOpen").size()); }
};

TEST_F(SubTitleClick, InDesignModeShowsTheLinkAndItsTextPageAndPlaysTheSound)
{
    startDesign(designFile("[label5]\r\nsound=\\snd\\k.wav\r\n"));
    writeTitlePages();
    touch("\\snd\\k.wav");
    folder.writeText("\\data\\2l300005.txt", "第一行\r\n第二行\r\n");
    Form3->Labels[3]->click();
    shared().TitlePage = 2;
    Form3->Images[54]->show();
    Form3->Memo1->show();
    Form3->Edit2->setText("9");
    services->clear();

    Form3->Labels[15]->click();

    EXPECT_EQ(Form3->Edit6->text(), based("\\pics\\a.bmp"));
    EXPECT_FALSE(Form3->Images[54]->picture().image().isNull());
    EXPECT_EQ(Form3->Memo1->lines(), QStringList({"第一行", "第二行"}));
    EXPECT_EQ(soundsPlayed(), QStringList({based("\\snd\\k.wav")}));
    // Nothing is opened in design mode, and the item index is the press's, not the click's.
    EXPECT_EQ(shellOpens(), 0);
    EXPECT_EQ(Form3->Edit2->text(), "9");
    EXPECT_EQ(shared().TitlePage, 2);
}

struct TextPageCase {
    int mainTitle;
    const char* associations;
    int page;
    int subTitle;
    const char* textPage;
};

// The text page belongs to the page set selected last: with an association, that of the main
// button or main image of the same number.
TEST_F(SubTitleClick, ShowsTheTextPageOfTheLastSelection)
{
    const TextPageCase cases[] = {
        {3, "", 2, 5, "2l300005"},
        {10, "", 1, 20, "1l10000020"},
        {3, "checkbox5=1\r\n", 1, 5, "1b300005"},
        {3, "checkbox5=1\r\ncheckbox6=1\r\n", 1, 5, "1c300005"},
    };
    startDesign();
    Form3->Memo1->show();
    for (const TextPageCase& c : cases) {
        SCOPED_TRACE(c.textPage);
        ini().eraseSection("form10");
        for (const QString& line : QString::fromUtf8(c.associations).split("\r\n", Qt::SkipEmptyParts))
            ini().writeString("form10", line.section('=', 0, 0), line.section('=', 1));
        folder.writeText(QStringLiteral("\\data\\%1.txt").arg(c.textPage), QString::fromUtf8(c.textPage) + "\r\n");
        Form3->Labels[c.mainTitle]->click();
        shared().TitlePage = c.page;
        Form3->Labels[10 + c.subTitle]->click();
        EXPECT_EQ(Form3->Memo1->lines(), QStringList({c.textPage}));
    }
    // A row without a text page empties the text box.
    Form3->Labels[12]->click();
    EXPECT_TRUE(Form3->Memo1->lines().isEmpty());
}

struct OpeningCase {
    const char* linkSwitch;  // caption of the link switch; [lines] "caption" is "启动连接"
    const char* autoSwitch;  // caption of the auto-activate switch; [ende] "caption" is "自动激活"
    bool panelShown;
    bool browser;
    bool shell;
};

TEST_F(SubTitleClick, InPlayModeTheSwitchesChooseBetweenTheBrowserAndTheDesktop)
{
    const OpeningCase cases[] = {
        {"关闭连接", "自动激活", false, true, false},
        {"启动连接", "非自动激活", false, true, false},
        {"启动连接", "自动激活", false, false, true},
        {"启动连接", "自动激活", true, true, true},
    };
    startPlay(
        playFile("[lines]\r\ncaption=启动连接\r\ncaption2=关闭连接2\r\n[ende]\r\ncaption=自动激活\r\n"
                 "[picshell]\r\nwidth=123\r\nheight=77\r\n"));
    writeTitlePages();
    Form3->Labels[3]->click();
    shared().TitlePage = 2;
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(std::string(c.linkSwitch) + " " + c.autoSwitch + (c.panelShown ? " panel" : ""));
        Form15->SpeedButton39->setCaption(c.linkSwitch);
        Form15->SpeedButton40->setCaption(c.autoSwitch);
        Form3->Panel1->setVisible(c.panelShown);
        Form3->Panel1->setWidth(10);
        services->clear();

        Form3->Labels[15]->click();

        // The browser loader gives the panel its designed size first.
        EXPECT_EQ(Form3->Panel1->width() == 123, c.browser);
        EXPECT_EQ(shellOpens(), c.shell ? 1 : 0);
        if (c.shell) {
            EXPECT_EQ(services->callsOf("shellOpen").at(0).args.at(0), based("\\pics\\a.bmp"));
        }
    }
    // A row whose link names no file opens nothing.
    services->clear();
    Form3->Panel1->setWidth(10);
    Form3->Labels[16]->click();
    EXPECT_EQ(Form3->Edit6->text(), Form1->Edit1->text());
    EXPECT_EQ(shellOpens(), 0);
    EXPECT_EQ(Form3->Panel1->width(), 10);
}

// A played album has no title page file until a main title is clicked: a sub title that the
// loader shows has no link before that, and its click still plays its sound.
TEST_F(SubTitleClick, BeforeAnyTitlePageSetTheClickHasNoLink)
{
    folder.writeBytes("\\snd\\k.wav", "RIFF");
    startPlay(playFile("[label1]\r\nsound=\\snd\\k.wav\r\n[wav]\r\ncaption=\r\n"));
    ASSERT_FALSE(shared().TitlePageIni);
    Form15->SpeedButton38->setCaption(QString());
    Form3->Labels[11]->click();
    EXPECT_EQ(Form3->Edit6->text(), Form1->Edit1->text());
    EXPECT_TRUE(services->errors().isEmpty());
    EXPECT_EQ(shellOpens(), 0);
    EXPECT_EQ(soundsPlayed(), QStringList({based("\\snd\\k.wav")}));
}

// A link that names no picture leaves the shared image as it was, and the click goes on to the
// text page and the sound, without an error box.
TEST_F(SubTitleClick, WithTheSharedImageShownALinkWithoutAPictureKeepsItAndTheClickGoesOn)
{
    startDesign(designFile("[label6]\r\nsound=\\snd\\k.wav\r\n"));
    touch("\\snd\\k.wav");
    folder.writeText("\\data\\1l300006.txt", "文字\r\n");
    Form3->Labels[3]->click();
    Form3->Images[54]->show();
    Form3->Images[54]->clearPicture();
    Form3->Memo1->show();
    Form3->Memo1->setLines({"之前"});
    services->clear();

    Form3->Labels[16]->click();

    EXPECT_EQ(Form3->Edit6->text(), Form1->Edit1->text());
    EXPECT_TRUE(services->errors().isEmpty());
    EXPECT_TRUE(Form3->Images[54]->picture().isNull());
    EXPECT_EQ(Form3->Memo1->lines(), QStringList({"文字"}));
    EXPECT_EQ(soundsPlayed().size(), 1);
}

// A real click on a sub title: the press names the item, the release writes its place, and the
// click follows the link.
TEST_F(SubTitleClick, AMouseClickRunsThePressReleaseAndClick)
{
    startDesign();
    writeTitlePages();
    Form3->Labels[3]->click();
    shared().TitlePage = 2;
    Label* title = Form3->Labels[15];
    title->setBounds(30, 40, 48, 16);
    title->show();
    click(title, {3, 3});
    EXPECT_EQ(Form3->Edit2->text(), "5");
    EXPECT_EQ(key("label5", "top"), "40");
    EXPECT_EQ(Form3->Edit6->text(), based("\\pics\\a.bmp"));
}

}  // namespace
