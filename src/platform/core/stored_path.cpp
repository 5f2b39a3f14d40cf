#include "platform/core/stored_path.h"

#include "platform/core/file_name_bytes.h"
#include "platform/core/folder_names.h"

#include <sys/stat.h>

namespace {

// Backslashes to slashes, runs of separators to one.
QString slashed(const QString& path)
{
    QString out;
    out.reserve(path.size());
    for (QChar c : path) {
        if (c == u'\\')
            c = u'/';
        if (c == u'/' && out.endsWith(u'/'))
            continue;
        out.append(c);
    }
    return out;
}

bool nameExists(const QString& path)
{
    struct stat st;
    return ::lstat(fileNameBytes(path).constData(), &st) == 0;
}

bool isDirectory(const QString& path)
{
    struct stat st;
    return ::stat(fileNameBytes(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entry of a folder that matches a name without regard to case, as fileNameText gives it.
QString findWithoutCase(const QString& folder, const QString& name)
{
    return fileNameText(findNameWithoutCase(fileNameBytes(folder), name));
}

}  // namespace

QString nativePath(const QString& path)
{
    const QString given = slashed(path);
    if (given.isEmpty() || nameExists(given))
        return given;

    // Walk the components, keeping each that exists as spelled and looking up the others in
    // their folder. Once a component is missing nothing below it can exist: the rest is kept.
    const bool absolute = given.startsWith(u'/');
    const bool trailingSlash = given.size() > 1 && given.endsWith(u'/');
    const QStringList parts = given.split(u'/', Qt::SkipEmptyParts);

    QString resolved = absolute ? QStringLiteral("/") : QString();
    bool resolving = true;
    for (const QString& part : parts) {
        const QString folder = resolved;
        if (!resolved.isEmpty() && !resolved.endsWith(u'/'))
            resolved.append(u'/');
        if (!resolving) {
            resolved.append(part);
            continue;
        }
        const QString exact = resolved + part;
        if (nameExists(exact)) {
            resolved = exact;
            continue;
        }
        const QString found = (folder.isEmpty() || isDirectory(folder)) ? findWithoutCase(folder, part) : QString();
        if (found.isEmpty()) {
            resolving = false;
            resolved.append(part);
        } else {
            resolved.append(found);
        }
    }
    if (trailingSlash && !resolved.endsWith(u'/'))
        resolved.append(u'/');
    return resolved;
}

QString storedForm(const QString& path)
{
    QString out = slashed(path);
    out.replace(u'/', u'\\');
    return out;
}

namespace {

bool statNative(const QString& path, struct stat& st)
{
    const QString native = nativePath(path);
    return !native.isEmpty() && ::stat(fileNameBytes(native).constData(), &st) == 0;
}

}  // namespace

bool pathExists(const QString& path)
{
    struct stat st;
    return statNative(path, st);
}

bool fileExists(const QString& path)
{
    struct stat st;
    return statNative(path, st) && !S_ISDIR(st.st_mode);
}

bool directoryExists(const QString& path)
{
    struct stat st;
    return statNative(path, st) && S_ISDIR(st.st_mode);
}
