/*
 * Reads, writes and runs the attachment layout described with the class, with object_ as the only
 * state. loadFromFile checks the 12-byte header and the name-length prefix before it replaces the
 * held object. saveToFile builds the same layout in memory and writes it in one atomic step. run
 * writes the content into the private temporary folder and hands it to the desktop.
 */
#include "platform/attachment_container.h"

#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

namespace {

const QByteArray kSignature = QByteArrayLiteral("BDOC");
// Signature, draw aspect and storage size, four bytes each.
constexpr int kHeaderSize = 12;
// The first bytes of an OLE compound document, the storage the system's containers wrote.
const QByteArray kCompoundFileSignature = QByteArray::fromHex("d0cf11e0a1b11ae1");

quint32 readUInt32(const QByteArray& bytes, qsizetype at)
{
    // Callers check the size first, so the four bytes from at lie inside bytes.
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

void appendUInt32(QByteArray& bytes, quint32 value)
{
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 4);
}

[[noreturn]] void invalidStream()
{
    throw PlatformError(QStringLiteral("Invalid stream format"));
}

// Only the last part of the stored name is used, so that the file lands in the private folder
// whatever the name holds.
QString safeFileName(const QString& stored)
{
    // Backslashes become slashes and only the text after the last one stays: "C:\dir\a.txt" gives
    // "a.txt". A name that ends in a separator, or is "." or "..", falls back to "attachment".
    QString name = QString(stored).replace(QLatin1Char('\\'), QLatin1Char('/')).section(QLatin1Char('/'), -1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("attachment");
    return name;
}

}  // namespace

void AttachmentContainer::loadFromFile(const QString& path)
{
    const QByteArray bytes = readFileBytes(path);
    if (bytes.size() < kHeaderSize || !bytes.startsWith(kSignature))
        invalidStream();
    // Held in qint64 so that the subtraction below cannot overflow. Bytes after the N stated are
    // ignored: a 32-byte file takes N 20 and refuses N 21.
    const qint64 storageSize = readUInt32(bytes, 8);
    if (storageSize > bytes.size() - kHeaderSize)
        invalidStream();
    const QByteArray storage = bytes.mid(kHeaderSize, storageSize);
    // Checked before the name framing, so a file made on Windows gets its own message instead of
    // "Invalid stream format".
    if (storage.startsWith(kCompoundFileSignature)) {
        throw PlatformError(QStringLiteral("附件“%1”是在 Windows 下制作的 OLE 对象，在这里无法运行。请用附件制作工具重新制作。")
                                .arg(QFileInfo(path).fileName()));
    }
    if (storage.size() < 4)
        invalidStream();
    // For a 10-byte storage with name length 3, the name is bytes 4..6 and the content bytes 7..9.
    const qint64 nameSize = readUInt32(storage, 0);
    if (nameSize > storage.size() - 4)
        invalidStream();

    // Built in a local and assigned last, so a throw above leaves the held object as it was.
    Object loaded;
    // The draw aspect comes from the file header at offset 4, not from the storage.
    loaded.drawAspect = int(readUInt32(bytes, 4));
    loaded.name = QString::fromUtf8(storage.mid(4, nameSize));
    loaded.content = storage.mid(4 + nameSize);
    object_ = loaded;
}

void AttachmentContainer::saveToFile(const QString& path) const
{
    if (isEmpty())
        throw PlatformError(QStringLiteral("Operation not allowed on an empty OLE container"));
    const QByteArray name = object_.name.toUtf8();
    QByteArray storage;
    // The name length counts UTF-8 bytes, not characters, matching the mid() calls in
    // loadFromFile.
    appendUInt32(storage, quint32(name.size()));
    storage.append(name);
    storage.append(object_.content);

    // The order is signature, aspect, storage size, then storage, as loadFromFile reads it back.
    QByteArray bytes = kSignature;
    appendUInt32(bytes, quint32(object_.drawAspect));
    appendUInt32(bytes, quint32(storage.size()));
    bytes.append(storage);
    writeFileAtomic(path, bytes);
}

void AttachmentContainer::run() const
{
    if (isEmpty())
        throw PlatformError(QStringLiteral("Operation not allowed on an empty OLE container"));
    const QString name = safeFileName(object_.name);
    const QString file = QDir(privateTempDir()).filePath(name);
    // The file is written before the open, so it stays in the private folder even when no program
    // opens it.
    writeFileAtomic(file, object_.content);
    if (!services().shellOpen(file))
        throw PlatformError(QStringLiteral("无法运行附件“%1”：桌面上没有能打开它的程序。").arg(name));
}
