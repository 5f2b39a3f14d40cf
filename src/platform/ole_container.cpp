#include "platform/ole_container.h"

#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

namespace {

const QByteArray kSignature = QByteArrayLiteral("BDOC");
constexpr int kHeaderSize = 12;

void appendUInt32(QByteArray& bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

quint32 uint32At(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

}  // namespace

QByteArray OleContainer::encode(const QString& name, const QByteArray& content, int aspect)
{
    const QByteArray utf8Name = name.toUtf8();
    QByteArray storage;
    appendUInt32(storage, quint32(utf8Name.size()));
    storage.append(utf8Name);
    storage.append(content);

    QByteArray file = kSignature;
    appendUInt32(file, quint32(aspect));
    appendUInt32(file, quint32(storage.size()));
    file.append(storage);
    return file;
}

bool OleContainer::decode(const QByteArray& file, QString& name, QByteArray& content, int& aspect)
{
    if (file.size() < kHeaderSize || !file.startsWith(kSignature))
        return false;
    const quint32 storageSize = uint32At(file, 8);
    if (storageSize < 4 || storageSize > quint32(file.size() - kHeaderSize))
        return false;
    const quint32 nameSize = uint32At(file, kHeaderSize);
    if (nameSize == 0 || nameSize > storageSize - 4)
        return false;
    // A name is a plain file name; anything that could lead out of the folder it is written to
    // makes the file none of ours.
    const QString decodedName = QString::fromUtf8(file.mid(kHeaderSize + 4, nameSize));
    if (decodedName.contains(QLatin1Char('/')) || decodedName.contains(QLatin1Char('\\'))
        || decodedName == QLatin1String(".") || decodedName == QLatin1String(".."))
        return false;
    name = decodedName;
    content = file.mid(kHeaderSize + 4 + nameSize, storageSize - 4 - nameSize);
    aspect = int(uint32At(file, 4));
    return true;
}

void OleContainer::insertFile(const QString& path, int aspect)
{
    const QByteArray bytes = readFileBytes(path);
    name_ = QFileInfo(nativePath(path)).fileName();
    content_ = bytes;
    aspect_ = aspect;
}

void OleContainer::loadFromFile(const QString& path)
{
    QString name;
    QByteArray content;
    int aspect = AspectContent;
    if (!decode(readFileBytes(path), name, content, aspect))
        throw PlatformError(QStringLiteral("Invalid stream format"));
    name_ = name;
    content_ = content;
    aspect_ = aspect;
}

void OleContainer::saveToFile(const QString& path) const
{
    if (isEmpty())
        throw PlatformError(QStringLiteral("Operation not allowed on an empty OLE container"));
    writeFileAtomic(path, encode(name_, content_, aspect_));
}

void OleContainer::doPrimaryVerb() const
{
    if (isEmpty())
        throw PlatformError(QStringLiteral("Operation not allowed on an empty OLE container"));
    // Each run gets a folder of its own, so a file still open from an earlier run is left alone.
    static int runs = 0;
    const QString folder = QDir(privateTempDir()).filePath(QStringLiteral("attachment-%1").arg(++runs));
    if (!QDir().mkpath(folder))
        throw PlatformError(QStringLiteral("无法为附件建立临时文件夹：%1").arg(folder));
    const QString target = QDir(folder).filePath(name_);
    writeFileAtomic(target, content_);
    if (!services().shellOpen(target))
        throw PlatformError(QStringLiteral("无法打开附件“%1”：桌面没有能打开它的程序。").arg(name_));
}
