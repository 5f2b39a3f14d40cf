#pragma once

#include "platform/services.h"

#include <QPointer>

class QSystemTrayIcon;

// The services on Qt Widgets and the desktop: Qt's own (non-native) dialogs with the system's
// Chinese button texts, the desktop's opener for files and addresses, Qt Multimedia for sounds,
// xrandr for the display mode and the desktop's notification area.
class RealServices : public Services {
public:
    RealServices() = default;
    ~RealServices() override;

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
    // Owned by the application object, so that it goes before the application does even when
    // these services outlive it.
    QPointer<QSystemTrayIcon> tray_;
};
