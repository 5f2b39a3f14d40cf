// Lyrics files and the lyrics bar: the time tag, the normalising of the tags, and the line shown
// for the playing position.
#include "music_fixture.h"

#include "platform/core/rounding.h"
#include "support/screenshot.h"
#include "viewer/lyrics_file.h"
#include "viewer/music_steps.h"
#include "viewer/tform38.h"

#include <QElapsedTimer>

namespace {

TEST(LyricsTag, IsMinutesSecondsAndSixtiethsWithTheMinutesStartingAgainAfter23)
{
    const std::pair<qint64, const char*> cases[] = {
        {0, "[00:00:00]"},       {61500, "[01:01:30]"},   {754999, "[12:34:59]"},
        {1500, "[00:01:30]"},    {16, "[00:00:00]"},      {17, "[00:00:01]"},
        {1439999, "[23:59:59]"}, {1440000, "[00:00:00]"}, {1441000, "[00:01:00]"},
    };
    for (const auto& [position, tag] : cases)
        EXPECT_EQ(LyricsTag(position), QLatin1String(tag)) << position;
}

// Every tag form is read at its time: the lyrics maker's [mm:ss:ff] in sixtieths, [mm:ss] at the
// whole second, and a decimal fraction after a dot at the sixtieth it falls in.
TEST(LyricsText, EveryTagFormIsReadAtItsTimeAndTheVeryStartHalfASecondIn)
{
    const std::pair<const char*, const char*> cases[] = {
        {"[01:23:45]abc", "[01:23:45]abc"},
        {"[01:23]abc", "[01:23:00]abc"},
        {"[01:23.45]abc", "[01:23:27]abc"},
        {"[01:23.75]abc", "[01:23:45]abc"},
        {"[00:12.50]x", "[00:12:30]x"},
        {"[00:12.80]x", "[00:12:48]x"},
        {"[00:12.99]x", "[00:12:59]x"},
        {"[00:12.5]x", "[00:12:30]x"},
        {"[00:12.500]x", "[00:12:30]x"},
        {"[00:12.016]x", "[00:12:00]x"},
        {"[00:12.017]x", "[00:12:01]x"},
        {"[00:12.9999999]x", "[00:12:59]x"},
        {"[1:02.50]x", "[01:02:30]x"},
        {"[00:00:00]start", "[00:00:30]start"},
        {"[00:00.00]start", "[00:00:30]start"},
        {"[00:00]start", "[00:00:30]start"},
        {"[00:01.00][00:02.75]both", "[00:01:00][00:02:45]both"},
        {"[00:01][00:02.750][00:03:20]three", "[00:01:00][00:02:45][00:03:20]three"},
        {"[99999999999:00]long", "[99999999999:00]long"},
        // The words are shown as written.
        {"[00:01:00]version 3.5", "[00:01:00]version 3.5"},
        {"[00:01.00]3.9 and 7.60]", "[00:01:00]3.9 and 7.60]"},
        {"[00:01.00]see [00:00:00] and [00:02.50]", "[00:01:00]see [00:00:00] and [00:02.50]"},
        {"untimed 1.5 [00:00:00]", "untimed 1.5 [00:00:00]"},
        {"[ti:1.5][00:01.00]x", "[ti:1.5][00:01.00]x"},
    };
    for (const auto& [text, normal] : cases)
        EXPECT_EQ(NormaliseLyrics({QString::fromUtf8(text)}), QStringList{QString::fromUtf8(normal)}) << text;
}

TEST(LyricsText, ALinesLyricIsTheLineLessItsLeadingTags)
{
    const std::pair<const char*, const char*> cases[] = {
        {"[00:05:00][01:10:00]words", "words"},
        {"[00:05:00]a]b", "a]b"},
        {"[00:05:00][chorus] la", "[chorus] la"},
        {"[00:05]short tag", "short tag"},
        {"[00:05.123]long fraction", "long fraction"},
        {"[00:05:00] spaced", " spaced"},
        {"[00:05:00", "[00:05:00"},
        {"words [00:05:00]", "words [00:05:00]"},
        {"", ""},
    };
    for (const auto& [line, lyric] : cases)
        EXPECT_EQ(LyricOfLine(QString::fromUtf8(line)), QString::fromUtf8(lyric)) << line;
    EXPECT_EQ(LyricOfLine(QString("[00:00:01]").repeated(12) + "x"), "[00:00:01]x") << "eleven tags at most";
}

class LyricsBar : public MusicTest {
protected:
    // The viewer showing its browser with a song of lyrics loaded.
    void startWithLyrics(const QString& lyrics)
    {
        startViewer({"a.mp3"});
        writeLyrics("a.lrc", lyrics);
        Form27->ShowBrowser();
        shared().SongIndex = 0;
        StartSong();
    }
    // One display step at a position of the song.
    void stepAt(qint64 position) const
    {
        music->setPosition(position);
        Form46->Timer1->fire();
    }
    QString shown() const { return Form46->visible() ? Form46->Label1->caption() : QString(); }
};

TEST_F(LyricsBar, ShowsTheLineOfThePlayingPosition)
{
    startWithLyrics(
        "[00:05:00][01:10:00]five\r\n"
        "[00:12.50]twelve\r\n"
        "[00:20:00]\r\n"
        "untimed\r\n"
        "[00:00:00]start\r\n"
        "[00:25:00]after\r\n");
    ASSERT_TRUE(Form46->Timer1->enabled());

    stepAt(0);
    EXPECT_EQ(shown(), "") << "a line tagged at the very start waits half a second";
    stepAt(500);
    EXPECT_EQ(shown(), "start");
    stepAt(5000);
    EXPECT_EQ(shown(), "five");
    stepAt(6000);
    EXPECT_EQ(shown(), "five") << "between two tags the bar keeps its line";
    stepAt(12500);
    EXPECT_EQ(shown(), "twelve");
    stepAt(20000);
    EXPECT_TRUE(Form46->isHidden()) << "a line without words hides the bar";
    EXPECT_TRUE(Form46->Label1->caption().isEmpty());
    stepAt(25000);
    EXPECT_EQ(shown(), "after");
    stepAt(70000);
    EXPECT_EQ(shown(), "five");
    stepAt(24 * 60000 + 25000);
    EXPECT_EQ(shown(), "after") << "after 24 minutes the tags match again";
}

// Lyrics made on this desktop are UTF-8, older ones GBK; a GBK file with one byte that is no
// GBK still shows every other line at its time.
TEST_F(LyricsBar, ShowsChineseLyricsOfEveryEncodingAtTheirTimes)
{
    const QString lyrics = QStringLiteral("[00:01.00]第一句 3.5\r\n[00:02.50]第二句]\r\n[00:04:00]第三句\r\n");
    QByteArray broken = encodeLocalText(lyrics);
    broken.insert(broken.indexOf("\r\n"), '\x81');
    const struct {
        const char* name;
        QByteArray bytes;
        QString first;
    } cases[] = {
        {"UTF-8", lyrics.toUtf8(), QStringLiteral("第一句 3.5")},
        {"GBK", encodeLocalText(lyrics), QStringLiteral("第一句 3.5")},
        {"GBK with an invalid byte", broken, QStringLiteral("第一句 3.5") + QChar(0xDC81)},
    };
    startWithLyrics("");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HideLyricsBar();
        folder.writeBytes("music/a.lrc", c.bytes);
        StartSong();
        EXPECT_EQ(shared().LyricsLineCount, 3);
        stepAt(1000);
        EXPECT_EQ(shown(), c.first);
        stepAt(2500);
        EXPECT_EQ(shown(), QStringLiteral("第二句]")) << "[00:02.50] is 2.5 s";
        stepAt(4000);
        EXPECT_EQ(shown(), QStringLiteral("第三句"));
    }
    stepAt(1000);
    EXPECT_FALSE(saveScreenshot(Form46, "lyrics_bar_chinese").isEmpty());
}

