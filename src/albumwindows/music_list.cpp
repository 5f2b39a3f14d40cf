// The background-music list: insert, preview, delete and clear songs, and the confirmation that
// rewrites [song] in two passes, one key per tick.
#include "albumwindows/album_window_ini.h"
#include "albumwindows/designer_return.h"

#include "design/save_file_helper.h"

#include "design/file_copy.h"

#include "forms/shared_variables.h"
#include "forms/tform18.h"
#include "forms/tform3.h"

#include "model/window_sections.h"

#include "platform/core/platform_error.h"

namespace {

// Works on a copy of the memo's lines and writes them all back; an index outside 0 to count-1 is
// ignored, leaving the memo as it was.
void removeMemoLine(Memo* memo, int index)
{
    QStringList lines = memo->lines();
    if (index >= 0 && index < lines.size()) {
        lines.removeAt(index);
        memo->setLines(lines);
    }
}

}  // namespace

void TForm18::FormActivate()
{
    SharedVariables& v = shared();
    v.SongListCursor = 0;
    v.SongListCount = readSongListSection(settingsDialogIni()).how;
}

void TForm18::Button1Click()
{
    Form3->Edit10->setText(QStringLiteral("music"));
    OpenDialog1.setFileName(QString());
    // Besides the system's three kinds, the kinds the desktop's media back-end plays.
    OpenDialog1.request.filter = QStringLiteral(
        "Music Files(*.mid *.wav *.mp3 *.ogg *.opus *.flac *.m4a)"
        "|*.mid;*.wav;*.mp3;*.ogg;*.opus;*.flac;*.m4a|All Files(*.*)|*.*");
    if (OpenDialog1.execute()) {
        SharedVariables& v = shared();
        // The path is cut twice, once from the dialog's file and again from Edit1 after
        // Form3->Button9Click, so what that call leaves in Edit1 is what gets listed; an emptied
        // Edit1 adds nothing.
        v.PickedRelativePath = cutToStoredPath(OpenDialog1.fileName());
        Edit1->setText(OpenDialog1.fileName());
        Form3->Button9Click();
        v.PickedRelativePath = cutToStoredPath(Edit1->text());
        if (!Edit1->text().isEmpty()) {
            // ListBox1 and Memo1 get the same entry at the same index; Button2Click removes by
            // that shared index and Timer1Timer writes the keys from Memo1.
            ListBox1->addLine(v.PickedRelativePath);
            Memo1->setLines(Memo1->lines() << v.PickedRelativePath);
            // Read by BitBtn2Click to switch music on at start; FormClose clears it.
            SongInserted = true;
        }
    }
    // The list scrolls sideways over twice its widest entry.
    int widest = 0;
    for (const QString& entry : ListBox1->items())
        widest = qMax(widest, ListBox1->textWidth(entry));
    // For example, entries 120 and 80 pixels wide give a scroll width of 240.
    ListBox1->setScrollWidth(widest * 2);
}

void TForm18::ListBox1MouseDown()
{
    SharedVariables& v = shared();
    v.SongListSelected = ListBox1->itemIndex();
    // The buttons are only enabled here, never disabled; a press on empty space gives index -1 and
    // leaves them as they were.
    if (ListBox1->itemCount() > 0 && v.SongListSelected >= 0) {
        Button3->setEnabled(true);
        Button2->setEnabled(true);
    }
}

void TForm18::ListBox1KeyDown()
{
    // Keys reuse the mouse handler, so a selection moved by keyboard is recorded and enables the
    // buttons too.
    ListBox1MouseDown();
}

void TForm18::Button3Click()
{
    SharedVariables& v = shared();
    v.SongListPlaying = v.SongListSelected;
    // A stale selection past the list's end throws rather than returning quietly.
    if (v.SongListPlaying < 0 || v.SongListPlaying >= ListBox1->itemCount())
        throw PlatformError(QStringLiteral("列表中这个位置已经没有音乐文件。"));
    const QString song = ListBox1->itemAt(v.SongListPlaying);
    // A song whose file is missing plays nothing and leaves the player on its previous file.
    if (!albumFileExists(song))
        return;
    MediaPlayer1->setFileName(albumFile(song));
    MediaPlayer1->open();
    MediaPlayer1->play();
}

void TForm18::Button2Click()
{
    SharedVariables& v = shared();
    const int removed = v.SongListSelected;
    if (removed < 0 || removed >= ListBox1->itemCount())
        return;
    ListBox1->deleteLine(removed);
    removeMemoLine(Memo1, removed);
    // Removing the song in the player stops it; removing one above it shifts the playing index
    // down to stay on the same song, e.g. playing 3 and removing 1 leaves 2.
    if (removed == v.SongListPlaying)
        MediaPlayer1->close();
    Button2->setEnabled(false);
    if (removed < v.SongListPlaying)
        --v.SongListPlaying;
}

void TForm18::Button4Click()
{
    ListBox1->clearLines();
    Memo1->setLines({});
}

void TForm18::BitBtn2Click()
{
    // The undo copy is taken before [song] changes, and the form stays disabled until Timer1Timer
    // closes it, so the list cannot change mid-pass.
    TakeUndoCopy();
    setEnabled(false);
    IniFile& ini = settingsDialogIni();
    SharedVariables& v = shared();
    ini.writeInteger(QStringLiteral("song"), QStringLiteral("how"), ListBox1->itemCount());
    // The count is read back from the file, so both timer passes run over exactly what was stored.
    v.SongListCount = readSongListSection(ini).how;
    v.SongListCursor = 0;
    v.SongListDeleteCursor = 0;
    Timer2->setEnabled(true);
    ini.writeBool(QStringLiteral("song"), QStringLiteral("cyc"), CheckBox1->checked());
    ini.writeString(QStringLiteral("song"), QStringLiteral("play"),
                    ListBox1->itemCount() > 0 ? QStringLiteral("yes") : QStringLiteral("no"));
    // The song picked for the album is heard when it plays.
    if (SongInserted && ListBox1->itemCount() > 0)
        switchMusicOnAtStart(ini);
}

void TForm18::Timer2Timer()
{
    SharedVariables& v = shared();
    if (v.SongListDeleteCursor < v.SongListCount) {
        // One song key is deleted per tick, keys 0 to count-1; only then does Timer1 start
        // writing.
        settingsDialogIni().deleteKey(QStringLiteral("song"), songKey(v.SongListDeleteCursor));
        ++v.SongListDeleteCursor;
        return;
    }
    Timer2->setEnabled(false);
    Timer1->setEnabled(true);
}

void TForm18::Timer1Timer()
{
    SharedVariables& v = shared();
    if (v.SongListCursor < v.SongListCount) {
        // A song whose file is gone keeps its place in the count but gets no key.
        const QString song = Memo1->lines().value(v.SongListCursor);
        if (albumFileExists(song))
            settingsDialogIni().writeString(QStringLiteral("song"), songKey(v.SongListCursor), song);
        ++v.SongListCursor;
        return;
    }
    Timer1->setEnabled(false);
    closeForm();
}

void TForm18::BitBtn1Click()
{
    closeForm();
}

void TForm18::FormClose()
{
    SongInserted = false;
    MediaPlayer1->close();
    Button2->setEnabled(false);
    Button3->setEnabled(false);
    returnToDesigner();
}
