#pragma once

#include <QByteArray>
#include <QString>

// The OLE container of the attachment files ("\soft.dat", "\soft2.dat", "\egis.dat"). An
// attachment file keeps the container's layout: the signature "BDOC", the draw aspect and the
// length N of the storage (32-bit little-endian each), then N bytes of storage. Here the storage
// holds the embedded file itself: the length of its name, its name (UTF-8) and its bytes. Running
// the object writes the file into the program's private temporary folder and opens it with the
// desktop, as the object's primary verb opened it with its server.
class OleContainer {
public:
    static constexpr int AspectContent = 1;
    static constexpr int AspectIcon = 4;

    bool isEmpty() const { return name_.isEmpty(); }
    QString objectName() const { return name_; }
    int drawAspect() const { return aspect_; }

    // Embeds a file as the container's object, replacing the one it held. Throws PlatformError
    // when the file cannot be read; the container then keeps its object.
    void insertFile(const QString& path, int aspect = AspectContent);

    // Loads an attachment file. Throws PlatformError ("Invalid stream format" for a file that is
    // not one, a message of its own for one made on Windows, whose storage is an OLE compound
    // document) and keeps the object it held. Only the last part of a stored name is kept.
    void loadFromFile(const QString& path);
    // Saves the object as an attachment file, atomically. Throws PlatformError for an empty
    // container, before the file is touched.
    void saveToFile(const QString& path) const;

    // The primary verb: opens the embedded file with the desktop, a program only after the
    // user's yes (guarded_open.h); the copy written for it never has the run bit. Throws
    // PlatformError for an empty container or when the desktop cannot open it.
    void doPrimaryVerb() const;

    // The file's bytes as an attachment file holds them, and the way back.
    static QByteArray encode(const QString& name, const QByteArray& content, int aspect);
    static bool decode(const QByteArray& file, QString& name, QByteArray& content, int& aspect);

private:
    QString name_;
    QByteArray content_;
    int aspect_ = AspectContent;
};