// A lyrics file of other makers mixes the tag forms; each line shows at its time.
TEST_F(LyricsBar, EachTagFormShowsItsLineAtItsTime)
{
    startWithLyrics(
        "[00:01]whole second\r\n[00:02.50]hundredths\r\n[00:03.250]thousandths\r\n"
        "[00:04:30]sixtieths\r\n");
    const std::pair<qint64, const char*> cases[] = {
        {1000, "whole second"}, {2500, "hundredths"}, {3250, "thousandths"}, {4500, "sixtieths"}};
    for (const auto& [position, line] : cases) {
        HideLyricsBar();
        Form46->Timer1->setEnabled(true);
        stepAt(position);
        EXPECT_EQ(shown(), QString::fromUtf8(line)) << position;
    }
}

TEST_F(LyricsBar, AStepThatComesLateShowsTheLineWhoseTimeItPassed)
{
    startWithLyrics("[00:05:00]five\r\n[00:05:20]later\r\n");
    stepAt(4900);
    stepAt(5200);
    EXPECT_EQ(shown(), "five");
    stepAt(5600);
    EXPECT_EQ(shown(), "later");
    // More than a second late: only the time reached counts.
    writeLyrics("a.lrc", "[00:07:00]seven\r\n");
    HideLyricsBar();
    StartSong();
    stepAt(6000);
    stepAt(8500);
    EXPECT_EQ(shown(), "");
}

