// The background songs of a played album: [song] "song0" .. on MediaPlayer2, one after another
// while the system-settings window's music switch is on, and from the start again when the list
// loops.
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform15.h"
#include "forms/tform3.h"
#include "player/play_time_binding_parts.h"

#include "platform/controls/media_player.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"

#include <QSet>

namespace {

const QString kSong = QStringLiteral("song");

bool musicSwitchedOn()
{
    return Form15->SpeedButton37->caption()
           == openedIni(shared().CanvasIni).readString(QStringLiteral("music"), QStringLiteral("caption"), QString());
}

// Songs of the main window's list that failed one after another; when every song of the list
// has, the list stops until a song plays again, rather than try them round and round.
int failedInARow = 0;

// A song that cannot be played is said once: a looping list of such songs would otherwise repeat
// the box every half second. Where the desktop is at fault (no sound output, no decoder for the
// songs' kind) it is said once for all songs. True when the list goes on to the next song.
bool songFailed(const QString& path, const QString& message)
{
    static QSet<QString> reported;
    MediaPlayer* player = Form3->MediaPlayer2;
    if (!player->failureCause().isEmpty())
        reportPlayerFailure(*player, message);
    else if (!reported.contains(path)) {
        reported.insert(path);
        services().reportError(message);
    }
    return ++failedInARow < openedIni(shared().CanvasIni).readInteger(kSong, QStringLiteral("how"), 0);
}

// A missing song file plays nothing, and the list stays silent until the music is switched on
// again.
void playSong(int k)
{
    const QString path = Form1->Edit1->text()
                         + openedIni(shared().CanvasIni).readString(kSong, kSong + QString::number(k), QString());
    if (!fileExists(path))
        return;
    MediaPlayer* player = Form3->MediaPlayer2;
    player->setFileName(path);
    player->open();
    player->play();
}

}  // namespace

void TForm3::MediaPlayer2Notify()
{
    failedInARow = 0;
    Timer3->setEnabled(true);
}

void TForm3::Timer3Timer()
{
    if (MediaPlayer2->mode() == MediaPlayer::Playing)
        return;
    if (musicSwitchedOn()) {
        SharedVariables& v = shared();
        const IniFile& ini = openedIni(v.CanvasIni);
        v.AlbumSongIndex += 1;
        const int how = ini.readInteger(kSong, QStringLiteral("how"), 0);
        try {
            if (v.AlbumSongIndex < how) {
                playSong(v.AlbumSongIndex);
            } else if (ini.readBool(kSong, QStringLiteral("cyc"), false)) {
                v.AlbumSongIndex = 0;
                playSong(0);
            }
        } catch (const PlatformError& error) {
            // The timer stays on, so its next tick moves on to the following song.
            if (songFailed(MediaPlayer2->fileName(), error.message()))
                return;
        }
    }
    Timer3->setEnabled(false);
}

void bindBackgroundSongs(TForm3* form)
{
    failedInARow = 0;
    form->MediaPlayer2->onNotify = [form] { form->MediaPlayer2Notify(); };
    // The desktop may find out only while playing that it cannot play a song; the list moves on
    // as after a song that cannot be opened.
    form->MediaPlayer2->onFailed = [form](const QString& message) {
        if (songFailed(form->MediaPlayer2->fileName(), message))
            form->Timer3->setEnabled(true);
    };
    form->Timer3->onTimer = [form] { form->Timer3Timer(); };
}
