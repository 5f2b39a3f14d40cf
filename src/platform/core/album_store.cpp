#include "platform/core/album_store.h"

#include "platform/core/file_stamp.h"
#include "platform/core/registry.h"
#include "platform/core/stored_path.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

QString albumStateFile(const QString& albumFolder)
{
    const QString folder = QFileInfo(Registry::storeFile()).absolutePath() + QStringLiteral("/albums");
    QDir().mkpath(folder);
    // The folder by its real path, so that every way of reaching one album finds one file.
    const QByteArray key = canonicalFileKey(nativePath(albumFolder)).toUtf8();
    const QString name = QString::fromLatin1(
        QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
    return folder + QLatin1Char('/') + name + QStringLiteral(".ini");
}
