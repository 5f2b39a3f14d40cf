#pragma once

#include <QString>
#include <QStringList>

// A saved interface file carries its design: beside "<name>.dat" the folder "<name>.pages" holds
// the link pages, text pages and shared text of the data folder under their own names, the other
// files the design uses (design_files.h) in its folder "files" at their paths below the program
// folder, and the list of both, "pages.json": {"names": [pages], "files": ["pic/photo1.jpg", ...]}.
// A load of the file brings them back: the pages in place of the data folder's, the files to their
// places in the program folder. An interface file without that folder (one saved before pages
// travelled with it, a wizard sample) loads alone, and the data folder keeps its pages; a folder
// saved with its pages only loads its pages.
//
// The files come from anywhere, a stranger's design too: what is brought in is read from that
// folder alone, through no link, a page or file over its kind's bound, a link, a pipe or a device
// left out and named, and written into the program folder through no link.

// The folder that holds what is saved with an interface file.
QString pagesFolderBeside(const QString& interfaceFile);

// Saving the design is made in two steps around the copy of the interface file itself, so that a
// failure leaves the file saved before and what was saved with it as they were.
class DesignSaving {
public:
    // Copies the data folder's pages and the files the design uses into a new folder beside
    // target. Throws PlatformError when that folder cannot be written; nothing beside target has
    // changed then. A page or file that cannot be read is left out, and named by leftOut().
    explicit DesignSaving(const QString& target);
    // A saving that was not committed leaves nothing behind.
    ~DesignSaving();
    DesignSaving(const DesignSaving&) = delete;
    DesignSaving& operator=(const DesignSaving&) = delete;

    // The new folder takes the place of the one saved before with the file. A folder of that
    // name that the program did not make goes to the trash. Throws PlatformError.
    void commit();

    // Says once which pages and files were left out, if any.
    void sayLeftOut() const;

private:
    QString target_;
    QString folder_;
    QString fresh_;
    QStringList leftOut_;
    bool committed_ = false;
};

// What was saved with an interface file, as its list says.
struct SavedBeside {
    bool found = false;   // a folder saved by the program: its pages replace the data folder's
    QStringList pages;    // page names
    QStringList files;    // paths below the program folder, "/" between names
    QStringList leftOut;  // what cannot come, named for the report
};

// Reads the list of what was saved with the interface file, through no link.
SavedBeside savedBeside(const QString& interfaceFile);

// Replaces the pages of the data folder with those saved with the interface file and brings the
// files to their places in the program folder; a file there with other bytes goes to the trash.
// The caller has kept the pages replaced (with the undo copy). Says once what was left out, and
// which files went to the trash.
void bringInSavedBeside(const QString& interfaceFile, const SavedBeside& saved);
