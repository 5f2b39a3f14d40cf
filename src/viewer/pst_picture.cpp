#include "viewer/pst_picture.h"

#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/jpeg_codec.h"
#include "platform/picture_file_error.h"

#include <algorithm>

namespace {

QString shortFileMessage(qsizetype size)
{
    return incompletePictureReason(QStringLiteral("PST"), QStringLiteral("只有 %1 字节").arg(size));
}

}  // namespace

QByteArray PstTransform(QByteArray bytes, qint32 password)
{
    const char key = char(quint32(password) & 0xFF);
    const qsizetype end = std::min(bytes.size(), pstScrambledBytes + 1);
    char* data = bytes.data();
    for (qsizetype i = 1; i < end; ++i)
        data[i] ^= key;
    return bytes;
}

QImage decodePstPicture(const QByteArray& bytes, qint32 password)
{
    if (bytes.size() < pstMinimumSize)
        throw PlatformError(shortFileMessage(bytes.size()));
    const QByteArray jpeg = PstTransform(bytes, password);
    // Byte 0 of a JPEG is stored as it is and byte 1 (0xD8) scrambled: only a password that fits
    // brings the JPEG's start marker back. With it, a JPEG that fails to decode is a cut or
    // damaged file, whose decoder error (PlatformError) says so; the password was right.
    if (!jpeg.startsWith("\xFF\xD8"))
        return {};
    return decodeJpeg(jpeg);
}

QByteArray readPstFile(const QString& path)
{
    QByteArray bytes = readFileBytes(path);
    if (bytes.size() < pstMinimumSize)
        throw PlatformError(pictureFileError(path, shortFileMessage(bytes.size())));
    return bytes;
}

QImage decodePstFile(const QString& path, const QByteArray& bytes, qint32 password)
{
    try {
        return decodePstPicture(bytes, password);
    } catch (const PlatformError& error) {
        throw PlatformError(pictureFileError(path, error.message()));
    }
}

QImage ReadPstPicture(const QString& path, qint32 password)
{
    return decodePstFile(path, readPstFile(path), password);
}

QByteArray pstPictureOfJpeg(const QByteArray& jpeg, qint32 password)
{
    if (jpeg.size() < pstMinimumSize)
        throw PlatformError(QStringLiteral("图片太小，无法保存为 PST 图片。"));
    return PstTransform(jpeg, password);
}

QByteArray encodePstPicture(const QImage& image, qint32 password)
{
    if (image.isNull())
        throw PlatformError(QStringLiteral("没有可保存的图片。"));
    return pstPictureOfJpeg(encodeJpeg(image, 90), password);
}

void WritePstPicture(const QImage& image, const QString& path, qint32 password)
{
    writeFileAtomic(path, encodePstPicture(image, password));
}
