#pragma once

#include "platform/controls/vcl_control.h"

#include <QListWidget>

// A list of the files directly inside one folder whose names match a mask such as
// "*.txt;*.ini;" (patterns separated by semicolons, matched without regard to case, as on the
// system's file system). The list is read when the folder or the mask is set, and again by
// readFolder(). A name is listed whatever its encoding: each entry shows the name as a person reads
// it (fileNameShown) and keeps it as the disk holds it (fileNameText), which fileNames() and
// fileNameAt() give, so that the file opens again.
class FileListBox : public VclControl<QListWidget> {
public:
    explicit FileListBox(QWidget* parent = nullptr);

    QString directory() const { return directory_; }
    // A stored, Windows-style or native folder path.
    void setDirectory(const QString& folder);
    QString mask() const { return mask_; }
    void setMask(const QString& mask);

    // Reads the folder again.
    void readFolder();

    // The file names of the list, sorted, as the disk holds them.
    QStringList fileNames() const;
    // The file name of an entry as the disk holds it; empty for no entry.
    QString fileNameAt(int row) const;
    // Gives an entry another file name (as fileNameText makes it, or as a person typed it).
    void setFileNameAt(int row, const QString& name);

private:
    QString directory_;
    QString mask_ = QStringLiteral("*.*");
};
