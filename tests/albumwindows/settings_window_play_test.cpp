#include "album_fixture.h"

#include "platform/ole_container.h"

#include <QFile>

namespace {

using SettingsWindowPlay = AlbumWindowsTest;

const QString kSwitches = QStringLiteral(
    "[music]\r\ncaption=关闭音乐\r\ncaption2=启动音乐\r\n"
    "[wav]\r\ncaption=关闭提示音\r\ncaption2=启动提示音\r\nsound=\\sound\\wav.wav\r\n"
    "[lines]\r\ncaption=关闭连接\r\ncaption2=启动连接\r\n"
    "[ende]\r\ncaption=非自动激活\r\ncaption2=自动激活\r\n");

QStringList playedFiles(const ScriptedServices& s)
{
    QStringList files;
    for (const ServicesCall& call : s.callsOf(QStringLiteral("media.play")))
        files << call.args.value(0);
    return files;
}

TEST_F(SettingsWindowPlay, TheLinkSwitchesFlipBetweenTheirTwoCaptionsAndRecordEachFlip)
{
    startPlay(playFile(kSwitches + "[form15]\r\n"));
    open(Form15);
    struct Case {
        SpeedButton* button;
        void (TForm15::*click)();
        int slot;
        QString on;
        QString off;
    };
    const Case cases[] = {
        {Form15->SpeedButton39, &TForm15::SpeedButton39Click, 2, "关闭连接", "启动连接"},
        {Form15->SpeedButton40, &TForm15::SpeedButton40Click, 3, "非自动激活", "自动激活"},
    };
    for (const Case& c : cases) {
        c.button->setCaption(c.on);
        (Form15->*c.click)();
        EXPECT_EQ(c.button->caption(), c.off);
        EXPECT_EQ(shared().SwitchCaptionState[c.slot], 2);
        (Form15->*c.click)();
        EXPECT_EQ(c.button->caption(), c.on);
        EXPECT_EQ(shared().SwitchCaptionState[c.slot], 1);
        // Any caption but the second one counts as on.
        c.button->setCaption("something else");
        (Form15->*c.click)();
        EXPECT_EQ(c.button->caption(), c.off);
    }
}

TEST_F(SettingsWindowPlay, ALinkSwitchWhoseTwoCaptionsAreEqualAlwaysCountsAsOn)
{
    startPlay(playFile("[lines]\r\ncaption=连接\r\ncaption2=连接\r\n"));
    open(Form15);
    Form15->SpeedButton39->setCaption("连接");
    for (int i = 0; i < 2; ++i) {
        Form15->SpeedButton39Click();
        EXPECT_EQ(Form15->SpeedButton39->caption(), "连接");
        EXPECT_EQ(shared().SwitchCaptionState[2], 1);
    }
}

TEST_F(SettingsWindowPlay, TheMusicSwitchStopsAPlayingSongAndStartsTheSongTimerAgain)
{
    touch("\\song\\a.mp3");
    startPlay(playFile(kSwitches));
    open(Form15);
    Form3->Timer3->setEnabled(false);
    Form3->MediaPlayer2->setFileName(folder.filePath("song/a.mp3"));
    Form3->MediaPlayer2->open();
    Form3->MediaPlayer2->play();

    Form15->SpeedButton37Click();
    EXPECT_EQ(Form15->SpeedButton37->caption(), "启动音乐");
    EXPECT_EQ(Form3->MediaPlayer2->mode(), MediaPlayer::Stopped);
    EXPECT_EQ(shared().SwitchCaptionState[0], 2);
    EXPECT_FALSE(Form3->Timer3->enabled());

    // Nothing plays now: the switch turns the music on and the song timer picks the next song.
    Form15->SpeedButton37Click();
    EXPECT_EQ(Form15->SpeedButton37->caption(), "关闭音乐");
    EXPECT_EQ(shared().SwitchCaptionState[0], 1);
    EXPECT_TRUE(Form3->Timer3->enabled());
}

// The prompt-sound switch goes by its caption, as the sound gate does: an album that starts with
// prompt sounds off turns them on with one click, and the next click turns them off.
TEST_F(SettingsWindowPlay, ThePromptSoundSwitchGoesByItsCaptionSoOneClickTurnsIt)
{
    touch("\\sound\\wav.wav");
    startPlay(playFile(kSwitches));
    open(Form15);
    // The album starts with prompt sounds off: the second caption, while the player is still on.
    Form15->SpeedButton38->setCaption("启动提示音");
    ASSERT_TRUE(Form3->MediaPlayer1->enabled());

    Form15->SpeedButton38Click();
    EXPECT_EQ(Form15->SpeedButton38->caption(), "关闭提示音");
    EXPECT_TRUE(Form3->MediaPlayer1->enabled());
    EXPECT_EQ(shared().SwitchCaptionState[1], 1);
    // The click sound, and once more as the sounds come on.
    EXPECT_EQ(playedFiles(*services).size(), 2);

    services->clear();
    Form15->SpeedButton38Click();
    EXPECT_EQ(Form15->SpeedButton38->caption(), "启动提示音");
    EXPECT_FALSE(Form3->MediaPlayer1->enabled());
    EXPECT_EQ(shared().SwitchCaptionState[1], 2);
    EXPECT_EQ(playedFiles(*services).size(), 1);
}

TEST_F(SettingsWindowPlay, InDesignModeTheButtonsOnlySoundAndOkLeavesTheWindowOpen)
{
    touch("\\sound\\wav.wav");
    startDesign(designFile(kSwitches + "[form15]\r\nchecked=0\r\n"));
    open(Form15);
    Form15->SpeedButton38->setCaption("关闭提示音");
    Form15->SpeedButton39->setCaption("关闭连接");
    Form15->SpeedButton38Click();
    Form15->SpeedButton39Click();
    EXPECT_EQ(Form15->SpeedButton38->caption(), "关闭提示音");
    EXPECT_EQ(Form15->SpeedButton39->caption(), "关闭连接");
    EXPECT_EQ(playedFiles(*services), QStringList{albumPath("\\sound\\wav.wav")});

    Form3->setEnabled(false);
    Form29->setEnabled(false);
    Form15->SpeedButton1Click();
    EXPECT_TRUE(Form3->isEnabled());
    EXPECT_TRUE(Form29->isEnabled());
    EXPECT_TRUE(Form15->visible());
}

TEST_F(SettingsWindowPlay, OkOpensItsLinkAndHidesTheWindowGivingTheMainWindowBackUnlessActiveTogether)
{
    touch("\\doc\\readme.txt");
    startPlay(playFile("[ok]\r\nline=\\doc\\readme.txt\r\n[form15]\r\nchecked=0\r\n"));
    open(Form15);
    Form3->setEnabled(false);
    Form29->setEnabled(false);
    Form15->SpeedButton1Click();
    EXPECT_TRUE(Form3->isEnabled());
    EXPECT_TRUE(Form29->isEnabled());
    EXPECT_FALSE(Form15->visible());
    ASSERT_EQ(callsOf("shellOpen"), 1);
    EXPECT_EQ(services->callsOf("shellOpen")[0].args[0], albumPath("\\doc\\readme.txt"));

    // Active together with the main window: the main window was never taken away. A link whose
    // file is gone opens nothing; the window closes all the same.
    services->clear();
    folder.writeText("\\sys.dat", playFile("[ok]\r\nline=\\doc\\gone.txt\r\n[form15]\r\nchecked=1\r\n"));
    open(Form15);
    Form3->setEnabled(false);
    Form15->SpeedButton1Click();
    EXPECT_FALSE(Form3->isEnabled());
    EXPECT_FALSE(Form15->visible());
    EXPECT_EQ(callsOf("shellOpen"), 0);
}

TEST_F(SettingsWindowPlay, ActivationPointsDialogIniAtTheInterfaceOfTheRun)
{
    startPlay();
    const QString program = Form1->Edit4->text();

    Form1->Edit2->setText("\\skins\\blue.dat");
    open(Form15);
    EXPECT_EQ(shared().DialogIniPath, Form1->Edit1->text() + "\\skins\\blue.dat");

    // A CD album names its interface files whole; its bare working file becomes the program
    // folder's.
    shared().CdAlbumFlag = 1;
    Form1->Edit2->setText("\\sys.dat");
    open(Form15);
    EXPECT_EQ(Form1->Edit2->text(), program + "\\sys.dat");
    EXPECT_EQ(shared().DialogIniPath, program + "\\sys.dat");

    // While the designer is shown it is always the program folder's working file.
    shared().CdAlbumFlag = 0;
    Form1->Edit2->setText("\\skins\\blue.dat");
    Form6->showForm();
    open(Form15);
    EXPECT_EQ(shared().DialogIniPath, program + "\\sys.dat");
    EXPECT_TRUE(Form15->PopupMenu1->autoPopup());
    EXPECT_TRUE(Form15->PopupMenu2->autoPopup());
}

TEST_F(SettingsWindowPlay, TheAttachmentButtonRunsTheSecondAttachmentInAPlayedAlbumOnly)
{
    folder.writeBytes("\\soft2.dat", OleContainer::encode("guide.txt", "open me", OleContainer::AspectContent));
    startDesign();
    open(Form15);
    Form15->SpeedButton41Click();
    EXPECT_EQ(callsOf("shellOpen"), 0);

    folder.writeText("\\sys.dat", playFile());
    open(Form15);
    Form15->SpeedButton41Click();
    ASSERT_EQ(callsOf("shellOpen"), 1);
    const QString opened = services->callsOf("shellOpen")[0].args[0];
    EXPECT_TRUE(opened.endsWith("/guide.txt"));
    QFile file(opened);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("open me"));

