#pragma once

#include "platform/media_backend.h"
#include "platform/services.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QTemporaryDir>
#include <QWidget>

#include <deque>
#include <memory>

// One recorded call of the services: its kind ("messageBox", "media.play", ...) and its
// arguments as text.
struct ServicesCall {
    QString kind;
    QStringList args;
};
using ServicesLog = QList<ServicesCall>;

// A media player that plays nothing and records what it is asked into the services' log. As the
// real one it refuses a file that does not exist; a test ends the playing with finishPlaying().
class ScriptedMediaBackend : public MediaBackend {
    Q_OBJECT
public:
    explicit ScriptedMediaBackend(std::shared_ptr<ServicesLog> log);

    void open(const QString& path) override;
    void play() override;
    void pause() override;
    void stop() override;
    void close() override;

    QString fileName() const override { return fileName_; }
    bool isOpen() const override { return open_; }
    bool isPlaying() const override { return playing_; }
    qint64 position() const override { return position_; }
    qint64 length() const override { return 0; }
    void setPosition(qint64 ms) override { position_ = ms; }
    void setDisplay(QWidget* display) override { display_ = display; }

    QWidget* display() const { return display_; }

    // The file has played to its end: emits finished().
    void finishPlaying();
    // The desktop cannot play the file: emits failed(message, cause).
    void failPlaying(const QString& message, const QString& cause = QString());

private:
    void record(const char* kind);

    std::shared_ptr<ServicesLog> log_;
    QString fileName_;
    bool open_ = false;
    bool playing_ = false;
    qint64 position_ = 0;
    QPointer<QWidget> display_;
};

// The services of the tests: every answer is queued in advance, every call is recorded in order.
// With an empty queue: message boxes answer their default button (the first, unless DefButton2),
// input boxes and pickers are cancelled, shell open, program start, display change and tray icon
// succeed.
//
// Recorded arguments, by kind:
//   messageBox: text, caption, flags        showMessage, reportError, showNote: text      beep: -
//   showList: text, items...
//   inputBox: caption, prompt, default
//   openFile, openFiles, saveFile: title, filter, filter index, initial folder, file name,
//                                  default extension
//   pickFolder: title, initial folder       pickColor: initial colour value
//   pickFont: name, height                  shellOpen: target
//   startProgram: program, working folder, arguments...
//   moveToTrash: path (a move that succeeds puts the file into trashFolder())
//   screenSize: -       changeDisplayMode: width, height (a change that succeeds sets the screen size)
//   addTrayIcon: tip    removeTrayIcon: -
//   desktopWallpaper: -    setDesktopWallpaper: picture, "tiled" or "centred"
//   restoreDesktopWallpaper: picture, layout
//   registerFileAssociation: extension, type name, description, icon file, program path
//   holdsFileAssociations: the rows' extensions    restoreFileAssociations: -
//   media.open, media.play, media.pause, media.stop, media.close: the player's file name
//   (media.close only when a file is open, as closing an unopened player does nothing)
class ScriptedServices : public Services {
public:
    using Call = ServicesCall;

    ScriptedServices();

    void queueMessageBoxAnswer(int id) { messageBoxAnswers_.push_back(id); }
    void queueInput(std::optional<QString> answer) { inputAnswers_.push_back(std::move(answer)); }
    void queueOpenFile(std::optional<QString> pick) { openFilePicks_.push_back(std::move(pick)); }
    void queueOpenFiles(std::optional<QStringList> pick) { openFilesPicks_.push_back(std::move(pick)); }
    void queueSaveFile(std::optional<QString> pick) { saveFilePicks_.push_back(std::move(pick)); }
    void queueFolder(std::optional<QString> pick) { folderPicks_.push_back(std::move(pick)); }
    void queueColor(std::optional<int> pick) { colorPicks_.push_back(pick); }
    void queueFont(std::optional<FontDef> pick) { fontPicks_.push_back(std::move(pick)); }
    void queueShellOpenResult(bool result) { shellOpenResults_.push_back(result); }
    void queueStartProgramResult(bool result) { startProgramResults_.push_back(result); }
    // Whether the next move to the trash succeeds (without one queued: it does).
    void queueTrashResult(bool result) { trashResults_.push_back(result); }
    // The private folder the desktop's trash stands for, which takes the files moved there.
    QString trashFolder() const { return trash_.path(); }
    void queueDisplayModeResult(bool result) { displayModeResults_.push_back(result); }
    void queueTrayResult(bool result) { trayResults_.push_back(result); }
    void setScreenSize(QSize size) { screenSize_ = size; }
    // Whether the next file association is accepted (without one queued: accepted). An accepted
    // one makes the program its extension's opener until the openers are given back.
    void queueAssociationResult(bool result) { associationResults_.push_back(result); }
    // The filter the user chooses in the next save dialog (1-based); without one, the one offered.
    void queueSaveFilter(int index) { saveFilters_.push_back(index); }
    // The desktop's wallpaper: a known desktop starts with wallpaper(); setting and restoring
    // change it. An unknown desktop has none and refuses both.
    void setWallpaperDesktopKnown(bool known) { wallpaperKnown_ = known; }
    const DesktopWallpaper& wallpaper() const { return wallpaper_; }

