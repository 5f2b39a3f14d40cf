#include "platform/ole_container.h"

#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/guarded_open.h"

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

// The first bytes of an OLE compound document, the storage of attachments made on Windows.
const QByteArray kCompoundFileSignature = QByteArray::fromHex("d0cf11e0a1b11ae1");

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
    // Only the last part of a stored name is kept, so that the file is always written inside the
    // folder it is run from, whatever the name holds.
    QString decodedName = QString::fromUtf8(file.mid(kHeaderSize + 4, nameSize));
    decodedName = decodedName.replace(QLatin1Char('\\'), QLatin1Char('/')).section(QLatin1Char('/'), -1);
    if (decodedName.isEmpty() || decodedName == QLatin1String(".") || decodedName == QLatin1String(".."))
        decodedName = QStringLiteral("attachment");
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
    const QByteArray file = readFileBytes(path);
    if (file.startsWith(kSignature) && file.mid(kHeaderSize, kCompoundFileSignature.size()) == kCompoundFileSignature)
        throw PlatformError(
            QStringLiteral("附件“%1”是在 Windows 下制作的 OLE 对象，在这里无法运行。请用附件制作工具重新制作。")
                .arg(QFileInfo(nativePath(path)).fileName()));
    if (!decode(file, name, content, aspect))
        throw PlatformError(QStringLiteral("附件“%1”不是有效的附件文件。").arg(QFileInfo(nativePath(path)).fileName()));
    name_ = name;
    content_ = content;
    aspect_ = aspect;
}

void OleContainer::saveToFile(const QString& path) const
{
    if (isEmpty())
        throw PlatformError(QStringLiteral("附件容器中没有对象，不能进行此操作。"));
    writeFileAtomic(path, encode(name_, content_, aspect_));
}

void OleContainer::doPrimaryVerb() const
{
    if (isEmpty())
        throw PlatformError(QStringLiteral("附件容器中没有对象，不能进行此操作。"));
    // A copy still open from an earlier run keeps its bytes: the new one replaces it by a rename,
    // and takes its permissions, which never held the run bit.
    const QString target = QDir(privateTempDir()).filePath(name_);
    writeFileAtomic(target, content_);
    if (openGuardedFile(target, privateTempDir()) == OpenOutcome::Failed)
        throw PlatformError(QStringLiteral("无法打开附件“%1”：桌面没有能打开它的程序。").arg(name_));
}
