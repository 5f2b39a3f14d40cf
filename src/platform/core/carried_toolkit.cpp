#include "platform/core/carried_toolkit.h"

#include "platform/core/elf_needs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QSet>

#include <link.h>

namespace {

// Libraries of the toolkit and those the toolkit links that desktops without it may lack. The
// C library, X11 and the media framework are the desktop's own, and so is what links to them.
bool carried(const QString& library)
{
    static const char* const prefixes[] = {
        "libQt6",
        "libicu",
        "libdouble-conversion",
        "libb2.",
        "libpcre2-16.",
        "libmd4c.",
        "libturbojpeg.",
        "libjpeg.",
        "libxkbcommon",
        "libxcb-icccm.",
        "libxcb-image.",
        "libxcb-keysyms.",
        "libxcb-render-util.",
        "libxcb-xinerama.",
        "libxcb-xkb.",
        "libxcb-cursor.",
        "libxcb-util.",
        "libxcb-xinput.",
    };
    for (const char* prefix : prefixes) {
        if (library.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

// The plugin folders of the toolkit the program loads from, and the files of each it takes.
struct PluginSet {
    const char* folder;
    const char* filter;
};
constexpr PluginSet kPlugins[] = {
    {"platforms", "libqxcb.so"},
    {"xcbglintegrations", "*.so"},
    {"imageformats", "*.so"},
    {"iconengines", "*.so"},
    {"platforminputcontexts", "*.so"},
    {"tls", "*.so"},
    {"multimedia", "libgstreamermediaplugin.so"},
};

int collectLoaded(dl_phdr_info* info, size_t, void* data)
{
    auto* loaded = static_cast<QHash<QString, QString>*>(data);
    const QString path = QFile::decodeName(info->dlpi_name);
    if (!path.isEmpty())
        loaded->insert(QFileInfo(path).fileName(), path);
    return 0;
}

// Where a needed library is: the one this process loaded under that name, else the first in the
// folders this process loads its libraries from.
class LibraryFinder {
public:
    LibraryFinder()
    {
        dl_iterate_phdr(collectLoaded, &loaded_);
        folders_ << QLibraryInfo::path(QLibraryInfo::LibrariesPath);
        for (const QString& path : std::as_const(loaded_)) {
            const QString folder = QFileInfo(path).absolutePath();
            if (!folders_.contains(folder))
                folders_ << folder;
        }
    }

    QString find(const QString& name) const
    {
        if (const auto found = loaded_.constFind(name); found != loaded_.constEnd())
            return *found;
        for (const QString& folder : folders_) {
            const QString path = folder + u'/' + name;
            if (QFileInfo(path).isFile())
                return path;
        }
        return {};
    }

private:
    QHash<QString, QString> loaded_;
    QStringList folders_;
};

}  // namespace

QList<CarriedFile> filesToCarry(const QString& program)
{
    const QStringList programNeeds = neededLibraries(program);
    if (!programNeeds.contains(QStringLiteral("libQt6Core.so.6")))
        return {};
    const QString lib = QLatin1String(kCarriedFolder);
    QList<CarriedFile> files;
    QStringList walk;
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    for (const PluginSet& set : kPlugins) {
        const QDir folder(plugins.filePath(QLatin1String(set.folder)));
        for (const QString& name : folder.entryList({QLatin1String(set.filter)}, QDir::Files, QDir::Name)) {
            files.append(
                {folder.filePath(name), lib + QLatin1String("/plugins/") + QLatin1String(set.folder) + u'/' + name});
            walk << folder.filePath(name);
        }
    }

    const LibraryFinder finder;
    QSet<QString> seen;
    const auto carry = [&](const QStringList& needs) {
        for (const QString& name : needs) {
            if (seen.contains(name) || !carried(name))
                continue;
            seen.insert(name);
            const QString path = finder.find(name);
            if (path.isEmpty())
                continue;
            files.append({path, lib + u'/' + name});
            walk << path;
        }
    };
    // The module of the picture libraries where this process loaded it, else where the running
    // program would.
    QString module = finder.find(QLatin1String(kPictureModule));
    if (module.isEmpty())
        module = QCoreApplication::applicationDirPath() + u'/' + lib + u'/' + QLatin1String(kPictureModule);
    if (QFileInfo(module).isFile()) {
        files.append({module, lib + u'/' + QLatin1String(kPictureModule)});
        walk << module;
    }
    carry(programNeeds);
    while (!walk.isEmpty())
        carry(neededLibraries(walk.takeFirst()));

    const QString texts = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QLatin1String("/qtbase_zh_CN.qm");
    if (QFileInfo(texts).isFile())
        files.append({texts, lib + QLatin1String("/translations/qtbase_zh_CN.qm")});
    return files;
}

QString carriedPluginFolder(const QString& programFolder)
{
    const QString folder = programFolder + u'/' + QLatin1String(kCarriedFolder) + QLatin1String("/plugins");
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString carriedTranslationFolder(const QString& programFolder)
{
    const QString folder = programFolder + u'/' + QLatin1String(kCarriedFolder) + QLatin1String("/translations");
    return QFileInfo(folder).isDir() ? folder : QString();
}