    const QList<Call>& calls() const { return *log_; }
    QList<Call> callsOf(const QString& kind) const;
    QStringList messages() const;  // texts of messageBox and showMessage, in order
    QStringList errors() const;    // texts of reportError, in order
    QStringList notes() const;     // texts of showNote, in order
    // Forgets the calls and every answer still queued.
    void clear();

    // A left click on the notification-area icon: runs its handler, guarded as the real one.
    void trayClick();
    bool hasTrayIcon() const { return trayShown_; }

    // The players made so far (those not yet destroyed by their owners), oldest first.
    QList<ScriptedMediaBackend*> mediaBackends() const;
    ScriptedMediaBackend* lastMediaBackend() const;

    int messageBox(const QString& text, const QString& caption, int flags) override;
    void showMessage(const QString& text) override;
    void showList(const QString& text, const QStringList& items) override;
    void beep() override;
    void reportError(const QString& text) override;
    void showNote(const QString& text) override;
    std::optional<QString> inputBox(const QString& caption, const QString& prompt, const QString& defaultText) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QStringList> openFiles(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<QString> pickFolder(const QString& title, const QString& initialDir) override;
    std::optional<int> pickColor(int initial) override;
    std::optional<FontDef> pickFont(const FontDef& initial) override;
    bool shellOpen(const QString& target) override;
    bool startProgram(const QString& program, const QStringList& arguments, const QString& workingDir) override;
    bool moveToTrash(const QString& path) override;
    std::unique_ptr<MediaBackend> createMediaBackend() override;
    QSize screenSize() override;
    bool changeDisplayMode(int width, int height) override;
    bool addTrayIcon(const QIcon& icon, const QString& tip, std::function<void()> onClick) override;
    bool removeTrayIcon() override;
    std::optional<DesktopWallpaper> desktopWallpaper() override;
    bool setDesktopWallpaper(const QString& picture, bool tiled) override;
    bool restoreDesktopWallpaper(const DesktopWallpaper& saved) override;
    bool registerFileAssociation(const FileAssociation& row) override;
    bool holdsFileAssociations(const QList<FileAssociation>& rows) override;
    bool restoreFileAssociations() override;

private:
    void record(const QString& kind, const QStringList& args = {});
    void recordFileDialog(const QString& kind, const FileDialogRequest& request);

    // Shared with the players, which may outlive these services.
    std::shared_ptr<ServicesLog> log_;
    std::deque<int> messageBoxAnswers_;
    std::deque<std::optional<QString>> inputAnswers_;
    std::deque<std::optional<QString>> openFilePicks_;
    std::deque<std::optional<QStringList>> openFilesPicks_;
    std::deque<std::optional<QString>> saveFilePicks_;
    std::deque<std::optional<QString>> folderPicks_;
    std::deque<std::optional<int>> colorPicks_;
    std::deque<std::optional<FontDef>> fontPicks_;
    std::deque<bool> shellOpenResults_;
    std::deque<bool> startProgramResults_;
    std::deque<bool> trashResults_;
    QTemporaryDir trash_;
    std::deque<bool> displayModeResults_;
    std::deque<bool> trayResults_;
    std::deque<int> saveFilters_;
    std::deque<bool> associationResults_;
    // The extensions an accepted association made the program's, until they are given back.
    QStringList associated_;
    bool wallpaperKnown_ = true;
    DesktopWallpaper wallpaper_{QStringLiteral("file:///usr/share/backgrounds/default.png"), QStringLiteral("zoom")};
    QSize screenSize_{1024, 768};
    std::function<void()> trayClick_;
    bool trayShown_ = false;
    QList<QPointer<ScriptedMediaBackend>> mediaBackends_;
};

// The services object of the running test program, which test_main installs.
ScriptedServices& scriptedServices();

// Installs a fresh ScriptedServices for a scope and puts the previous services back after it.
class ScopedScriptedServices {
public:
    ScopedScriptedServices();
    ~ScopedScriptedServices();
    ScopedScriptedServices(const ScopedScriptedServices&) = delete;
    ScopedScriptedServices& operator=(const ScopedScriptedServices&) = delete;

    ScriptedServices& get() const { return *current_; }
    ScriptedServices* operator->() const { return current_; }
    ScriptedServices& operator*() const { return *current_; }

private:
    ScriptedServices* current_;
    std::unique_ptr<Services> previous_;
};
