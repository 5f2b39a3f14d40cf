#pragma once

#include <QString>

// The one wording of "this picture file could not be shown", shared by every picture loader so
// that the user sees the same message whatever the kind.
inline QString pictureFileError(const QString& path, const QString& reason)
{
    return QStringLiteral("无法打开图片“%1”：%2").arg(path, reason);
}
