#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// An object file as the container control saves one: the four bytes "BDOC", the draw aspect and
// the length of the object's storage (32-bit little-endian each), then the storage. Here the
// storage is the embedded file itself: the length of its name (32-bit little-endian), the name in
// UTF-8, and the file's bytes.
struct OleObject {
    enum Aspect { Content = 1, Icon = 4 };

    QString fileName;  // the embedded file's own name, without a folder
    QByteArray bytes;
    int aspect = Content;
};

// The bytes of a saved object.
QByteArray encodeOleObject(const OleObject& object);

// The object of a saved file. Throws PlatformError "Invalid stream format" when the signature is
// missing and a clear error when the file is cut short or its storage is not one we wrote.
OleObject decodeOleObject(const QByteArray& bytes);
