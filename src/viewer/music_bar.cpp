// The viewer's music bar: play or stop, and the four song changes, each followed by the
// song-name box for three seconds.
#include "forms/shared_variables.h"
#include "model/settings_key.h"
#include "platform/core/platform_error.h"
#include "platform/core/rounding.h"
#include "viewer/browser_steps.h"
#include "viewer/music_steps.h"
#include "viewer/song_steps.h"
#include "viewer/tform27.h"
#include "viewer/tform37.h"
#include "viewer/tform39.h"
#include "viewer/tform40.h"
#include "viewer/tform46.h"

#include <QWheelEvent>

namespace {

const QString playing = QStringLiteral("||");
const QString stopped = QStringLiteral("|>");

// The song-name box with a text, below the music bar for three seconds.
void showSongBox(const QString& text)
{
    Form40->Label1->setCaption(text);
    Form40->setWidth(Form40->Label1->width() + 6);
    Form40->setLeft(roundHalfEven(Form27->width() / 2.0 - Form40->width() / 2.0));
    showOverBrowser(Form40);
    // A new song change restarts the three seconds.
    Form40->Timer1->setEnabled(false);
    Form40->Timer1->setInterval(3000);
    Form40->Timer1->setEnabled(true);
}

// A song change of the bar. While the music is stopped it only puts the lyrics away. A song
// that cannot be started is named and hands over to the next-song step, which goes on with the
// song after it (the last-song button leaves the music silent instead).
void changeSong(SongStep step)
{
    HideLyricsBar();
    if (Form39->FlatSpeedButton7->caption() != playing)
        return;
    SharedVariables& v = shared();
    v.UnplayableSongsInARow = 0;
    try {
        v.SongIndex = songIndexAfter(step, v.SongIndex, Form37->FileListBox1->count());
        Form37->FileListBox1->setCurrentRow(v.SongIndex);
        StartSong();
        ShowSongName();
    } catch (const std::exception&) {
        Form37->Timer1->setEnabled(false);
        SongCannotPlay();
    }
    if (step == SongStep::Last)
        Form37->Timer1->setEnabled(false);
}

}  // namespace

void ShowSongName()
{
    ShowSongName(shared().SongIndex);
}

void ShowSongName(int index)
{
    showSongBox(playlistEntry(index));
}

void ShowUnplayableSong(const QString& name)
{
    showSongBox(QStringLiteral("无法播放：") + name);
}

void TForm39::FlatSpeedButton5Click()
{
    changeSong(SongStep::First);
}

void TForm39::FlatSpeedButton6Click()
{
    changeSong(SongStep::Previous);
}

void TForm39::FlatSpeedButton8Click()
{
    changeSong(SongStep::Next);
}

void TForm39::FlatSpeedButton9Click()
{
    changeSong(SongStep::Last);
}

// Play resumes the open song, with its lyrics as loaded; with no song open the next-song step
// starts the song after the current one, and the box names that song, unless no song was played
// yet (SongIndex -1). Stop keeps the lyric line shown. The play state is remembered in any case.
void TForm39::FlatSpeedButton7Click()
{
    try {
        if (FlatSpeedButton7->caption() == stopped) {
            FlatSpeedButton7->setCaption(playing);
            shared().UnplayableSongsInARow = 0;
            Form46->Timer1->setEnabled(true);
            if (Form37->MediaPlayer1->mode() == MediaPlayer::NotReady) {
                Form37->Timer1->setEnabled(true);
                if (Form37->FileListBox1->count() > 0 && shared().SongIndex != -1)
                    ShowSongName(NextSongIndex());
            } else {
                Form37->MediaPlayer1->play();
                ShowSongName();
            }
        } else {
            Form46->Timer1->setEnabled(false);
            FlatSpeedButton7->setCaption(stopped);
            Form37->Timer1->setEnabled(false);
            Form37->MediaPlayer1->stop();
        }
    } catch (const std::exception&) {
    }
    SettingsKey key;
    key.writeFlag(settingsvalue::Play, FlatSpeedButton7->caption() == playing);
}

void TForm39::FormMouseWheel(int delta)
{
    Form27->FormMouseWheel(delta);
}

void TForm39::wheelEvent(QWheelEvent* event)
{
    runGuarded([this, event] { FormMouseWheel(event->angleDelta().y()); });
    event->accept();
}

void TForm40::Timer1Timer()
{
    hide();
    Timer1->setEnabled(false);
}

void TForm40::FormClose(CloseAction&)
{
    Form39->closeForm();
}
