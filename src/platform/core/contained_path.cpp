/*
 * Decides where a path really lies by comparing its real path, from realpath, with the folder's,
 * and finds links on the way down by checking each component with lstat, which does not follow a
 * link.
 */
#include "platform/core/contained_path.h"

#include "platform/core/file_name_bytes.h"
#include "platform/core/stored_path.h"

#include <QStringList>

#include <sys/stat.h>
#include <climits>
#include <cstdlib>

namespace {

// Empty when the path has no native form or realpath fails, for example when the file does not
// exist.
QString realPath(const QString& path)
{
    char buffer[PATH_MAX];
    const QString native = nativePath(path);
    if (native.isEmpty() || !::realpath(fileNameBytes(native).constData(), buffer))
        return {};
    return fileNameText(buffer);
}

QString withSlash(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

}  // namespace

bool liesInside(const QString& folder, const QString& path)
{
    const QString root = realPath(folder);
    const QString real = realPath(path);
    // The size test keeps the folder itself out: root "/a" gives "/a/" (3 characters), which "/a"
    // (2) does not pass. The slash keeps "/ab" from counting as inside "/a".
    return !root.isEmpty() && !real.isEmpty() && real.size() > withSlash(root).size()
           && real.startsWith(withSlash(root));
}

QString linkOnTheWay(const QString& folder, const QString& path)
{
    QString root = nativePath(folder);
    // Trailing slashes go, but a lone "/" stays, so withSlash never gives "//".
    while (root.size() > 1 && root.endsWith(u'/'))
        root.chop(1);
    const QString native = nativePath(path);
    if (root.isEmpty() || !native.startsWith(withSlash(root)))
        return native;
    const QStringList below = native.mid(withSlash(root).size()).split(u'/', Qt::SkipEmptyParts);
    // "." and ".." could lead back up or out, so such a path is returned as a way out, not walked.
    if (below.isEmpty() || below.contains(QStringLiteral("..")) || below.contains(QStringLiteral(".")))
        return native;
    QString walked = root;
    for (const QString& part : below) {
        walked = withSlash(walked) + part;
        struct stat st;
        // A missing component means nothing further down exists, so no link is found.
        if (::lstat(fileNameBytes(walked).constData(), &st) != 0)
            return {};
        if (S_ISLNK(st.st_mode))
            return walked;
    }
    return {};
}
