/*
 * Writes and reads the saved object layout. encodeOleObject builds the storage (name length, UTF-8
 * name, file bytes), then puts the signature, the aspect and the storage length in front of it.
 * decodeOleObject checks each length against the bytes that remain before it slices, so a short or
 * inconsistent file ends in PlatformError and never in a read past the end.
 */
#include "platform/core/ole_object_file.h"

#include "platform/core/platform_error.h"

#include <QtEndian>

namespace {

constexpr char kSignature[] = "BDOC";
constexpr int kHeaderSize = 12;

void appendInt(QByteArray& out, quint32 value)
{
    char le[4];
    qToLittleEndian(value, le);
    out.append(le, 4);
}

quint32 intAt(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

[[noreturn]] void damaged()
{
    throw PlatformError(QStringLiteral("附件文件已损坏，无法读取。"));
}

}  // namespace

QByteArray encodeOleObject(const OleObject& object)
{
    const QByteArray name = object.fileName.toUtf8();
    QByteArray storage;
    appendInt(storage, quint32(name.size()));
    storage.append(name);
    storage.append(object.bytes);

    QByteArray out(kSignature, 4);
    appendInt(out, quint32(object.aspect));
    appendInt(out, quint32(storage.size()));
    out.append(storage);
    return out;
}

OleObject decodeOleObject(const QByteArray& bytes)
{
    if (bytes.size() < 4 || !bytes.startsWith(kSignature))
        throw PlatformError(QStringLiteral("Invalid stream format"));
    if (bytes.size() < kHeaderSize)
        damaged();
    const quint32 aspect = intAt(bytes, 4);
    const quint32 storageSize = intAt(bytes, 8);
    // The storage must lie within the bytes after the header and must hold at least its own 4-byte
    // name length; the 64-bit comparison cannot wrap. A 20-byte file leaves 8 bytes, so a storage
    // size of 9 is refused.
    if (quint64(storageSize) > quint64(bytes.size() - kHeaderSize) || storageSize < 4)
        damaged();
    const quint32 nameSize = intAt(bytes, kHeaderSize);
    // The name must fit in the storage after its length field; a name size of storageSize - 4
    // leaves an empty file.
    if (quint64(nameSize) > quint64(storageSize) - 4)
        damaged();

    OleObject object;
    // Any stored aspect other than Icon reads as Content.
    object.aspect = aspect == OleObject::Icon ? OleObject::Icon : OleObject::Content;
    object.fileName = QString::fromUtf8(bytes.mid(kHeaderSize + 4, nameSize));
    // A name is a plain file name: anything that could lead out of the folder it is written to
    // is refused.
    if (object.fileName.isEmpty() || object.fileName.contains(QLatin1Char('/'))
        || object.fileName.contains(QLatin1Char('\\')) || object.fileName == QLatin1String("..")
        || object.fileName == QLatin1String("."))
        damaged();
    // The file's bytes are the rest of the storage; bytes after the storage's end are ignored.
    object.bytes = bytes.mid(kHeaderSize + 4 + nameSize, storageSize - 4 - nameSize);
    return object;
}
