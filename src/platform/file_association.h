#pragma once

#include <QList>
#include <QString>

// The program as the opener of a kind of file, made the desktop's way: a desktop entry
// "morphalux-opener.desktop" in the user's XDG data folder, the package's viewer entry
// ("morphalux-viewer.desktop", which it leaves in sight) with this program and its icon, lists
// every kind that entry opens and every type it was given; a type the desktop does not know yet
// (".ptt", ".pst") gets a shared-mime-info package of its own there, with its description, its
// glob and its icon; and the entry becomes the type's default opener in the user's
// "mimeapps.list", and through xdg-mime where it is installed (which also tells desktops that
// keep a record of their own). Types the desktop already knows (".bmp", ".jpg") keep their own
// description and icon.

// One row of the association table: the extension (".ptt"), the system's type name
// ("Varifex.ptt"), its description, the icon file (a native path of an .ico) and the program.
// The entry's icon is the program's own, "mainicon.png" beside the icon file.
struct FileAssociation {
    QString extension;
    QString typeName;
    QString description;
    QString iconFile;
    QString programPath;
};

// The user's XDG data and config folders the association is written into.
struct XdgFolders {
    QString dataHome;
    QString configHome;

    // The folders of this session ($XDG_DATA_HOME, $XDG_CONFIG_HOME or their defaults).
    static XdgFolders current();
};

inline constexpr const char* kOpenerDesktopEntry = "morphalux-opener.desktop";
inline constexpr const char* kPackageViewerDesktopEntry = "morphalux-viewer.desktop";

// The MIME type the row's files have: the desktop's own type for the extension, or, for an
// extension the desktop does not know, the program's own type named after the type name
// ("Varifex.ptt" -> "image/x-varifex-ptt").
QString associationMimeType(const FileAssociation& row);
bool isOwnMimeType(const QString& mimeType);

// Writes the files of one row: the desktop entry (the row's type added to those it already
// lists), the type's package and icon when it is the program's own type, and the entry as the
// type's default in "mimeapps.list". False when a file cannot be written.
bool writeFileAssociation(const FileAssociation& row, const XdgFolders& folders);

// Whether the program is the default opener of every row's type in "mimeapps.list", with the
// openers from before it kept. The opener from before is kept whenever the association replaces
// an opener that is not the program's (a type without a default of the user's own keeps that it
// had none), so it is the user's latest.
bool holdsFileAssociations(const QList<FileAssociation>& rows, const XdgFolders& folders);

// Gives back the openers from before: each type the program still opens by default (through
// either of its entries) gets its opener from before again (or none of the user's own), the
// program leaves the types' lists of openers, and its desktop entry goes. False when none were kept or "mimeapps.list"
// cannot be written. The types the program brought (".ptt", ".pst") stay known to the desktop.
bool restoreFileAssociations(const XdgFolders& folders);
// The same for the user of this session.
bool restoreFileAssociations();

// Registers one row for the user of this session: writeFileAssociation, then the desktop's MIME
// database is rebuilt and the default opener set through xdg-mime where it is installed. False
// when any step fails; what was written before stays.
bool registerFileAssociation(const FileAssociation& row);
