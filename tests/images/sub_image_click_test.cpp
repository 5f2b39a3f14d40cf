#include "images_fixture.h"

#include "forms/tform15.h"

namespace {

// Sub image 5 on page 2 of main image 2's pictures, whose row links to a picture and has a text
// page; the shared image and the text box are on the window.
class SubImageClick : public ImagesTest {
protected:
    void startOnPage(const QString& interfaceText)
    {
        startCanvas(interfaceText);
        folder.writeText(QStringLiteral("\\data\\spicture2.ini"),
                         QStringLiteral("[picture5]\r\nline2=\\pic\\normal.bmp\r\nline1=\\pic\\missing.bmp\r\n"
                                        "[picture6]\r\nline2=\\pic\r\n"));
        folder.writeText(QStringLiteral("\\data\\2c200005.txt"), QStringLiteral("第一行\r\n第二行\r\n"));
        SharedVariables& v = shared();
        v.PicturePageIni = std::make_unique<IniFile>(folder.filePath(QStringLiteral("\\data\\spicture2.ini")));
        v.PicturePage = 2;
        v.TextPagePrefix = QStringLiteral("c20000");
    }
    static void clickSub(int k) { Form3->Images[17 + k]->click(); }
    QString linkPath(const QString& stored) const { return Form1->Edit1->text() + stored; }
    int shellOpens() const { return int(services->callsOf(QStringLiteral("shellOpen")).size()); }
    // The picture browser notes the length of each link it is given.
    static bool browserShowed() { return shared().PictureNameLength != 0; }
};

TEST_F(SubImageClick, InDesignModeShowsTheRowsLinkAndTextPageAndPlaysItsSoundButOpensNothing)
{
    startOnPage(QStringLiteral("[sys]\r\nkeep=false\r\n[picture5]\r\nsound=\\sound\\a.wav\r\n"));
    Form3->Images[54]->show();
    Form3->Memo1->show();
    Form3->Memo1->setLines({QStringLiteral("旧的")});

    clickSub(5);

    EXPECT_EQ(Form3->Edit6->text(), linkPath(QStringLiteral("\\pic\\normal.bmp")));
    EXPECT_EQ(colour(QStringLiteral("allpic")), kNormal);
    EXPECT_EQ(Form3->Memo1->lines(), QStringList({QStringLiteral("第一行"), QStringLiteral("第二行")}));
    EXPECT_EQ(soundPlays(), 1);
    EXPECT_EQ(shellOpens(), 0);
    EXPECT_FALSE(browserShowed());
    EXPECT_TRUE(services->errors().isEmpty());

    // Without a text page of its own the text box is emptied.
    shared().PicturePage = 1;
    Form3->Images[54]->hide();
    clickSub(5);
    EXPECT_EQ(Form3->Edit6->text(), linkPath(QStringLiteral("\\pic\\missing.bmp")));
    EXPECT_TRUE(Form3->Memo1->lines().isEmpty());
}

TEST_F(SubImageClick, APlayedAlbumOpensTheLinkWithTheDesktopOnlyWhileBothSwitchesShowTheirCaption)
{
    startOnPage(QStringLiteral("[sys]\r\nkeep=true\r\n[lines]\r\ncaption=连接开\r\n[ende]\r\ncaption=激活开\r\n"));
    const struct {
        const char* links;
        const char* ende;
        bool panel;
        int k;
        int shell;
        bool browser;
    } cases[] = {
        {"连接开", "激活开", false, 5, 1, false},
        {"连接关", "激活开", false, 5, 0, true},
        {"连接开", "激活关", false, 5, 0, true},
        {"连接开", "激活开", true, 5, 1, true},
        // A link that names a folder, and a row without a link, open nothing.
        {"连接开", "激活开", true, 6, 0, false},
        {"连接开", "激活开", true, 7, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4")
                         .arg(QString::fromUtf8(c.links), QString::fromUtf8(c.ende))
                         .arg(c.panel)
                         .arg(c.k)
                         .toStdString());
        Form15->SpeedButton39->setCaption(QString::fromUtf8(c.links));
        Form15->SpeedButton40->setCaption(QString::fromUtf8(c.ende));
        Form3->Panel1->setVisible(c.panel);
        shared().PictureNameLength = 0;
        services->clear();

        clickSub(c.k);

        EXPECT_EQ(shellOpens(), c.shell);
        EXPECT_EQ(browserShowed(), c.browser);
    }
    // The desktop is given the link as the click made it.
    Form3->Panel1->hide();
    Form15->SpeedButton39->setCaption(QStringLiteral("连接开"));
    services->clear();
    clickSub(5);
    ASSERT_EQ(shellOpens(), 1);
    EXPECT_EQ(services->callsOf(QStringLiteral("shellOpen"))[0].args.value(0),
              linkPath(QStringLiteral("\\pic\\normal.bmp")));
}

TEST_F(SubImageClick, AMissingSwitchCaptionAndAnEmptyButtonCaptionAgreeAndAFailedOpenIsSaid)
{
    startOnPage(QStringLiteral("[sys]\r\nkeep=true\r\n"));
    Form15->SpeedButton39->setCaption(QString());
    Form15->SpeedButton40->setCaption(QString());
    services->queueShellOpenResult(false);

    clickSub(5);

    EXPECT_EQ(shellOpens(), 1);
    ASSERT_EQ(services->messages().size(), 1);
    EXPECT_TRUE(services->messages()[0].contains(QLatin1String("normal.bmp")));
}

TEST_F(SubImageClick, BeforeAnyPageSetIsChosenTheRowHasNoLinkAndTheClickGoesOn)
{
    startOnPage(QStringLiteral("[sys]\r\nkeep=true\r\n[picture5]\r\nsound=\\sound\\a.wav\r\n"));
    Form3->Button11->setCaption(QString());
    Form15->SpeedButton38->setCaption(QString());
    shared().PicturePageIni.reset();
    shared().PicturePage = 0;
    folder.writeText(QStringLiteral("\\data\\0c200005.txt"), QStringLiteral("第零页\r\n"));

    clickSub(5);
    EXPECT_EQ(Form3->Edit6->text(), Form1->Edit1->text());
    EXPECT_EQ(shellOpens(), 0);
    EXPECT_EQ(soundPlays(), 1);
    EXPECT_TRUE(services->errors().isEmpty());

    // The shared image keeps its picture for a row without a picture, and the click goes on to
    // the text page and the sound.
    Form3->Images[54]->show();
    const QColor before = colour(QStringLiteral("allpic"));
    Form3->Memo1->show();
    Form3->Memo1->setLines({QStringLiteral("旧的")});
    services->clear();
    clickSub(5);
    EXPECT_TRUE(services->errors().isEmpty());
    EXPECT_EQ(colour(QStringLiteral("allpic")), before);
    EXPECT_EQ(Form3->Memo1->lines(), QStringList({QStringLiteral("第零页")}));
    EXPECT_EQ(soundPlays(), 1);
}

}  // namespace
