#pragma once

#include "platform/core/ini_file.h"

#include <QCursor>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QString>

#include <array>
#include <memory>

// The image browser's drag of a large picture: the mouse point and the picture's left and top at
// the press, and the range of mouse points inside which the picture keeps covering the window
// (low equals high along a direction that does not drag).
struct PictureDragState {
    bool dragging = false;
    int mouseX = 0;
    int mouseY = 0;
    int left = 0;
    int top = 0;
    int lowX = 0;
    int highX = 0;
    int lowY = 0;
    int highY = 0;
};

// The variables that the system's windows share, by the names the system gives them. They live
// for the run; destroyForms resets them.
struct SharedVariables {
    // The command-line argument: the picture the viewer opens.
    QString ViewerFile;

    // INI objects on the interface files. Each stays open for the rest of the run once opened;
    // all of them write straight to disk, so they always agree.
    std::unique_ptr<IniFile> StartupSysIni;
    std::unique_ptr<IniFile> CurrentInterfaceIni;
    std::unique_ptr<IniFile> CanvasIni;
    std::unique_ptr<IniFile> DialogIni;
    // The file DialogIni was opened on (the link editor opens it on the program folder's
    // "\sys.dat").
    QString DialogIniPath;
    std::unique_ptr<IniFile> TutorialIni;
    QString CurrentInterfacePath;

    // 1 for a CD album, whose stored paths are whole paths.
    int CdAlbumFlag = 0;
    // The length of the base folder; 0 for a CD album, which stores whole paths.
    int InterfaceCutLength = 0;

    // The scratch pictures of the viewer and the converters.
    QImage PttBitmap;
    QImage JpegBitmap;
    QImage SaveGraphic;
    QImage LoadJpeg;
    QImage SaveJpeg;

    // The section name of the element under the mouse in design mode, and the press point of
    // the drag in progress.
    QString CurrentElement;
    QPoint DragOrigin;
    // The kind of the designer's tool last under the mouse ("close", "page", "form", ...): the
    // element whose image or title form the tools' popup commands and the controls menu add.
    QString CurrentToolKind;

    // The screen size read from the backdrop's labels.
    int ScreenWidth = 0;
    int ScreenHeight = 0;

    // The interface of a finished album chosen at start, "0" .. "6" ("0" is "\sys.dat").
    QString SkinIndex = QStringLiteral("0");
    // The system-settings window's four switches (music, prompt sounds, links, auto-activate)
    // as the play-time interface switch restores them: 0 as the loader chose, 1 "caption",
    // 2 "caption2".
    std::array<int, 4> SwitchCaptionState{};
    // The page files the designer's editors open first, and the designer's tools file.
    std::unique_ptr<IniFile> EditorPageFileIni;
    QString EditorPageFilePath;
    std::unique_ptr<IniFile> PicturePageIni;
    std::unique_ptr<IniFile> TitlePageIni;
    std::unique_ptr<IniFile> ToolsIni;
    // True once this run changed the display mode (at the start or from the full-screen
    // settings): the size to restore at the close is kept, and the screen size measured afterwards
    // is a changed one that must not replace it.
    bool DisplayModeChanged = false;

    // The viewer's current song in its song list; -1 before the first.
    int SongIndex = -1;
    // The song the music player opened last: its path, its list entry (a file name) and that
    // name less its extension, which names its lyrics file. The lyrics file the lyrics bar loads
    // next, or "try" for the lyrics maker's text; the number of lyrics lines loaded; the lyrics
    // maker's current line, the next one to tag.
    QString SongPath;
    QString SongFileName;
    QString SongBaseName;
    QString LyricsSource;
    int LyricsLineCount = 0;
    // Songs that could not be played one after another since a song last played to its end or
    // the user last changed the song.
    int UnplayableSongsInARow = 0;
    int LyricsMakerLine = 0;

    // The tutorial step shown, and its text before the line breaks are made.
    int TutorialStep = 1;
    QString TutorialText;

    // The changing picture's list entry on show (1 = [changeforpic] "page1"; 0 = start again).
    int SlideIndex = 0;
    // The sprite window's offset from the main window's top-left corner.
    int RimOffsetTop = 0;
    int RimOffsetLeft = 0;
    // The sprite window's walk: the number of waypoints, the one walked to (0 the start), its
    // offset; the record the sprite settings show (and the record count the delete works down).
    int RimRecordCount = 0;
    int RimRecordIndex = 0;
    int RimTargetTop = 0;
    int RimTargetLeft = 0;
    int RimEditCursor = 0;

    // The picture viewer: the folder of its picture list (a drive root written "X:", so that
    // folder + "\" + entry is always a path), the index of the current entry (-1 when the picture
    // is not in the list), and the last three characters and the length of the picture path at
    // hand.
    QString ViewerFolder;
    int ViewerIndex = -1;
    QString PictureExtension;
    int PictureNameLength = 0;
    // The screen width when the browser was created; the lyrics bar centres itself by it.
    int BrowserScreenWidth = 0;
    // 1 when the music bar or the control bar was visible as the browser gave way to the
    // picture manager, which shows them again when it hands back.
    int MusicBarWasVisible = 0;
    int ControlBarWasVisible = 0;
    // The drag of a picture larger than the browser window, and where the browser last drew it.
    PictureDragState PictureDrag;
    QRect PictureRect;
    // The cursor last loaded from a hand cursor file.
    QCursor HandCursor;

