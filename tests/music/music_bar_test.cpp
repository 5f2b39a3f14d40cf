// The viewer's music bar and song-name box.
#include "music_fixture.h"

#include "platform/core/rounding.h"
#include "support/screenshot.h"
#include "viewer/music_steps.h"
#include "viewer/song_steps.h"
#include "viewer/tform38.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QWheelEvent>

namespace {

TEST(SongSteps, NextAfterTheLastIsTheFirstAndPreviousBeforeTheFirstTheLast)
{
    struct Case {
        SongStep step;
        int index;
        int count;
        int expected;
    };
    const Case cases[] = {
        {SongStep::First, 3, 5, 0},      {SongStep::First, -1, 0, 0},    {SongStep::Previous, 3, 5, 2},
        {SongStep::Previous, 0, 5, 4},   {SongStep::Previous, -1, 5, 4}, {SongStep::Previous, 7, 5, 0},
        {SongStep::Previous, 5, 5, 0},   {SongStep::Next, 3, 5, 4},      {SongStep::Next, 4, 5, 0},
        {SongStep::Next, -1, 5, 0},      {SongStep::Next, 9, 5, 0},      {SongStep::Last, 1, 5, 4},
        {SongStep::Last, 4, 5, 4},       {SongStep::Last, 9, 5, 9},      {SongStep::Last, -1, 0, -1},
        {SongStep::Previous, -1, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(songIndexAfter(c.step, c.index, c.count), c.expected)
            << int(c.step) << " from " << c.index << " of " << c.count;
}

class MusicBar : public MusicTest {
protected:
    const QStringList five = {"1.mp3", "2.mp3", "3.mp3", "4.mp3", "5.mp3"};

    void startPlaying(const QStringList& songs, int index)
    {
        startViewer(songs);
        setPlayState("||");
        shared().SongIndex = index;
        if (index >= 0 && index < songs.size())
            StartSong();
        services->clear();
    }
    void pressButton(SpeedButton* button) const { button->click(); }
};

TEST_F(MusicBar, EachSongChangeStartsItsSongAndShowsItsNameForThreeSeconds)
{
    struct Case {
        const char* button;
        int from;
        int to;
    };
    // After the last song the first, before the first the last; "last" on the last starts it
    // again from its beginning.
    const Case cases[] = {{">", 4, 0}, {"<", 0, 4}, {"<", 3, 2}, {"|<", 3, 0}, {">|", 1, 4}, {">|", 4, 4}};
    startPlaying(five, 0);
    for (const Case& c : cases) {
        shared().SongIndex = c.from;
        services->clear();
        Form40->hide();
        SpeedButton* button = nullptr;
        for (SpeedButton* b : Form39->findChildren<SpeedButton*>()) {
            if (b->caption() == QLatin1String(c.button))
                button = b;
        }
        ASSERT_NE(button, nullptr);
        button->click();
        const QString name = five[c.to];
        EXPECT_EQ(opened(), QStringList{song(name)}) << c.button << " from " << c.from;
        EXPECT_EQ(shared().SongIndex, c.to);
        EXPECT_EQ(Form37->FileListBox1->currentRow(), c.to);
        EXPECT_TRUE(Form40->visible());
        EXPECT_EQ(Form40->Label1->caption(), name);
        EXPECT_TRUE(Form40->Timer1->enabled());
        EXPECT_EQ(Form40->Timer1->interval(), 3000);
    }
}

TEST_F(MusicBar, TheSongNameBoxFitsTheNameBelowTheBarAndHidesItself)
{
    startPlaying({"一路上有你 (live).mp3"}, 0);
    Form27->ShowBrowser();
    const int top = Form40->top();
    ShowSongName();
    EXPECT_EQ(Form40->width(), Form40->Label1->width() + 6);
    EXPECT_EQ(Form40->left(), roundHalfEven(Form27->width() / 2.0 - Form40->width() / 2.0));
    EXPECT_EQ(Form40->top(), top);
    EXPECT_EQ(top, Form39->top() + Form39->height() + 3);
    EXPECT_FALSE(saveScreenshot(Form40, "song_name_box").isEmpty());
    EXPECT_FALSE(saveScreenshot(Form39, "music_bar").isEmpty());

    Form40->Timer1->fire();
    EXPECT_TRUE(Form40->isHidden());
    EXPECT_FALSE(Form40->Timer1->enabled());
}

TEST_F(MusicBar, WhileTheMusicIsStoppedTheSongButtonsOnlyPutTheLyricsAway)
{
    startPlaying(five, 2);
    setPlayState("|>");
    Form46->show();
    Form46->Timer1->setEnabled(true);
    for (SpeedButton* button :
         {Form39->FlatSpeedButton5, Form39->FlatSpeedButton6, Form39->FlatSpeedButton8, Form39->FlatSpeedButton9})
        button->click();
    EXPECT_TRUE(Form46->isHidden());
    EXPECT_FALSE(Form46->Timer1->enabled());
    EXPECT_TRUE(opened().isEmpty());
    EXPECT_EQ(shared().SongIndex, 2);
    EXPECT_FALSE(Form40->visible());
    EXPECT_FALSE(playSetting().has_value());
}

// Stop keeps the lyric line shown and remembers the state; play resumes the open song.
TEST_F(MusicBar, PlayAndStopResumeTheSongAndAreRemembered)
{
    startPlaying(five, 1);
    Form46->Label1->setCaption("a line");
    Form46->show();
    Form37->Timer1->setEnabled(true);

    Form39->FlatSpeedButton7->click();
    EXPECT_EQ(playState(), "|>");
    EXPECT_EQ(calls("media.stop"), QStringList{song("2.mp3")});
    EXPECT_FALSE(Form37->Timer1->enabled());
    EXPECT_FALSE(Form46->Timer1->enabled());
    EXPECT_TRUE(Form46->visible());
    EXPECT_EQ(Form46->Label1->caption(), "a line");
    EXPECT_EQ(playSetting(), false);

    Form39->FlatSpeedButton7->click();
    EXPECT_EQ(playState(), "||");
    EXPECT_EQ(calls("media.play"), QStringList{song("2.mp3")});
    EXPECT_TRUE(opened().isEmpty()) << "the open song resumes";
    EXPECT_TRUE(Form46->Timer1->enabled());
    EXPECT_EQ(Form40->Label1->caption(), "2.mp3");
    EXPECT_EQ(playSetting(), true);
}

// Started stopped, the viewer has no song open: play hands over to the next-song step, and the
// box names the song that step starts.
TEST_F(MusicBar, PlayWithoutAnOpenSongStartsTheSongAfterTheCurrentOne)
{
    startPlaying(five, -1);
    shared().SongIndex = 2;
    setPlayState("|>");
    Form39->FlatSpeedButton7->click();
    EXPECT_TRUE(Form37->Timer1->enabled());
    EXPECT_EQ(Form40->Label1->caption(), "4.mp3");
    Form37->Timer1->fire();
    EXPECT_EQ(opened(), QStringList{song("4.mp3")});
    EXPECT_EQ(playSetting(), true);
}

// Before any song was played the next-song step starts the first song, but play shows no box.
TEST_F(MusicBar, PlayBeforeAnySongWasPlayedShowsNoSongName)
{
    startPlaying(five, -1);
    setPlayState("|>");
    Form39->FlatSpeedButton7->click();
    EXPECT_EQ(playState(), "||");
    EXPECT_TRUE(Form37->Timer1->enabled());
    EXPECT_FALSE(Form40->visible());
    Form37->Timer1->fire();
    EXPECT_EQ(opened(), QStringList{song("1.mp3")});
    EXPECT_EQ(playSetting(), true);
}

TEST_F(MusicBar, AnEmptyMusicFolderLeavesTheMusicSilentAndShowsNoBox)
{
    startPlaying({}, -1);
    for (SpeedButton* button : {Form39->FlatSpeedButton5, Form39->FlatSpeedButton6, Form39->FlatSpeedButton8,
                                Form39->FlatSpeedButton9, Form39->FlatSpeedButton7, Form39->FlatSpeedButton7}) {
        button->click();
        if (Form37->Timer1->enabled())
            Form37->Timer1->fire();
        EXPECT_FALSE(Form37->Timer1->enabled());
    }
    EXPECT_TRUE(calls("media.play").isEmpty());
    EXPECT_FALSE(Form40->visible());
    EXPECT_TRUE(services->errors().isEmpty());
}

// A song that cannot be started is named in the song-name box and hands over to the next-song
// step, which goes on with the song after it; the last-song button leaves the music silent
// instead. The box never goes on naming a song that does not play.
TEST_F(MusicBar, ASongThatCannotBeStartedIsNamedAndHandsOverToTheNextSongStep)
{
    startPlaying(five, 1);
    QFile::remove(song("3.mp3"));
    Form39->FlatSpeedButton8->click();
    EXPECT_EQ(shared().SongIndex, 2);
    EXPECT_EQ(Form40->Label1->caption(), "无法播放：3.mp3");
    ASSERT_TRUE(Form37->Timer1->enabled());
    Form37->Timer1->fire();
    EXPECT_EQ(calls("media.play").last(), song("4.mp3"));

    // A song the desktop refuses only once it plays: the box that named it says so instead.
    Form39->FlatSpeedButton8->click();
    EXPECT_EQ(Form40->Label1->caption(), "5.mp3");
    music->failPlaying(QStringLiteral("无法播放文件：") + song("5.mp3"));
    EXPECT_EQ(Form40->Label1->caption(), "无法播放：5.mp3");
    EXPECT_TRUE(Form37->Timer1->enabled());

    QFile::remove(song("5.mp3"));
    Form39->FlatSpeedButton9->click();
    EXPECT_EQ(shared().SongIndex, 4);
    EXPECT_FALSE(Form37->Timer1->enabled());
    EXPECT_TRUE(services->errors().isEmpty());
    EXPECT_TRUE(services->messages().isEmpty());
}

TEST_F(MusicBar, ClosingTheSongNameBoxClosesTheBar)
{
    startPlaying(five, 0);
    Form39->show();
    Form40->show();
    Form40->closeForm();
    EXPECT_TRUE(Form39->isHidden());
}

// The bar, the box and the lyrics bar take the keys as the browser does, and the bars the wheel.
TEST_F(MusicBar, TheSmallWindowsPassTheKeysAndTheWheelToTheBrowser)
{
    startViewer({"1.mp3"});
    QImage second(8, 8, QImage::Format_RGB32);
    second.fill(Qt::blue);
    second.save(folder.filePath("pics/b.bmp"), "BMP");
    Form27->ShowBrowser();
    for (Form* window : std::initializer_list<Form*>{Form39, Form40, Form46}) {
        const int before = shared().ViewerIndex;
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(window, &space);
        EXPECT_EQ(shared().ViewerIndex, 1 - before) << qPrintable(window->objectName());
    }
    for (Form* window : std::initializer_list<Form*>{Form39, Form46}) {
        Form27->Timer9->setEnabled(false);
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(window, &wheel);
        EXPECT_TRUE(Form27->Timer9->enabled()) << qPrintable(window->objectName());
    }
}

}  // namespace
