// The background songs of a played album: [song] "song0" .. on MediaPlayer2, one after another
// while the system-settings window's music switch is on, and from the start again when the list
// loops.
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform15.h"
#include "forms/tform3.h"
#include "player/play_time_binding_parts.h"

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

// A song the desktop cannot play is said once; a looping list of such songs would otherwise
// repeat the box every half second. The list moves on to the next song either way.
void reportUnplayableSong(const QString& path, const QString& message)
{
    static QSet<QString> reported;
    if (reported.contains(path))
        return;
    reported.insert(path);
    services().reportError(message);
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
            reportUnplayableSong(MediaPlayer2->fileName(), error.message());
            return;
        }
    }
    Timer3->setEnabled(false);
}

void bindBackgroundSongs(TForm3* form)
{
    form->MediaPlayer2->onNotify = [form] { form->MediaPlayer2Notify(); };
    // The desktop may find out only while playing that it cannot play a song; the list moves on
    // as after a song that cannot be opened.
    form->MediaPlayer2->onFailed = [form](const QString& message) {
        reportUnplayableSong(form->MediaPlayer2->fileName(), message);
        form->Timer3->setEnabled(true);
    };
    form->Timer3->onTimer = [form] { form->Timer3Timer(); };
}
