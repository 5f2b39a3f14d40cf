// The lyrics maker: timing lines while the song plays, removing tags, testing and saving.
#include "music_fixture.h"

#include "support/screenshot.h"
#include "viewer/music_steps.h"

#include <QFile>

namespace {

// Fixture whose helpers drive the maker through its handlers. Each test opens it with openMaker
// first, since the helpers and the tests read and press Form45 directly.
class LyricsMaker : public MusicTest {
protected:
    // The maker opened from the settings window for "a.mp3" with a text.
    void openMaker(const QString& text)
    {
        // The settings window needs a song list and SongIndex 0 before its button can open the
        // maker for that song.
        startDesigner({"a.mp3"});
        Form37->showForm();
        shared().SongIndex = 0;
        Form37->XP_Button4Click();
        ASSERT_TRUE(Form45->visible());
        Form45->Memo1->setText(text);
        // Forgets the calls made while opening, so that opened(), calls() and errors() later see
        // only what the test itself causes.
        services->clear();
    }
    // The time display refreshed at a position of the playing song, then "添加时间".
    void tagAt(qint64 position) const
    {
        maker->setPosition(position);
        // The tick is what copies the player's position into Label2. Without it, Label2 would
        // still show the previous time.
        Form45->Timer1->fire();
        Form45->XP_Button4Click();
    }
    static QStringList listLines() { return Form45->ListBox1->items(); }
    static QString text() { return Form45->Memo1->text(); }
};

TEST_F(LyricsMaker, ATimingRunTagsEachLineWithTheTimeOfItsPress)
{
    openMaker("first\nsecond\nthird");
    // Starting a run opens and plays the song, shows the line list at row 0, and turns the test
    // button into a stop button.
    Form45->XP_Button1Click();
    EXPECT_EQ(opened(), QStringList{song("a.mp3")});
    EXPECT_TRUE(Form45->ListBox1->visible());
    EXPECT_EQ(Form45->ListBox1->itemIndex(), 0);
    EXPECT_EQ(Form45->XP_Button2->caption(), "停  止");
    EXPECT_TRUE(Form45->XP_Button5->isEnabled());

    // The third field counts sixtieths of a second: 1500 gives 01 and 30, 4000 gives 04 and 00,
    // and 7250 gives 07 and 15.
    tagAt(1500);
    tagAt(4000);
    tagAt(7250);
    EXPECT_EQ(text(), "[00:01:30]first\n[00:04:00]second\n[00:07:15]third");
    EXPECT_EQ(listLines(), (QStringList{"[00:01:30]first", "[00:04:00]second", "[00:07:15]third"}));

    // Past the last line nothing more happens.
    tagAt(9000);
    EXPECT_EQ(text(), "[00:01:30]first\n[00:04:00]second\n[00:07:15]third");
    EXPECT_TRUE(services->errors().isEmpty());

    // The end of the song stops the time display, which keeps the last tag.
    maker->finishPlaying();
    // After the song ends, the next tick switches the timer off. Label2 keeps the time of the last
    // tick, 9000, as [00:09:00].
    Form45->Timer1->fire();
    EXPECT_FALSE(Form45->Timer1->enabled());
    EXPECT_EQ(Form45->Label2->caption(), "[00:09:00]");
    EXPECT_EQ(Form45->XP_Button2->caption(), "停  止") << "the run goes on after the song";
}

TEST_F(LyricsMaker, ALineTaggedTwiceCarriesTheNewerTagFirst)
{
    openMaker("one\ntwo");
    Form45->XP_Button1Click();
    tagAt(1000);
    // Selecting row 0 and clicking the list makes it the current line again, so the next tag lands
    // there.
    Form45->ListBox1->setItemIndex(0);
    Form45->ListBox1Click();
    tagAt(2000);
    EXPECT_EQ(text(), "[00:02:00][00:01:00]one\ntwo");
    EXPECT_EQ(shared().LyricsMakerLine, 1);
}

TEST_F(LyricsMaker, ClearingRemovesOneTagOfEveryLineOrDuringARunOfTheCurrentLine)
{
    openMaker("[00:02:00][00:01:00]one\n[00:03:00]two\nthree\nwords] [00:04:00]");
    // Outside a run, each press strips only the first leading tag of every line. "words]
    // [00:04:00]" does not start with a tag, so it stays as it is.
    Form45->XP_Button6Click();
    EXPECT_EQ(text(), "[00:01:00]one\ntwo\nthree\nwords] [00:04:00]");
    Form45->XP_Button6Click();
    EXPECT_EQ(text(), "one\ntwo\nthree\nwords] [00:04:00]") << "a line without a leading tag keeps its words";

    Form45->Memo1->setText("[00:02:00][00:01:00]one\n[00:03:00]two");
    Form45->XP_Button1Click();
    Form45->ListBox1->setItemIndex(1);
    Form45->ListBox1Click();
    // During a run, only the current line, row 1, loses its tag. Row 0 keeps both of its tags.
    Form45->XP_Button6Click();
    EXPECT_EQ(text(), "[00:02:00][00:01:00]one\ntwo");
    EXPECT_EQ(listLines(), (QStringList{"[00:02:00][00:01:00]one", "two"}));
    EXPECT_EQ(shared().LyricsMakerLine, 1) << "the current line stays";

    // Past the last line the failure is told and nothing changes.
    shared().LyricsMakerLine = 2;
    Form45->XP_Button6->click();
    EXPECT_EQ(services->errors().size(), 1);
    EXPECT_EQ(text(), "[00:02:00][00:01:00]one\ntwo");
}

// A pause keeps the run going; the resume plays on from where the song stopped.
TEST_F(LyricsMaker, PauseAndResumeKeepTheRun)
{
    openMaker("one");
    Form45->XP_Button1Click();
    maker->setPosition(3000);
    // Pausing leaves the run's stop button as it is and halts the time display.
    Form45->XP_Button5Click();
    EXPECT_EQ(Form45->XP_Button5->caption(), "播  放");
    EXPECT_EQ(calls("media.pause"), QStringList{song("a.mp3")});
    EXPECT_FALSE(Form45->Timer1->enabled());
    EXPECT_EQ(Form45->XP_Button2->caption(), "停  止");

    Form45->XP_Button5Click();
    EXPECT_EQ(Form45->XP_Button5->caption(), "暂  停");
    // One play came from starting the run and one from resuming; the position stays at 3000.
    EXPECT_EQ(calls("media.play").size(), 2);
    EXPECT_EQ(maker->position(), 3000);
    EXPECT_TRUE(Form45->Timer1->enabled());
}

TEST_F(LyricsMaker, ATestShowsTheTimedLinesInTheLyricsBarAndTheListFollows)
{
    // The lines are in text order rather than time order, so the line timed at one second sits at
    // row 1.
    openMaker("[00:02:00]two\n[00:01:00]one\nno time");
    Form45->XP_Button2Click();
    EXPECT_EQ(Form45->XP_Button2->caption(), "停  止");
    for (Button* button :
         {Form45->XP_Button1, Form45->XP_Button3, Form45->XP_Button4, Form45->XP_Button5, Form45->XP_Button6})
        EXPECT_FALSE(button->isEnabled()) << qPrintable(button->caption());
    EXPECT_EQ(shared().LyricsSource, "try");
    ASSERT_TRUE(Form46->Timer1->enabled());

    maker->setPosition(1000);
    Form46->Timer1->fire();
    EXPECT_TRUE(Form46->visible());
    EXPECT_EQ(Form46->Label1->caption(), "one");
    EXPECT_EQ(Form46->top(), 5) << "the settings window is open";
    // The list follows the shown lyric to its row, 1, rather than to the order of the times.
    EXPECT_EQ(Form45->ListBox1->itemIndex(), 1);
    EXPECT_FALSE(saveScreenshot(Form45, "lyrics_maker_test").isEmpty());

    Form45->XP_Button2Click();
    EXPECT_EQ(Form45->XP_Button2->caption(), "测  试");
    EXPECT_TRUE(Form45->ListBox1->isHidden());
    EXPECT_TRUE(Form46->isHidden());
    EXPECT_EQ(calls("media.stop"), QStringList{song("a.mp3")});
    for (Button* button :
         {Form45->XP_Button1, Form45->XP_Button3, Form45->XP_Button4, Form45->XP_Button5, Form45->XP_Button6})
        EXPECT_TRUE(button->isEnabled()) << qPrintable(button->caption());
}

TEST_F(LyricsMaker, ATestOfAnUntimedTextNeverShowsTheBar)
{
    openMaker("one\ntwo");
    Form45->XP_Button2Click();
    // Without a leading tag no line ever matches, whether at 0, at a minute, or in between.
    for (qint64 position : {0, 500, 1000, 60000}) {
        maker->setPosition(position);
        Form46->Timer1->fire();
    }
    EXPECT_TRUE(Form46->isHidden());
}

TEST_F(LyricsMaker, ClosingDuringATestEndsItAndGivesTheSettingsWindowBack)
{
    openMaker("[00:01:00]one");
    Form45->XP_Button2Click();
    maker->setPosition(1000);
    Form46->Timer1->fire();
    ASSERT_TRUE(Form46->visible());
    // Closing stops the song, hides the lyrics bar and re-enables the settings window. It also
    // resets the buttons and the time display, but keeps the text.
    Form45->closeForm();
    EXPECT_TRUE(Form46->isHidden());
    EXPECT_EQ(calls("media.stop"), QStringList{song("a.mp3")});
    EXPECT_TRUE(Form37->isEnabled());
    EXPECT_EQ(Form45->XP_Button2->caption(), "测  试");
    EXPECT_FALSE(Form45->XP_Button5->isEnabled());
    EXPECT_EQ(Form45->Label2->caption(), "[00:00:00]");
    EXPECT_EQ(text(), "[00:01:00]one") << "the text stays until the maker opens again";
}

TEST_F(LyricsMaker, ASongThatCannotBeOpenedIsToldAndTheMakerStaysAsItWas)
{
    openMaker("one");
    // With the song's file gone, opening fails when the run starts. The error is reported, and the
    // list and buttons stay as they were.
    QFile::remove(song("a.mp3"));
    Form45->XP_Button1->click();
    EXPECT_EQ(services->errors().size(), 1);
    EXPECT_TRUE(Form45->ListBox1->isHidden());
    EXPECT_EQ(Form45->XP_Button2->caption(), "测  试");
}

TEST_F(LyricsMaker, SavingWritesTheSongsLyricsFileBesideIt)
{
    openMaker("[00:01:30]第一行\n\n[00:04:00]second");
    // The existing file is named in capitals. Saving must reuse that file rather than create a
    // lower-case twin.
    writeLyrics("A.LRC", "old");
    Form45->XP_Button3Click();
    // Lines are joined with CRLF, the empty middle line is kept, a final CRLF is added, and the
    // text is encoded in the local code page.
    EXPECT_EQ(folder.readBytes("music/A.LRC"), encodeLocalText("[00:01:30]第一行\r\n\r\n[00:04:00]second\r\n"));
    EXPECT_FALSE(QFile::exists(song("a.lrc"))) << "one file, whatever the case of its name";
    EXPECT_TRUE(services->messages().isEmpty());
}

// Lyrics made as UTF-8 open as written; saving writes them in the system's code page, which
// every reader of lyrics reads as it always did.
TEST_F(LyricsMaker, AUtf8LyricsFileOpensAsWrittenAndIsSavedInTheSystemsCodePage)
{
    startDesigner({"a.mp3"});
    // The file is written as UTF-8 bytes, so reading it must decode UTF-8 rather than the local
    // code page.
    folder.writeBytes("music/a.lrc", QStringLiteral("[00:01.00]你好\n[00:02.00]世界\n").toUtf8());
    Form37->showForm();
    shared().SongIndex = 0;
    Form37->XP_Button4Click();
    ASSERT_TRUE(Form45->visible());
    // The memo shows the text without the file's final newline. Saving adds it back as CRLF, as
    // the next check expects.
    EXPECT_EQ(text(), "[00:01.00]你好\n[00:02.00]世界");
    Form45->XP_Button3Click();
    EXPECT_EQ(folder.readBytes("music/a.lrc"), encodeLocalText("[00:01.00]你好\r\n[00:02.00]世界\r\n"));
}

}  // namespace
