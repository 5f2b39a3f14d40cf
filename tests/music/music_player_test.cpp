// The viewer's background player: the next-song step, the songs following one another in
// viewer mode, and the songs played from the music settings window.
#include "music_fixture.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "viewer/music_steps.h"

#include <QFile>
#include <QLocalServer>

namespace {

using MusicPlayer = MusicTest;

TEST_F(MusicPlayer, TheNextSongStepGoesOnFromTheCurrentSongAndStartsTheFirstAfterTheLast)
{
    struct Case {
        int songIndex;
        int started;
    };
    // After the last the first; with no song yet, or an index beyond the list, the first.
    const Case cases[] = {{0, 1}, {1, 2}, {2, 0}, {-1, 0}, {4, 0}};
    startViewer({"a.mp3", "b.wav", "c.mid"});
    const QStringList names = {"a.mp3", "b.wav", "c.mid"};
    for (const Case& c : cases) {
        services->clear();
        shared().SongIndex = c.songIndex;
        Form37->Timer1->setEnabled(true);
        Form37->Timer1->fire();
        EXPECT_EQ(opened(), QStringList{song(names[c.started])}) << "from " << c.songIndex;
        EXPECT_EQ(calls("media.play"), QStringList{song(names[c.started])});
        EXPECT_EQ(shared().SongIndex, c.started);
        EXPECT_EQ(Form37->FileListBox1->currentRow(), c.started);
        EXPECT_EQ(shared().SongFileName, names[c.started]);
        EXPECT_EQ(shared().SongBaseName, names[c.started].left(1));
        EXPECT_FALSE(Form37->Timer1->enabled()) << "the step switches itself off after a start";
        music->finishPlaying();
    }
}

TEST_F(MusicPlayer, TheNextSongStepWaitsWhileASongPlays)
{
    startViewer({"a.mp3", "b.mp3"});
    shared().SongIndex = -1;
    Form37->Timer1->setEnabled(true);
    Form37->Timer1->fire();
    services->clear();
    Form37->Timer1->setEnabled(true);
    Form37->Timer1->fire();
    EXPECT_TRUE(opened().isEmpty());
    EXPECT_TRUE(Form37->Timer1->enabled());
    EXPECT_EQ(shared().SongIndex, 0);
}

// Started with a picture and the music on, the viewer plays the folder's songs one after the
// other, the first again after the last, for as long as the music plays.
TEST_F(MusicPlayer, InTheViewerTheSongsFollowOneAnotherWhileTheMusicPlays)
{
    startViewer({"a.mp3", "b.mp3", "c.mp3"});
    {
        SettingsKey key;
        key.writeFlag(settingsvalue::Song2, true);
        key.writeText(settingsvalue::Song, musicFolder());
        key.writeInteger(settingsvalue::Svk2, 1);
    }
    Form1->FormActivate();
    ASSERT_TRUE(Form37->Timer1->enabled()) << "the start-up starts the music";
    Form37->Timer1->fire();
    for (const char* next : {"a.mp3", "b.mp3", "c.mp3"}) {
        music->finishPlaying();
        ASSERT_TRUE(Form37->Timer1->enabled()) << "the end of a song arms the next-song step";
        Form37->Timer1->fire();
        EXPECT_EQ(opened().last(), song(QLatin1String(next)));
    }
    EXPECT_EQ(opened().first(), song("c.mp3")) << "the song after the one of the last run";
    EXPECT_TRUE(services->errors().isEmpty());

    // Stopped, the end of a song starts nothing.
    setPlayState("|>");
    music->finishPlaying();
    EXPECT_FALSE(Form37->Timer1->enabled());
}

// A song that cannot be played, whether its file is gone or the desktop finds it cannot play
// it, is named in the song-name box, not in a box that waits, and the music goes on with the
// next song.
TEST_F(MusicPlayer, ASongThatCannotBePlayedIsNamedInANoteAndPassedOver)
{
    const struct {
        const char* how;
        bool fileGone;
    } cases[] = {{"the file is gone", true}, {"the desktop cannot play it", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        startViewer({"a.mid", "b.mp3"});
        services->clear();
        setPlayState("||");
        if (c.fileGone)
            QFile::remove(song("a.mid"));
        shared().SongIndex = -1;
        Form37->Timer1->setEnabled(true);
        Form37->Timer1->fire();
        EXPECT_EQ(opened(), QStringList{song("a.mid")});
        if (!c.fileGone)
            music->failPlaying(QStringLiteral("无法播放文件：") + song("a.mid"));
        EXPECT_TRUE(Form40->visible());
        EXPECT_EQ(Form40->Label1->caption(), "无法播放：a.mid");
        EXPECT_TRUE(services->errors().isEmpty());
        EXPECT_TRUE(services->messages().isEmpty());
        ASSERT_TRUE(Form37->Timer1->enabled());
        Form37->Timer1->fire();
        EXPECT_EQ(calls("media.play").last(), song("b.mp3"));
        EXPECT_EQ(playState(), "||");
        TearDown();
        SetUp();
    }
}

// A folder none of whose songs plays is tried once round, each song named once, and the music
// then stops instead of trying them round and round.
TEST_F(MusicPlayer, WhenNoSongPlaysTheMusicStopsAfterOneRound)
{
    startViewer({"a.mp3", "b.mp3", "c.mp3"});
    setPlayState("||");
    shared().SongIndex = -1;
    Form37->Timer1->setEnabled(true);
    QStringList notes;
    for (int tick = 0; tick < 10 && Form37->Timer1->enabled(); ++tick) {
        Form37->Timer1->fire();
        music->failPlaying(QStringLiteral("无法播放"));
        notes << Form40->Label1->caption();
    }
    EXPECT_EQ(notes, (QStringList{"无法播放：a.mp3", "无法播放：b.mp3", "无法播放：c.mp3"}));
    EXPECT_FALSE(Form37->Timer1->enabled());

    // Once a song has played to its end, a song that fails is passed over again.
    Form37->Timer1->setEnabled(true);
    Form37->Timer1->fire();
    music->finishPlaying();
    Form37->Timer1->fire();
    music->failPlaying(QStringLiteral("无法播放"));
    EXPECT_TRUE(Form37->Timer1->enabled());
}

// The song list takes, next to the system's kinds, those the desktop's media back-end plays; a
// song of a four-letter extension finds its lyrics file by its name less the whole extension.
TEST_F(MusicPlayer, TheSongListTakesTheDesktopsKindsWithTheirLyrics)
{
    startDesigner({"a.mp3", "b.MID", "c.wav", "d.ogg", "e.opus", "f.flac", "g.m4a", "notes.txt", "h.lrc"});
    EXPECT_EQ(Form37->FileListBox1->fileNames(),
              (QStringList{"a.mp3", "b.MID", "c.wav", "d.ogg", "e.opus", "f.flac", "g.m4a"}));
    writeLyrics("f.lrc", "[00:01:00]flac\r\n");
    shared().SongIndex = 5;
    StartSong();
    EXPECT_EQ(shared().SongBaseName, "f");
    EXPECT_EQ(Form46->Memo1, QStringList{"[00:01:00]flac"});
    EXPECT_EQ(calls("media.play"), QStringList{song("f.flac")});
}

TEST_F(MusicPlayer, ASongPlayedFromTheSettingsWindowPlaysOnce)
{
    startDesigner({"a.mp3", "b.mp3"});
    setPlayState("||");
    Form37->FileListBox1->setCurrentRow(1);
    Form37->FileListBox1DblClick();
    EXPECT_EQ(opened(), QStringList{song("b.mp3")});
    EXPECT_EQ(shared().SongIndex, 1);
    EXPECT_FALSE(Form40->visible()) << "no song-name box";
    music->finishPlaying();
    EXPECT_FALSE(Form37->Timer1->enabled()) << "outside the viewer the end of a song starts nothing";
}

TEST_F(MusicPlayer, ADoubleClickWithoutASelectedSongPlaysNothingAndForgetsTheCurrentSong)
{
    startDesigner({"a.mp3"});
    shared().SongIndex = 0;
    Form37->FileListBox1->setCurrentRow(-1);
    Form37->FileListBox1DblClick();
    EXPECT_TRUE(opened().isEmpty());
    EXPECT_EQ(shared().SongIndex, -1);
    EXPECT_TRUE(services->errors().isEmpty());
}

TEST_F(MusicPlayer, ASongStartsWithItsLyricsFileFoundWithoutRegardToCase)
{
    startDesigner({"a.mp3", "b.mp3"});
    writeLyrics("A.LRC", "[00:01:00]first\r\n[00:02:00]second\r\n");
    shared().SongIndex = 0;
    StartSong();
    EXPECT_EQ(Form46->Memo1, (QStringList{"[00:01:00]first", "[00:02:00]second"}));
    EXPECT_EQ(shared().LyricsLineCount, 2);
    EXPECT_TRUE(Form46->Timer1->enabled());

    // A song without lyrics puts the bar away.
    shared().SongIndex = 1;
    StartSong();
    EXPECT_FALSE(Form46->Timer1->enabled());
    EXPECT_TRUE(Form46->isHidden());
    EXPECT_EQ(opened().last(), song("b.mp3"));
}

TEST_F(MusicPlayer, LyricsThatCannotBeReadDoNotKeepTheSongFromPlaying)
{
    startDesigner({"a.mp3"});
    // A socket in the lyrics file's place: there, but no file can be read from it.
    QLocalServer socket;
    ASSERT_TRUE(socket.listen(song("a.lrc")));
    shared().SongIndex = 0;
    StartSong();
    EXPECT_EQ(calls("media.play"), QStringList{song("a.mp3")});
    EXPECT_FALSE(Form46->Timer1->enabled());
    EXPECT_TRUE(services->errors().isEmpty());
}

TEST_F(MusicPlayer, TheLyricsMakerOpensForTheCurrentSongWithTheBackgroundPlayerPaused)
{
    startDesigner({"a.mp3", "b.mp3"});
    writeLyrics("b.lrc", "[00:01:00]one\r\ntwo\r\n");
    Form37->showForm();
    Form37->FileListBox1->setCurrentRow(1);
    Form37->FileListBox1DblClick();
    Form37->Timer1->setEnabled(true);
    Form46->show();

    Form37->XP_Button4Click();
    EXPECT_TRUE(Form45->visible());
    EXPECT_FALSE(Form37->isEnabled());
    EXPECT_EQ(Form45->Label3->caption(), "b");
    EXPECT_EQ(Form45->Memo1->text(), "[00:01:00]one\ntwo");
    EXPECT_EQ(calls("media.pause"), QStringList{song("b.mp3")});
    EXPECT_FALSE(Form37->Timer1->enabled());
    EXPECT_TRUE(Form46->isHidden());

    // A song without lyrics empties the text.
    Form45->closeForm();
    EXPECT_TRUE(Form37->isEnabled());
    shared().SongIndex = 0;
    Form37->XP_Button4Click();
    EXPECT_EQ(Form45->Label3->caption(), "a");
    EXPECT_TRUE(Form45->Memo1->text().isEmpty());
}

TEST_F(MusicPlayer, TheLyricsMakerDoesNotOpenBeforeASongWasCurrent)
{
    startDesigner({"a.mp3"});
    shared().SongIndex = -1;
    Form46->show();
    Form37->XP_Button4Click();
    EXPECT_FALSE(Form45->visible());
    EXPECT_TRUE(Form46->isHidden());
    EXPECT_TRUE(services->errors().isEmpty());
}

}  // namespace
