// The viewer's background player: starting a song of the playlist with its lyrics, the next-song
// step that plays the music folder's songs one after the other, a song played from the music
// settings window and the lyrics maker opened for the current song.
#include "forms/shared_variables.h"
#include "model/text_page.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "viewer/browser_steps.h"
#include "viewer/lyrics_file.h"
#include "viewer/music_steps.h"
#include "viewer/tform37.h"
#include "viewer/tform39.h"
#include "viewer/tform45.h"
#include "viewer/tform46.h"

namespace {

// The current song's name and its name less the extension, which names its lyrics file. The
// list's kinds have extensions of three and four letters.
void takeSongName(const QString& entry)
{
    SharedVariables& v = shared();
    v.SongFileName = entry;
    const qsizetype dot = entry.lastIndexOf(u'.');
    v.SongBaseName = dot < 0 ? entry : entry.left(dot);
}

// In viewer mode, while the music plays, the next-song step goes on.
void goOnWithTheMusic()
{
    if (viewerMode() && Form39->FlatSpeedButton7->caption() == QLatin1String("||"))
        Form37->Timer1->setEnabled(true);
}

}  // namespace

void SongCannotPlay()
{
    const QListWidgetItem* entry = Form37->FileListBox1->item(shared().SongIndex);
    if (!entry)
        return;
    ShowUnplayableSong(entry->text());
    // A playlist of songs none of which plays would otherwise be tried round and round.
    int& failures = shared().UnplayableSongsInARow;
    if (++failures < Form37->FileListBox1->count())
        goOnWithTheMusic();
    else
        failures = 0;
}

QString playlistEntry(int index)
{
    const QListWidgetItem* entry = Form37->FileListBox1->item(index);
    if (index < 0 || !entry)
        throw PlatformError(QStringLiteral("列表索引越界 (%1)。").arg(index));
    return entry->text();
}

QString musicFolder()
{
    return Form37->DirectoryListBox1->directory();
}

QString musicFile(const QString& name)
{
    return musicFolder() + u'/' + name;
}

QString lyricsFileOf(const QString& songBaseName)
{
    return musicFile(songBaseName + QLatin1String(".lrc"));
}

void StartSong()
{
    SharedVariables& v = shared();
    const QString entry = playlistEntry(v.SongIndex);
    v.SongPath = musicFile(entry);
    takeSongName(entry);
    // The line of the song before never shows over this one.
    HideLyricsBar();
    const QString lyrics = lyricsFileOf(v.SongBaseName);
    if (fileExists(lyrics)) {
        v.LyricsSource = lyrics;
        // Lyrics that cannot be read leave the song without them; the song still plays.
        try {
            Form46->Button1Click();
        } catch (const PlatformError&) {
            HideLyricsBar();
        }
    }
    Form37->MediaPlayer1->setFileName(v.SongPath);
    Form37->MediaPlayer1->open();
    Form37->MediaPlayer1->play();
}

int NextSongIndex()
{
    const int index = shared().SongIndex;
    return index < Form37->FileListBox1->count() - 1 ? index + 1 : 0;
}

// Polls every 10 ms until the song ends, then starts the next one and switches itself off. A
// song that cannot be started is passed over with a note.
void TForm37::Timer1Timer()
{
    if (MediaPlayer1->mode() == MediaPlayer::Playing)
        return;
    Timer1->setEnabled(false);
    if (FileListBox1->count() == 0)
        return;
    SharedVariables& v = shared();
    v.SongIndex = NextSongIndex();
    FileListBox1->setCurrentRow(v.SongIndex);
    try {
        StartSong();
    } catch (const std::exception&) {
        SongCannotPlay();
    }
}

// In viewer mode the songs follow one another for as long as the music plays; a song played
// from the settings window plays once.
void TForm37::MediaPlayer1Notify()
{
    // The song has ended, and its last line with it.
    HideLyricsBar();
    shared().UnplayableSongsInARow = 0;
    goOnWithTheMusic();
}

// The desktop found only while opening or playing the song that it cannot play it.
void TForm37::MediaPlayer1Failed()
{
    SongCannotPlay();
}

// A double click where no song is selected plays nothing and says nothing.
void TForm37::FileListBox1DblClick()
{
    HideLyricsBar();
    try {
        shared().SongIndex = FileListBox1->currentRow();
        StartSong();
    } catch (const std::exception&) {
        SongCannotPlay();
    }
}

// Opens the lyrics maker for the current song, with its lyrics file when it has one. The
// background player pauses for the maker and stays paused after it.
void TForm37::XP_Button4Click()
{
    HideLyricsBar();
    try {
        if (MediaPlayer1->mode() == MediaPlayer::Playing) {
            Timer1->setEnabled(false);
            MediaPlayer1->pause();
        }
        SharedVariables& v = shared();
        takeSongName(playlistEntry(v.SongIndex));
        Form45->Label3->setCaption(v.SongBaseName);
        const QString lyrics = lyricsFileOf(v.SongBaseName);
        if (fileExists(lyrics))
            Form45->Memo1->setLines(readTextFile(lyrics));
        else
            Form45->Memo1->clear();
        setEnabled(false);
        Form45->showForm();
        Form45->activateForm();
    } catch (...) {
    }
}
