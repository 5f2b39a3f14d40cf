#pragma once

#include "platform/controls/vcl_control.h"

#include <QListWidget>

// A list of the files directly inside one folder whose names match a mask such as
// "*.txt;*.ini;" (patterns separated by semicolons, matched without regard to case, as on the
// system's file system). The list is read when the folder or the mask is set, and again by
// readFolder().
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

    // The file names of the list, sorted.
    QStringList fileNames() const;

private:
    QString directory_;
    QString mask_ = QStringLiteral("*.*");
};
