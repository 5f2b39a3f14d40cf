#pragma once

#include "platform/services.h"

// An open or save dialog component of a window. As the system's dialog components do, it keeps
// its settings (title, filter, default extension, starting folder) and the last file name between
// uses; execute() runs it through the services object and, when the user picks a file, keeps
// its full path in fileName.
class FileDialog {
public:
    enum Kind { Open, Save };

    explicit FileDialog(Kind kind, bool picturePreview = false) : kind_(kind)
    {
        request.picturePreview = picturePreview;
    }

    FileDialogRequest request;

    QString fileName() const { return request.fileName; }
    void setFileName(const QString& name) { request.fileName = name; }

    // True when the user picked a file; a cancelled dialog keeps the last file name.
    bool execute()
    {
        const std::optional<QString> picked = kind_ == Save ? services().saveFile(request)
                                                            : services().openFile(request);
        if (!picked)
            return false;
        request.fileName = *picked;
        return true;
    }

private:
    Kind kind_;
};