// The last line of a song goes with it: the next song starts with an empty bar, whatever the
// time of its own first line.
TEST_F(LyricsBar, TheBarClearsWhenTheSongEnds)
{
    startViewer({"a.mp3", "b.mp3"});
    writeLyrics("a.lrc", "[00:01:00]last of a\r\n");
    writeLyrics("b.lrc", "[00:02:00]first of b\r\n");
    Form27->ShowBrowser();
    shared().SongIndex = 0;
    StartSong();
    stepAt(1000);
    ASSERT_EQ(shown(), "last of a");

    music->finishPlaying();
    EXPECT_EQ(shown(), "") << "the song has ended";
    EXPECT_TRUE(Form46->Label1->caption().isEmpty());
    shared().SongIndex = 1;
    StartSong();
    stepAt(500);
    EXPECT_EQ(shown(), "") << "before the next song's first line";
    stepAt(2000);
    EXPECT_EQ(shown(), "first of b");
}

TEST_F(LyricsBar, SitsAboveTheControlBarCentredOnTheScreen)
{
    startWithLyrics("[00:05:00]a line of words\r\n");
    stepAt(5000);
    ASSERT_TRUE(Form46->visible());
    EXPECT_EQ(Form46->top(), Form38->top() - 30);
    EXPECT_EQ(Form46->width(), Form46->Label1->width() + 16);
    EXPECT_EQ(Form46->Shape1->width(), Form46->width());
    EXPECT_EQ(Form46->left(), roundHalfEven(shared().BrowserScreenWidth / 2.0 - Form46->width() / 2.0));
    EXPECT_FALSE(saveScreenshot(Form46, "lyrics_bar").isEmpty());

    // With the settings window open it sits at the top of the screen; with neither, above it.
    Form37->show();
    stepAt(5000);
    EXPECT_EQ(Form46->top(), 5);
    Form37->hide();
    Form27->hide();
    stepAt(5000);
    EXPECT_EQ(Form46->top(), -88);
}

// A display step finds its line at once: a million lines of lyrics cost a playing song what a
// few do. Each step below comes a second after the one before, so it looks back over sixty
// ticks; a step that read every line for each of them would take seconds.
TEST_F(LyricsBar, AMillionLinesCostAStepWhatAFewDo)
{
    QString lyrics;
    lyrics.reserve(24 * 1000000);
    for (int i = 0; i < 999999; ++i) {
        // Seconds of 60 and more: tags no playing position reaches.
        lyrics += QStringLiteral("[%1:%2:%3]x\r\n")
                      .arg(i / 10000 % 100, 2, 10, QLatin1Char('0'))
                      .arg(60 + i / 100 % 40, 2, 10, QLatin1Char('0'))
                      .arg(i % 100, 2, 10, QLatin1Char('0'));
    }
    lyrics += QStringLiteral("[00:40:00]the last line\r\n");
    startWithLyrics(lyrics);
    ASSERT_EQ(shared().LyricsLineCount, 1000000);

    QElapsedTimer clock;
    clock.start();
    for (qint64 position = 1000; position <= 20000; position += 1000)
        stepAt(position);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(shown(), "");
    stepAt(40000);
    EXPECT_EQ(shown(), "the last line");
}

TEST_F(LyricsBar, AnEmptyLyricsFileNeverShowsTheBar)
{
    startWithLyrics("");
    EXPECT_EQ(shared().LyricsLineCount, 0);
    // Left on by the song before, the step stops at once.
    Form46->Timer1->setEnabled(true);
    stepAt(0);
    EXPECT_FALSE(Form46->Timer1->enabled());
    EXPECT_TRUE(Form46->isHidden());
}

TEST_F(LyricsBar, AFailedLoadKeepsTheLyricsBefore)
{
    startWithLyrics("[00:05:00]five\r\n");
    shared().LyricsSource = song("missing.lrc");
    EXPECT_ANY_THROW(Form46->Button1Click());
    EXPECT_EQ(Form46->Memo1, QStringList{"[00:05:00]five"});
}

TEST_F(LyricsBar, HidingAndClosingPutTheBarAway)
{
    startWithLyrics("[00:05:00]five\r\n");
    stepAt(5000);
    HideLyricsBar();
    EXPECT_FALSE(Form46->Timer1->enabled());
    EXPECT_TRUE(Form46->isHidden());
    EXPECT_TRUE(Form46->Label1->caption().isEmpty());

    Form46->Timer1->setEnabled(true);
    Form46->show();
    Form46->closeForm();
    EXPECT_FALSE(Form46->Timer1->enabled());
    EXPECT_TRUE(Form46->Label1->isHidden());
    EXPECT_EQ(Form46->top(), -88);
}

}  // namespace
