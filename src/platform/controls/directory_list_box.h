#pragma once

#include "platform/controls/vcl_control.h"

#include <QComboBox>
#include <QListWidget>

#include <functional>

class DriveComboBox;

// A folder list as the system's folder boxes show it: the folders from the top of the file
// system down to the current folder, each one step further in, then the folders inside the
// current one (hidden ones left out), sorted without regard to case. A double click or Enter on
// a line opens that folder. onChange runs whenever the current folder changes.
//
// Setting the folder reads nothing: the lines are read when the list is first shown or asked for
// a line.
class DirectoryListBox : public VclControl<QListWidget> {
public:
    explicit DirectoryListBox(QWidget* parent = nullptr);

    // The current folder as a native path.
    QString directory() const { return directory_; }
    // The folder of the highlighted line, which a single click moves; the current folder while
    // no line is highlighted.
    QString selectedDirectory() const;
    // Takes a stored, Windows-style or native folder path; false, and nothing changes, when it
    // names no folder.
    bool setDirectory(const QString& folder);
    // Reads the current folder again, as after a folder was made in it.
    void readFolder();
    // The folder a line stands for.
    QString pathOfLine(int row);

    std::function<void()> onChange;

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class DriveComboBox;

    QString directory_;
    bool linesRead_ = true;
    DriveComboBox* driveBox_ = nullptr;
};

// The drive box of a folder list. Here the places that stand for drives are the top of the file
// system, the user's home folder and the volumes mounted under /media, /mnt and /run/media;
// choosing one moves the folder list there, and the box follows the list to the place that holds
// its folder. The places are looked up when the box is first shown or asked for its place.
class DriveComboBox : public VclControl<QComboBox> {
public:
    explicit DriveComboBox(QWidget* parent = nullptr);

    static QStringList driveRoots();

    // Whether the box shows the whole path of its folder list's highlighted folder in place of
    // the place that holds it (the list and the places stay as they are).
    void setShowsFolderPath(bool on);
    // The text the box shows.
    QString shownText();

    // The place shown; setDrive shows the place that holds a folder.
    QString drive();
    void setDrive(const QString& folder);
    void setDirList(DirectoryListBox* list);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Looks up the places, once, and shows the one that holds the folder last given.
    void fill();
    void showDriveOf(const QString& folder);

    DirectoryListBox* dirList_ = nullptr;
    bool filled_ = false;
    bool showsFolderPath_ = false;
    QString folder_;
};
