#pragma once

#include <QByteArray>
#include <QString>

// The container of an album's attachment ("\soft.dat", "\soft2.dat", "\egis.dat"): a file that
// the designer's attachment maker embeds and a played album runs.
//
// The file keeps the system's layout: the four bytes "BDOC", the draw aspect (1 content, 4 icon)
// and the number N of bytes that follow, each a 32-bit little-endian integer, then N bytes of the
// object's storage. Where the system stored an OLE compound document, the storage here holds the
// embedded file itself: the length of its name in bytes (32-bit little-endian), the name in
// UTF-8, and the file's bytes. Running the object writes that file into a folder private to this
// process and opens it with the desktop.
class AttachmentContainer {
public:
    struct Object {
        QString name;       // the embedded file's own name
        QByteArray content;
        int drawAspect = 1;
    };

    bool isEmpty() const { return object_.name.isEmpty() && object_.content.isEmpty(); }
    void setObject(const Object& object) { object_ = object; }

    // Loads the object of an attachment file, replacing the one held. A file that holds no
    // stored object throws PlatformError "Invalid stream format"; one made on Windows, whose
    // storage is an OLE compound document, throws a PlatformError that says it cannot run here.
    // The object held before stays when loading fails.
    void loadFromFile(const QString& path);
    // Saves the object held as an attachment file, atomically. An empty container throws
    // PlatformError "Operation not allowed on an empty OLE container" and leaves the file as it
    // was.
    void saveToFile(const QString& path) const;

    // Runs the object's primary verb: its file, written under its own name (without any folder
    // part) into the private folder, is opened with the desktop. Throws PlatformError when the
    // container is empty or the desktop has no program for the file.
    void run() const;

private:
    Object object_;
};
