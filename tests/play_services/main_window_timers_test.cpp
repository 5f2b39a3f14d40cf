#include "play_services_fixture.h"

#include "forms/tform14.h"
#include "forms/tform21.h"
#include "forms/tform29.h"

#include "support/scripted_services.h"

namespace {

const QColor kColours[] = {Qt::black, Qt::red, Qt::green, Qt::blue};

class MainWindowTimers : public PlayServicesTest {
protected:
    // Pictures "\pic\1.bmp" .. "\pic\3.bmp" in red, green and blue, but for those left out.
    void writeChangingPictures(const QList<int>& missing = {})
    {
        for (int n = 1; n <= 3; ++n) {
            if (!missing.contains(n))
                writePicture(QStringLiteral("\\pic\\%1.bmp").arg(n), QSize(4, 4), kColours[n]);
        }
    }
    // The picture shown after each tick, by its number (0 for none of the three).
    QList<int> ticks(int count)
    {
        QList<int> shown;
        for (int i = 0; i < count; ++i) {
            Form3->Timer2->fire();
            const QColor colour = centreColour(Form3->Images[58]);
            int n = 0;
            for (int k = 1; k <= 3; ++k) {
                if (colour == kColours[k])
                    n = k;
            }
            shown << n;
        }
        return shown;
    }
};

TEST_F(MainWindowTimers, TheChangingPictureStepsThroughItsList)
{
    const char* list = "[changeforpic]\r\npage1=\\pic\\1.bmp\r\npage2=\\pic\\2.bmp\r\npage3=\\pic\\3.bmp\r\n";
    const struct {
        const char* time;
        QList<int> missing;
        QList<int> shown;  // from the loader's page1, tick by tick
    } cases[] = {
        {"3", {}, {2, 3, 3, 1, 2, 3, 3}},  // the last picture stays two intervals
        {"3", {2}, {1, 1, 1, 1}},          // the gap ends the list: page3 never shows
        {"1", {}, {1, 1, 1}},
        {"0", {}, {1, 1, 1}},
    };
    startAlbum();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "time " << c.time << ", missing " << c.missing.size());
        QDir(folder.filePath("pic")).removeRecursively();
        writeChangingPictures(c.missing);
        writeKeys(QString::fromLatin1(list) + "time=" + c.time + "\r\n");
        // As the loader leaves it.
        Form3->Images[58]->loadPicture(folder.filePath("pic/1.bmp"));
        shared().SlideIndex = 1;
        EXPECT_EQ(ticks(c.shown.size()), c.shown);
    }
    EXPECT_TRUE(services->errors().isEmpty());
}

// A picture of the list that cannot be shown is skipped: the picture before stays its interval
// and the cycle goes on behind it. It is said once in the run, not at every cycle.
TEST_F(MainWindowTimers, AChangingPictureThatCannotBeShownIsSkippedAndSaidOnce)
{
    startAlbum();
    writeChangingPictures({2});
    folder.writeText(QStringLiteral("\\pic\\2.bmp"), QStringLiteral("no picture"));
    writeKeys("[changeforpic]\r\npage1=\\pic\\1.bmp\r\npage2=\\pic\\2.bmp\r\npage3=\\pic\\3.bmp\r\ntime=3\r\n");
    Form3->Images[58]->loadPicture(folder.filePath("pic/1.bmp"));
    shared().SlideIndex = 1;

    EXPECT_EQ(ticks(8), QList<int>({1, 3, 3, 1, 1, 3, 3, 1}));
    ASSERT_EQ(services->errors().size(), 1);
    EXPECT_TRUE(services->errors().first().contains(QLatin1String("2.bmp")));
}

