#include "album_fixture.h"

#include "forms/tform18.h"

#include <QFile>

namespace {

class MusicList : public AlbumWindowsTest {
protected:
    void openList(const QString& file)
    {
        startDesign(designFile(file));
        Form18->showForm();
        Form18->FormActivate();
    }

    // The entries as the designer's filler leaves them: in the list and in its hidden copy.
    void fill(const QStringList& songs)
    {
        Form18->ListBox1->setItems(songs);
        Form18->Memo1->setLines(songs);
    }

    // The confirmation's two passes, tick by tick, until the dialog closes; the number of ticks.
    int confirm()
    {
        Form18->BitBtn2Click();
        int ticks = 0;
        while ((Form18->Timer2->enabled() || Form18->Timer1->enabled()) && ticks < 100) {
            (Form18->Timer2->enabled() ? Form18->Timer2 : Form18->Timer1)->fire();
            ++ticks;
        }
        return ticks;
    }

    void select(int line)
    {
        Form18->ListBox1->setItemIndex(line);
        Form18->ListBox1MouseDown();
    }
};

TEST_F(MusicList, ConfirmRewritesTheListOneKeyPerTickSkippingSongsThatAreGone)
{
    for (const char* song : {"\\music\\1.mp3", "\\music\\2.mp3", "\\music\\4.mp3"})
        touch(QString::fromUtf8(song));
    openList("[song]\r\nhow=8\r\nsong5=\\old5.mp3\r\nsong7=\\old7.mp3\r\n");
    fill({"\\music\\1.mp3", "\\music\\2.mp3", "\\music\\3.mp3", "\\music\\4.mp3"});
    Form18->CheckBox1->setChecked(false);
    // Two passes of four keys each and the two ends.
    EXPECT_EQ(confirm(), 10);
    for (const auto& [name, value] :
         std::initializer_list<std::pair<const char*, const char*>>{{"how", "4"},
                                                                    {"cyc", "0"},
                                                                    {"play", "yes"},
                                                                    {"song0", "\\music\\1.mp3"},
                                                                    {"song1", "\\music\\2.mp3"},
                                                                    {"song2", "<none>"},
                                                                    {"song3", "\\music\\4.mp3"},
                                                                    {"song5", "\\old5.mp3"},
                                                                    {"song7", "\\old7.mp3"}})
        EXPECT_EQ(stored("song", name), QString::fromUtf8(value)) << name;
    EXPECT_FALSE(Form18->visible());
    EXPECT_TRUE(folder.exists("\\bak.dat"));
    EXPECT_TRUE(Form6->visible());
}

TEST_F(MusicList, AnEmptyListIsStoredAsNoMusic)
{
    openList("[song]\r\nhow=1\r\nsong0=\\a.mp3\r\n");
    Form18->CheckBox1->setChecked(true);
    // Each pass only ends.
    EXPECT_EQ(confirm(), 2);
    EXPECT_EQ(stored("song", "how"), "0");
    EXPECT_EQ(stored("song", "play"), "no");
    EXPECT_EQ(stored("song", "cyc"), "1");
    EXPECT_EQ(stored("song", "song0"), "\\a.mp3");
}

TEST_F(MusicList, InsertTakesSongsOfTheProgramFolderAndCopiesOthersIn)
{
    touch("\\music\\in.mp3");
    openList("");
    services->queueOpenFile(native("\\music\\in.mp3"));
    Form18->Button1Click();
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("far.mp3");
    QFile(outside).open(QIODevice::WriteOnly);
    services->queueOpenFile(outside);
    services->queueMessageBoxAnswer(mb::IdYes);
    Form18->Button1Click();
    // Not copied: nothing is added.
    const QString another = elsewhere.filePath("near.mp3");
    QFile(another).open(QIODevice::WriteOnly);
    services->queueOpenFile(another);
    services->queueMessageBoxAnswer(mb::IdNo);
    Form18->Button1Click();
    EXPECT_EQ(Form18->ListBox1->items(), QStringList({"\\music\\in.mp3", "\\sound\\far.mp3"}));
    EXPECT_EQ(Form18->Memo1->lines(), Form18->ListBox1->items());
    EXPECT_TRUE(folder.exists("\\sound\\far.mp3"));
    EXPECT_FALSE(folder.exists("\\sound\\near.mp3"));
    // The list scrolls sideways over twice its widest line, also after a cancelled pick.
    const int widest = qMax(Form18->ListBox1->textWidth("\\music\\in.mp3"),
                            Form18->ListBox1->textWidth("\\sound\\far.mp3"));
    Form18->ListBox1->setScrollWidth(0);
    Form18->Button1Click();
    EXPECT_EQ(Form18->ListBox1->scrollWidth(), 2 * widest);
}

// A song picked for the album is heard when it plays: confirming a list with an inserted song
// switches "开始时启动音乐" on. A list confirmed without a new song leaves the setting as the
// user left it; so does a closed list.
TEST_F(MusicList, AnInsertedSongSwitchesTheAlbumsMusicOnAtTheStart)
{
    const struct {
        const char* name;
        bool insert;
        bool confirmed;
        const char* after;
    } cases[] = {
        {"inserted and confirmed", true, true, "1"},
        {"confirmed without a new song", false, true, "0"},
        {"inserted, left with 退出", true, false, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        touch("\\music\\in.mp3");
        openList("[form25]\r\ncheckbox9=0\r\n[song]\r\nhow=1\r\nsong0=\\music\\in.mp3\r\n");
        fill({"\\music\\in.mp3"});
        if (c.insert) {
            services->queueOpenFile(native("\\music\\in.mp3"));
            Form18->Button1Click();
        }
        if (c.confirmed)
            confirm();
        else
            Form18->BitBtn1Click();
        EXPECT_EQ(stored("form25", "checkbox9"), QString::fromUtf8(c.after));
        TearDown();
        SetUp();
    }
}

TEST_F(MusicList, ThePreviewPlaysTheSelectedSongAndDeleteStopsItOnlyForThatSong)
{
    for (const char* song : {"\\a.mp3", "\\b.mp3", "\\c.mp3"})
        touch(QString::fromUtf8(song));
    openList("");
    fill({"\\a.mp3", "\\b.mp3", "\\c.mp3"});
    EXPECT_FALSE(Form18->Button3->isEnabled());
    select(2);
    EXPECT_TRUE(Form18->Button3->isEnabled());
    EXPECT_TRUE(Form18->Button2->isEnabled());
    Form18->Button3Click();
    EXPECT_EQ(Form18->MediaPlayer1->mode(), MediaPlayer::Playing);
    EXPECT_EQ(Form18->MediaPlayer1->fileName(), albumPath("\\c.mp3"));

    // Deleting a song before the one playing keeps it playing; its place moves up.
    select(0);
    Form18->Button2Click();
    EXPECT_EQ(Form18->MediaPlayer1->mode(), MediaPlayer::Playing);
    EXPECT_EQ(shared().SongListPlaying, 1);
    EXPECT_FALSE(Form18->Button2->isEnabled());
    EXPECT_EQ(Form18->Memo1->lines(), QStringList({"\\b.mp3", "\\c.mp3"}));
    select(1);
    Form18->Button2Click();
    EXPECT_NE(Form18->MediaPlayer1->mode(), MediaPlayer::Playing);

    // "全  清" empties the list and leaves a preview playing; the close stops it.
    select(0);
    Form18->Button3Click();
    Form18->Button4Click();
    EXPECT_EQ(Form18->ListBox1->itemCount(), 0);
    EXPECT_TRUE(Form18->Memo1->lines().isEmpty());
    EXPECT_EQ(Form18->MediaPlayer1->mode(), MediaPlayer::Playing);
    Form18->BitBtn1Click();
    EXPECT_NE(Form18->MediaPlayer1->mode(), MediaPlayer::Playing);
    EXPECT_FALSE(Form18->Button3->isEnabled());
    EXPECT_EQ(stored("song", "how"), "<none>");
}

TEST_F(MusicList, PreviewingAPlaceNoLongerInTheListIsReported)
{
    openList("");
    fill({"\\a.mp3"});
    select(0);
    Form18->Button2Click();
    Form18->Button3->click();
    EXPECT_EQ(services->errors().size(), 1);
}

// The designer's "背景音乐" fills the list one song per tick of its Timer3.
class MusicListOpener : public MusicList {
protected:
    // Ticks the filler until it stops; the number of ticks.
    int fillTicks()
    {
        int ticks = 0;
        while (Form6->Timer3->enabled() && ticks < 100) {
            Form6->Timer3Timer();
            ++ticks;
        }
        return ticks;
    }
};

// A song that is gone is left out and the songs after it still come, so that OK keeps them.
TEST_F(MusicListOpener, TheListFillsOneSongPerTickLeavingOutSongsThatAreGone)
{
    for (const char* song : {"\\music\\1.mp3", "\\music\\3.mp3", "\\music\\4.mp3"})
        touch(QString::fromUtf8(song));
    startDesign(
        designFile("[song]\r\nhow=4\r\nsong0=\\music\\1.mp3\r\nsong1=\\music\\2.mp3\r\n"
                   "song2=\\music\\3.mp3\r\nsong3=\\music\\4.mp3\r\n"));
    // As a confirmation leaves the dialog: disabled, with the last list.
    Form18->setEnabled(false);
    fill({"\\stale.mp3"});
    Form18->CheckBox1->setChecked(false);

    Form6->N134->click();
    EXPECT_TRUE(Form18->visible());
    EXPECT_TRUE(Form18->isEnabled());
    EXPECT_FALSE(Form6->visible());
    EXPECT_FALSE(Form3->isEnabled());
    EXPECT_TRUE(Form18->CheckBox1->checked()) << "a list without \"cyc\" is shown looping";
    EXPECT_TRUE(Form18->ListBox1->items().isEmpty());
    EXPECT_EQ(fillTicks(), 5);
    const QStringList listed = {"\\music\\1.mp3", "\\music\\3.mp3", "\\music\\4.mp3"};
    EXPECT_EQ(Form18->ListBox1->items(), listed);
    EXPECT_EQ(Form18->Memo1->lines(), listed);

    confirm();
    for (const auto& [name, value] :
         std::initializer_list<std::pair<const char*, const char*>>{{"how", "3"},
                                                                    {"cyc", "1"},
                                                                    {"play", "yes"},
                                                                    {"song0", "\\music\\1.mp3"},
                                                                    {"song1", "\\music\\3.mp3"},
                                                                    {"song2", "\\music\\4.mp3"}})
        EXPECT_EQ(stored("song", name), QString::fromUtf8(value)) << name;
}

TEST_F(MusicListOpener, AnActivationWhileFillingStartsTheListOverWithEachSongOnce)
{
    touch("\\a.mp3");
    touch("\\b.mp3");
    startDesign(designFile("[song]\r\nhow=2\r\ncyc=0\r\nsong0=\\a.mp3\r\nsong1=\\b.mp3\r\n"));
    Form6->N134Click();
    EXPECT_FALSE(Form18->CheckBox1->checked());
    Form6->Timer3Timer();
    Form6->Timer3Timer();
    Form18->FormActivate();
    fillTicks();
    EXPECT_EQ(Form18->ListBox1->items(), QStringList({"\\a.mp3", "\\b.mp3"}));
    EXPECT_EQ(Form18->Memo1->lines(), QStringList({"\\a.mp3", "\\b.mp3"}));
}

}  // namespace