    // The picture manager: the thumbnail page shown (from 0), the number of pictures in the
    // list at its last reload, and the thumbnail selected last (1 .. 12; 0 when the preview
    // itself was opened).
    int ManagerPage = 0;
    int ManagerPictureCount = 0;
    int ManagerSlot = 0;
    // The batch rename: the number of the first file and the list index of the next one.
    int RenameStartNumber = 0;
    int RenameCounter = 0;
    // The format converter: the folder of the opened files and the folder of a save as, each
    // with a trailing separator; the target type ("Jpg", "Bmp", "Ptt", "Pst", empty until one
    // is chosen); the list index of the file the next tick converts.
    QString ConverterFolder;
    QString ConverterTargetFolder;
    QString ConverterTargetType;
    int ConverterIndex = 0;

    // How the album's picture browser fitted its last picture: 0 not yet, 1 taller than wide,
    // 2 wider than tall, 3 square; the fitted extent and the picture's own extent along it.
    int BrowserFitMode = 0;
    int BrowserShownSize = 0;
    int BrowserPictureSize = 0;

    // The main window's window adjust: 1 while it is enlarged, 2 after it was put back.
    int WindowAdjustState = 0;
    // The album window shown when an undo started, shown again after it: 3 main window, 14 about
    // window, 15 system-settings window, 0 none.
    int UndoShownWindow = 0;
    // New's clearing of the data folder: the number of files listed and the next one to delete.
    int ClearFileCount = 0;
    int ClearFileIndex = 0;
    // The interface list: the file being opened, its INI object, 1 when it is a CD album, and
    // the path stored for it.
    QString OpeningInterfacePath;
    std::unique_ptr<IniFile> PickedInterfaceIni;
    int PickedCdFlag = 0;
    QString ScratchRelativePath;

    // The main window as a canvas. PagedPictureKind is "spicture" while the sub images follow
    // the page set of a main image; ButtonPageIni is the button page file of the page set chosen
    // last and OpenedIniPath the page file opened last; AlbumSongIndex the background song
    // playing; HoverSoundArmed is 1 when the next image element the mouse enters may play its
    // hover sound.
    QString PagedPictureKind;
    std::unique_ptr<IniFile> ButtonPageIni;
    // The current page (from 1) of the sub buttons; 0 until a main element click or the link
    // editor's activation sets it to 1.
    int ButtonPage = 0;
    QString OpenedIniPath;
    int AlbumSongIndex = 0;
    int HoverSoundArmed = 0;
    // The page sets of the sub images and sub titles, beside ButtonPageIni and ButtonPage: the
    // current page of each (0 until a main element click) and the gates of the three families.
    // A family follows the page set of the main element clicked last while its gate holds
    // exactly "sbutton", "spicture" or "slabel"; any other text means it does not.
    int PicturePage = 0;
    int TitlePage = 0;
    QString PagedButtonKind;
    QString PagedTitleKind;
    // One flag per element with a hover look, by its section name ("spicture3", "htmii"): 1 while
    // it shows its normal look and its own mouse move may apply the hover look, 0 once that ran.
    // A section not yet in the table reads 0, as every flag does at start; only the hover restore
    // sets flags to 1.
    QHash<QString, int> HoverArmed;
    // The files whose failure this run has reported already (native paths): a picture that
    // cannot be shown is said once, not at every mouse move, page turn or timer tick.
    QSet<QString> ReportedFiles;

    // The text-page prefix of the last selection ("c30000") and the main element clicked last
    // ("spicture3"). LinkInputText is the address typed into a link command's input box.
    QString TextPagePrefix;
    QString SelectedMain;
    QString LinkInputText;

    // The link editor's tools. PickedRelativePath: the stored path of the file placed last. The
    // quick link's file count and the 0-based list position of its next file. The picture list
    // editor's key index of the next entry to load or save (from 1), and its number of entries
    // plus one.
    QString PickedRelativePath;
    int QuickLinkFileCount = 0;
    int QuickLinkFileIndex = 0;
    int PictureListIndex = 1;
    int PictureListNext = 1;

    // The background-music list: the number of entries to load or write, the next one to load
    // or write, the next key its confirmation deletes, the entry selected and the entry the
    // preview plays.
    int SongListCount = 0;
    int SongListCursor = 0;
    int SongListDeleteCursor = 0;
    int SongListSelected = -1;
    int SongListPlaying = -1;
};

SharedVariables& shared();
void resetSharedVariables();

// The INI object a handler works through; one that was never opened fails the handler with a
// clear report instead of crashing.
IniFile& openedIni(const std::unique_ptr<IniFile>& ini);