    // A file that is no attachment is reported; a missing one does nothing.
    services->clear();
    folder.writeBytes("\\soft2.dat", "MZ not an attachment");
    Form15->SpeedButton41->click();
    EXPECT_EQ(services->errors(), QStringList{"附件“soft2.dat”不是有效的附件文件。"});
    QFile::remove(folder.filePath("soft2.dat"));
    Form15->SpeedButton41->click();
    EXPECT_EQ(callsOf("shellOpen"), 0);
}

TEST_F(SettingsWindowPlay, DraggingTheBackgroundMovesTheWindowsItsKeysAllow)
{
    struct Case {
        const char* keys;
        QPoint settings;
        QPoint main;
        QPoint sprite;
    };
    const Case cases[] = {
        {"cango=0\r\nwecango=1", {300, 300}, {100, 100}, {90, 80}},
        {"cango=1\r\nwecango=0", {320, 310}, {100, 100}, {90, 80}},
        {"cango=1\r\nwecango=1", {320, 310}, {120, 110}, {110, 90}},
    };
    startPlay();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        folder.writeText("\\sys.dat", playFile(QStringLiteral("[form15]\r\n%1\r\n").arg(QLatin1String(c.keys))));
        open(Form15);
        Form3->moveTo(100, 100);
        Form15->moveTo(300, 300);
        Form29->moveTo(90, 80);
        Form29->show();
        press(Form15->Image2, {40, 40});
        moveBy(Form15->Image2, {20, 10});
        release(Form15->Image2);
        EXPECT_EQ(QPoint(Form15->left(), Form15->top()), c.settings);
        EXPECT_EQ(QPoint(Form3->left(), Form3->top()), c.main);
        EXPECT_EQ(QPoint(Form29->left(), Form29->top()), c.sprite);
    }
    // The sprite window's offset follows the windows that moved together.
    EXPECT_EQ(shared().RimOffsetLeft, -10);
    EXPECT_EQ(shared().RimOffsetTop, -20);
}

}  // namespace
