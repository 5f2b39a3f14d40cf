#pragma once

#include "platform/core/file_name_bytes.h"
#include "platform/core/file_stamp.h"
#include "platform/core/stored_path.h"

#include <QString>

#include <sys/stat.h>

// The one wording of "this picture file could not be shown", shared by every picture loader so
// that the user sees the same message whatever the kind. The file is named as the desktop names
// it, with "/" between folders, whatever form the caller holds it in.
inline QString pictureFileError(const QString& path, const QString& reason)
{
    return QStringLiteral("无法打开图片“%1”：%2").arg(shownPath(nativePath(path)), reason);
}

// The reason a file of a format no reader here takes cannot be shown.
inline QString unreadableFormatReason(const QByteArray& format)
{
    return QStringLiteral("无法显示这种格式的图片（%1），本机没有它的解码器")
        .arg(QString::fromLatin1(format.toUpper()));
}

// The reason of a picture file that ends before its picture does.
inline QString incompletePictureReason(const QString& kind, const QString& detail)
{
    return QStringLiteral("%1 图片文件不完整（%2）").arg(kind, detail);
}

// The reason of a picture file whose header claims more pixels than its bytes can hold.
inline QString claimBeyondBytesReason(const QString& kind, qint64 width, qint64 height, qint64 bytes)
{
    return incompletePictureReason(
        kind, QStringLiteral("文件头说有 %1×%2 像素，文件却只有 %3 字节").arg(width).arg(height).arg(bytes));
}

// The most pixels a picture of any kind may have: 2^28 pixels is a picture of 1 GiB at 32 bits
// a pixel. A picture claiming more is refused before any pixel memory is taken.
inline constexpr qint64 kMostPicturePixels = qint64(1) << 28;

inline bool beyondPixelBound(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width > kMostPicturePixels / height;
}

// The reason of a picture beyond that bound.
inline QString tooLargePictureReason(const QString& kind, qint64 width, qint64 height)
{
    return QStringLiteral("%1 图片太大（%2×%3）").arg(kind).arg(width).arg(height);
}

// The message of a picture path that names no regular file. A pipe, socket or device there is a
// file that cannot be shown, said as such; a missing file or a folder is a picture not found.
inline QString noPictureFileError(const QString& native)
{
    const QByteArray encoded = fileNameBytes(native);
    struct stat st;
    if (!encoded.isEmpty() && ::stat(encoded.constData(), &st) == 0 && !S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode))
        return pictureFileError(native, kindReason(st.st_mode));
    return QStringLiteral("找不到图片“%1”").arg(shownPath(native));
}
