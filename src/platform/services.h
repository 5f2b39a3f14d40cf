#pragma once

#include "platform/desktop_wallpaper.h"
#include "platform/file_association.h"
#include "platform/font_def.h"

#include <QIcon>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class MediaBackend;
class QWidget;

// Message-box flags and results, with the values of the Windows message box, since the system
// passes them as numbers.
namespace mb {
inline constexpr int Ok = 0x0;
inline constexpr int OkCancel = 0x1;
inline constexpr int AbortRetryIgnore = 0x2;
inline constexpr int YesNoCancel = 0x3;
inline constexpr int YesNo = 0x4;
inline constexpr int RetryCancel = 0x5;
inline constexpr int IconError = 0x10;
inline constexpr int IconQuestion = 0x20;
inline constexpr int IconWarning = 0x30;
inline constexpr int IconInformation = 0x40;
inline constexpr int DefButton2 = 0x100;  // the second button answers Enter

inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;
inline constexpr int IdAbort = 3;
inline constexpr int IdRetry = 4;
inline constexpr int IdIgnore = 5;
inline constexpr int IdYes = 6;
inline constexpr int IdNo = 7;
}  // namespace mb

// A file dialog as the system's open and save dialogs are set up.
struct FileDialogRequest {
    QString title;
    QString filter;       // the system's form: "介面文件(*.dat)|*.dat|All (*.*)|*.*"
    int filterIndex = 1;  // 1-based, as the system counts
    QString initialDir;
    QString fileName;
    QString defaultExt;  // without the dot
    bool multiSelect = false;
    bool picturePreview = false;  // the picture open and save dialogs
    // When given, the dialog writes here the filter the user chose (1-based).
    int* chosenFilterIndex = nullptr;
};

// Everything that leaves the process or waits for a person goes through the one services
// object: the real one uses Qt and the desktop; tests install a scripted one that answers from a
// queue and records every call.
class Services {
public:
    virtual ~Services() = default;

    // Message boxes. messageBox takes mb:: flags and returns an mb::Id*; showMessage is the plain
    // box with one OK button. beep is the system's warning sound.
    virtual int messageBox(const QString& text, const QString& caption, int flags) = 0;
    virtual void showMessage(const QString& text) = 0;
    virtual void beep() = 0;
    // A box with the program's caption, a text, a list of items that scrolls however long it is,
    // and one OK button: what a plain box would show taller than the screen.
    virtual void showList(const QString& text, const QStringList& items) = 0;
    // The platform's default error box, which reports a failed handler.
    virtual void reportError(const QString& text) = 0;
    // A short line over the program that goes by itself after a few seconds, with no button and
    // without taking the keyboard: what the user should know but need not answer.
    virtual void showNote(const QString& text) = 0;

    // An input box; nullopt when cancelled.
    virtual std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                            const QString& defaultText) = 0;

    // File pickers; nullopt when cancelled. openFiles returns every picked file.
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QStringList> openFiles(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> pickFolder(const QString& title, const QString& initialDir) = 0;

    // Colour (a colour value 0x00BBGGRR) and font pickers; nullopt when cancelled.
    virtual std::optional<int> pickColor(int initial) = 0;
    virtual std::optional<FontDef> pickFont(const FontDef& initial) = 0;

    // Opens a file, a web address or a "mailto:" address with the desktop. False when it cannot.
    virtual bool shellOpen(const QString& target) = 0;
    // Starts a program with arguments, detached. False when it cannot be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments, const QString& workingDir) = 0;
    // Moves a file (a native path) to the desktop's trash, from where the user can bring it
    // back. False, and the file stays where it was, when no trash can take it.
    virtual bool moveToTrash(const QString& path) = 0;

    // A new, unopened player of sounds and videos.
    virtual std::unique_ptr<MediaBackend> createMediaBackend() = 0;

    // The primary screen's size in pixels.
    virtual QSize screenSize() = 0;
    // Changes the display to width x height; false when it cannot (nothing changes then).
    virtual bool changeDisplayMode(int width, int height) = 0;

    // The notification-area icon. onClick runs at a left-button press on it. False when the
    // desktop has no notification area.
    virtual bool addTrayIcon(const QIcon& icon, const QString& tip, std::function<void()> onClick) = 0;
    virtual bool removeTrayIcon() = 0;

    // The desktop wallpaper: the one shown now, a picture file (a native path) shown centred or
    // tiled, and one read before given back. nullopt and false when the desktop is none whose
    // wallpaper setting is known, or it refused.
    virtual std::optional<DesktopWallpaper> desktopWallpaper() = 0;
    virtual bool setDesktopWallpaper(const QString& picture, bool tiled) = 0;
    virtual bool restoreDesktopWallpaper(const DesktopWallpaper& saved) = 0;

    // Makes the program the user's opener of one kind of file (see file_association.h); false
    // when the desktop refused it.
    virtual bool registerFileAssociation(const FileAssociation& row) = 0;
    // Whether the program is the user's opener of the files of every row through
    // an association it made, with the openers from before kept to give back.
    virtual bool holdsFileAssociations(const QList<FileAssociation>& rows) = 0;
    // Gives the user's openers from before the association back; false when none were kept or a
    // file cannot be written.
    virtual bool restoreFileAssociations() = 0;
};

Services& services();
// Installs the services object for the rest of the run (or until the next install) and returns
// the one it replaces.
std::unique_ptr<Services> installServices(std::unique_ptr<Services> services);