TEST_F(MainWindowTimers, TheEditorOpensForTheElementUnderTheMouseAndStopsTheCycle)
{
    startAlbum(QString::fromUtf8(kDesign) + "[changeforpic]\r\ntimer=1500\r\n");
    const struct {
        const char* element;
        const char* caption;
        const char* group;
        const char* unit;
        bool interval;
    } cases[] = {
        {"changeforpic", "变化图像设置", "请输入图片：", "张图片", true},
        {"pageforpic", "页数设置框", "请输入图片作为你的每一页：", "页", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        Form3->Timer2->setEnabled(true);
        shared().SlideIndex = 2;
        Form21->ListBox1->addItem("old");
        shared().CurrentElement = QLatin1String(c.element);
        Form3->PopupMenu3Change();
        Form3->N71->click();
        EXPECT_FALSE(Form3->Timer2->enabled());
        EXPECT_EQ(shared().SlideIndex, 0);
        EXPECT_EQ(shared().PictureListIndex, 1);
        EXPECT_EQ(Form21->ListBox1->count(), 0);
        EXPECT_EQ(Form21->caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(Form21->GroupBox1->title(), QString::fromUtf8(c.group));
        EXPECT_EQ(Form21->Label4->caption(), QString::fromUtf8(c.unit));
        EXPECT_EQ(Form21->Edit2->visible(), c.interval);
        EXPECT_TRUE(Form21->Timer3->enabled());
        EXPECT_FALSE(Form3->enabled());
        EXPECT_FALSE(Form14->enabled());
        EXPECT_FALSE(Form7->visible());
        Form3->setEnabled(true);
    }
    EXPECT_EQ(Form21->Edit2->text(), "1500");
    EXPECT_FALSE(undoCopyTaken());
}

class BackgroundSongs : public PlayServicesTest {
protected:
    void startSongs(const QString& cyc, const QList<int>& missing = {})
    {
        QString keys =
            QStringLiteral("[music]\r\ncaption=音乐开\r\ncaption2=音乐关\r\n[song]\r\nhow=3\r\ncyc=%1\r\n").arg(cyc);
        for (int k = 0; k < 3; ++k) {
            keys += QStringLiteral("song%1=\\sound\\song%1.mp3\r\n").arg(k);
            if (!missing.contains(k))
                writeSound(QStringLiteral("song%1.mp3").arg(k));
        }
        startAlbum(QString::fromUtf8(kPlay) + keys);
        Form15->SpeedButton37->setCaption("音乐开");
        shared().AlbumSongIndex = 0;
    }
    // The song playing ends; the next tick starts what follows.
    void songEnds()
    {
        ScriptedMediaBackend* player = services->lastMediaBackend();
        if (player && player->isPlaying())
            player->finishPlaying();
        else
            Form3->MediaPlayer2Notify();
        Form3->Timer3->fire();
    }
};

TEST_F(BackgroundSongs, TheListPlaysOnAndLoopsOnlyWhenAskedTo)
{
    for (const char* cyc : {"1", "0"}) {
        SCOPED_TRACE(cyc);
        startSongs(QLatin1String(cyc));
        for (int i = 0; i < 4; ++i)
            songEnds();
        EXPECT_EQ(played(), QLatin1String(cyc) == QLatin1String("1")
                                ? QStringList({"song1.mp3", "song2.mp3", "song0.mp3", "song1.mp3"})
                                : QStringList({"song1.mp3", "song2.mp3"}));
        EXPECT_FALSE(Form3->Timer3->enabled());
        TearDown();
        SetUp();
    }
}

TEST_F(BackgroundSongs, ATickWhileASongPlaysWaitsAndTheMusicSwitchStopsTheList)
{
    startSongs("1");
    songEnds();
    ASSERT_EQ(played(), QStringList({"song1.mp3"}));
    Form3->Timer3->setEnabled(true);
    Form3->Timer3->fire();
    EXPECT_TRUE(Form3->Timer3->enabled()) << "it tests again later";
    EXPECT_EQ(played().size(), 1);

    services->lastMediaBackend()->stop();
    Form15->SpeedButton37->setCaption("音乐关");
    Form3->Timer3->fire();
    EXPECT_FALSE(Form3->Timer3->enabled());
    EXPECT_EQ(played().size(), 1);
    EXPECT_EQ(shared().AlbumSongIndex, 1);
}

TEST_F(BackgroundSongs, AMissingSongSilencesTheListAndAnUnplayableOneIsSaidOnce)
{
    startSongs("1", {1});
    songEnds();
    EXPECT_TRUE(played().isEmpty());
    EXPECT_FALSE(Form3->Timer3->enabled()) << "silent until the music is switched on again";

    // Song 2 is there, but the desktop cannot play it, at any try.
    shared().AlbumSongIndex = 1;
    Form3->MediaPlayer2Notify();
    Form3->Timer3->fire();
    ScriptedMediaBackend* player = services->lastMediaBackend();
    ASSERT_TRUE(player && player->isPlaying());
    player->failPlaying("无法播放");
    EXPECT_TRUE(Form3->Timer3->enabled()) << "the list moves on";
    Form3->Timer3->fire();
    EXPECT_EQ(played().last(), "song0.mp3");

    // The loop comes round to it again: it fails in silence now.
    shared().AlbumSongIndex = 1;
    player->finishPlaying();
    Form3->Timer3->fire();
    EXPECT_EQ(played().last(), "song2.mp3");
    player->failPlaying("无法播放");
    EXPECT_EQ(services->errors(), QStringList({"无法播放"}));
}

// What the desktop lacks (here a decoder for the songs' kind) is said once for every song and every
// player that meets it; a list none of whose songs plays stops after one round, and a click on the
// music switch tries once more without a word.
TEST_F(BackgroundSongs, WhatTheDesktopLacksIsSaidOnceAndAListThatNeverPlaysStops)
{
    const QString cause = QStringLiteral("这台电脑没有 MP3 文件的解码器。");
    startSongs("1");
    Form3->MediaPlayer2Notify();
    for (int round = 0; round < 3; ++round) {
        Form3->Timer3->fire();
        ScriptedMediaBackend* player = services->lastMediaBackend();
        ASSERT_TRUE(player && player->isPlaying());
        player->failPlaying(QStringLiteral("无法播放文件：%1\n").arg(player->fileName()) + cause, cause);
    }
    EXPECT_EQ(played(), QStringList({"song1.mp3", "song2.mp3", "song0.mp3"}));
    EXPECT_FALSE(Form3->Timer3->enabled()) << "the list has stopped";
    ASSERT_EQ(services->errors().size(), 1);
    EXPECT_TRUE(services->errors().front().endsWith(cause));

    ScriptedMediaBackend* songs = services->lastMediaBackend();
    Form15->SpeedButton37Click();
    Form3->Timer3->fire();
    songs->failPlaying(QStringLiteral("无法播放文件：song1.mp3\n") + cause, cause);
    EXPECT_EQ(played().size(), 4);
    EXPECT_FALSE(Form3->Timer3->enabled());

    // A click sound of the same kind meets the same lack: nothing more is said.
    writeSound(QStringLiteral("click.mp3"));
    Form3->MediaPlayer1->setFileName(Form1->Edit1->text() + QStringLiteral("\\sound\\click.mp3"));
    Form3->MediaPlayer1->open();
    Form3->MediaPlayer1->play();
    services->lastMediaBackend()->failPlaying(QStringLiteral("无法播放文件：click.mp3\n") + cause, cause);
    EXPECT_EQ(services->errors().size(), 1);

    // A song that plays to its end starts the count again.
    Form3->MediaPlayer2Notify();
    Form3->Timer3->fire();
    songs->failPlaying(QStringLiteral("无法播放文件：song2.mp3\n") + cause, cause);
    EXPECT_TRUE(Form3->Timer3->enabled()) << "the list moves on";
}

TEST_F(MainWindowTimers, SameSettingHidesTheCaptionPictureAndShowsTheFirstPagePicture)
{
    writePicture("\\pic\\page.bmp", QSize(4, 4), Qt::green);
    startAlbum(QString::fromUtf8(kPlay) + "[pages]\r\npage1=\\pic\\page.bmp\r\n");
    Form3->Images[53]->show();
    Form3->Button4Click();
    EXPECT_FALSE(Form3->Images[53]->visible());
    EXPECT_EQ(centreColour(Form3->Images[56]), QColor(Qt::green));

    writeKeys("[pages]\r\npage1=\\pic\\none.bmp\r\n");
    Form3->Button4Click();
    EXPECT_EQ(centreColour(Form3->Images[56]), QColor(Qt::green)) << "a missing picture keeps the one shown";
}

// The caption picture gives way to the user's first click on a main element, not to the press of
// the start element the program makes itself as the album starts or switches its interface.
TEST_F(MainWindowTimers, TheStartElementsPressLeavesTheCaptionPictureShown)
{
    startAlbum(QString::fromUtf8(kPlay) + "[form25]\r\ndown=1\r\n");
    for (const char* marker : {"哪一个按钮先按下", "Quellmark"}) {
        SCOPED_TRACE(marker);
        Form3->Images[53]->show();
        Form3->Button11->setCaption(QString::fromUtf8(marker));
        Form3->Button11Click();
        EXPECT_TRUE(Form3->Images[53]->visible());
    }
    Form3->SpeedButtons[1]->click();
    EXPECT_FALSE(Form3->Images[53]->visible());
}

}  // namespace
