// The system-settings window in a played album: its activation, the four switches whose
// captions are their state, the attachment and OK.
#include "albumwindows/album_window_ini.h"
#include "albumwindows/album_window_ok.h"
#include "albumwindows/album_window_view.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform15.h"
#include "forms/tform3.h"
#include "forms/tform6.h"

#include "model/button_section.h"

#include "platform/core/stored_path.h"

namespace {

// The slots of SwitchCaptionState: music, prompt sounds, links, auto-activate; 1 the switch was
// turned to its "caption", 2 to its "caption2".
enum SwitchSlot { MusicSlot = 0, SoundSlot = 1, LinkSlot = 2, ActivateSlot = 3 };

void showCaption(SpeedButton* button, const QString& section, const QString& key, SwitchSlot slot, int state)
{
    button->setCaption(albumWindowIni().readString(section, key, QString()));
    shared().SwitchCaptionState[slot] = state;
}

// The links and auto-activate switches flip between their two captions; any caption other than
// "caption2" counts as on.
void flipSwitch(SpeedButton* button, const QString& section, SwitchSlot slot)
{
    playAlbumClickSound(section);
    if (!albumPlayMode())
        return;
    if (button->caption() != albumWindowIni().readString(section, buttonkeys::caption2, QString()))
        showCaption(button, section, buttonkeys::caption2, slot, 2);
    else
        showCaption(button, section, buttonkeys::caption, slot, 1);
}

}  // namespace

void TForm15::FormActivate()
{
    openAlbumWindowIni();
    if (Form6->visible()) {
        PopupMenu1->setAutoPopup(true);
        PopupMenu2->setAutoPopup(true);
    }
}

void TForm15::SpeedButton37Click()
{
    const QString section = QStringLiteral("music");
    playAlbumClickSound(section);
    if (!albumPlayMode())
        return;
    MediaPlayer* songs = Form3->MediaPlayer2;
    if (songs->mode() == MediaPlayer::Playing) {
        showCaption(SpeedButton37, section, buttonkeys::caption2, MusicSlot, 2);
        songs->stop();
    } else {
        showCaption(SpeedButton37, section, buttonkeys::caption, MusicSlot, 1);
        // The song timer's next tick plays the song after the one played last.
        Form3->Timer3->setEnabled(true);
    }
}

void TForm15::SpeedButton38Click()
{
    const QString section = QStringLiteral("wav");
    playAlbumClickSound(section);
    if (!albumPlayMode())
        return;
    // The switch goes by its caption, as the sound gate does, so one click always turns it: on
    // while it shows [wav] "caption". The player follows it.
    MediaPlayer* sounds = Form3->MediaPlayer1;
    if (SpeedButton38->caption() == albumWindowIni().readString(section, buttonkeys::caption, QString())) {
        showCaption(SpeedButton38, section, buttonkeys::caption2, SoundSlot, 2);
        sounds->setEnabled(false);
    } else {
        showCaption(SpeedButton38, section, buttonkeys::caption, SoundSlot, 1);
        sounds->setEnabled(true);
        playAlbumClickSound(section);
    }
}

void TForm15::SpeedButton39Click()
{
    flipSwitch(SpeedButton39, QStringLiteral("lines"), LinkSlot);
}

void TForm15::SpeedButton40Click()
{
    flipSwitch(SpeedButton40, QStringLiteral("ende"), ActivateSlot);
}

void TForm15::SpeedButton41Click()
{
    playAlbumClickSound(QStringLiteral("soft2"));
    if (!albumPlayMode())
        return;
    const QString attachment = Form1->Edit4->text() + QStringLiteral("\\soft2.dat");
    if (!fileExists(attachment))
        return;
    OleContainer1.loadFromFile(attachment);
    OleContainer1.doPrimaryVerb();
}

void TForm15::SpeedButton1Click()
{
    albumWindowOk(this, QStringLiteral("ok"), QStringLiteral("form15"));
}

void TForm15::FormClose()
{
    albumWindowClosed(QStringLiteral("form15"));
}

void TForm15::Image2Click()
{
    albumWindowSurfaceClick(settingsWindowView());
}

void TForm15::FormKeyDown(int& key, ShiftState)
{
    albumWindowKeyDown(settingsWindowView(), key);
}
