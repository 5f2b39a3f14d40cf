#include "platform/core/carried_toolkit.h"

#include "platform/core/elf_needs.h"
#include "platform/core/held_folder.h"
#include "platform/core/platform_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QSet>

#include <fcntl.h>
#include <link.h>

namespace {

// What every desktop the album may start on has: the C library with the compiler's runtime,
// X11, OpenGL, fontconfig, GLib, D-Bus and the media framework with its base libraries. These and
// what they need, as this desktop has them, are never carried: a second copy of a library the
// desktop's own libraries load would stand in for theirs.
constexpr const char* kDesktopLibraries[] = {
    "ld-linux-x86-64.so.2",
    "libc.so.6",
    "libm.so.6",
    "libpthread.so.0",
    "libdl.so.2",
    "librt.so.1",
    "libresolv.so.2",
    "libutil.so.1",
    "libanl.so.1",
    "libmvec.so.1",
    "libstdc++.so.6",
    "libgcc_s.so.1",
    "libX11.so.6",
    "libX11-xcb.so.1",
    "libxcb.so.1",
    "libXext.so.6",
    "libXrender.so.1",
    "libGL.so.1",
    "libGLX.so.0",
    "libEGL.so.1",
    "libOpenGL.so.0",
    "libGLESv2.so.2",
    "libfontconfig.so.1",
    "libglib-2.0.so.0",
    "libgobject-2.0.so.0",
    "libgio-2.0.so.0",
    "libgmodule-2.0.so.0",
    "libgthread-2.0.so.0",
    "libdbus-1.so.3",
    "libgstreamer-1.0.so.0",
    "libgstbase-1.0.so.0",
    "libgstcontroller-1.0.so.0",
    "libgstnet-1.0.so.0",
    "libgstallocators-1.0.so.0",
    "libgstapp-1.0.so.0",
    "libgstaudio-1.0.so.0",
    "libgstfft-1.0.so.0",
    "libgstgl-1.0.so.0",
    "libgstpbutils-1.0.so.0",
    "libgstriff-1.0.so.0",
    "libgstrtp-1.0.so.0",
    "libgstrtsp-1.0.so.0",
    "libgstsdp-1.0.so.0",
    "libgsttag-1.0.so.0",
    "libgstvideo-1.0.so.0",
};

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

// Where a needed library is, looked for as the loader looks: the one this process loaded under
// that name, else the first in the run path of the file that needs it, else in the folders this
// process loads its libraries from.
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

    QString find(const QString& name, const QStringList& runPath) const
    {
        if (const auto found = loaded_.constFind(name); found != loaded_.constEnd())
            return *found;
        for (const QStringList& folders : {runPath, folders_}) {
            for (const QString& folder : folders) {
                const QString path = folder + u'/' + name;
                if (QFileInfo(path).isFile())
                    return path;
            }
        }
        return {};
    }

private:
    QHash<QString, QString> loaded_;
    QStringList folders_;
};

// Walks the needs of files one after another: each library name is taken once, and where the
// walk takes it, found and its own needs walked in turn.
class NeedsWalk {
public:
    explicit NeedsWalk(const LibraryFinder& finder) : finder_(finder) {}

    // Marks a library name as taken without walking it.
    void pass(const QString& name) { seen_.insert(name); }
    bool passed(const QString& name) const { return seen_.contains(name); }

    // Walks from a file; take(name, path, runPath) says whether to take a library found at path
    // and walk on from it.
    template <typename Take>
    void from(const QString& file, Take take)
    {
        QStringList walk{file};
        while (!walk.isEmpty()) {
            const QString next = walk.takeFirst();
            const ElfRunPath runPath = elfRunPath(next);
            for (const QString& name : neededLibraries(next)) {
                if (seen_.contains(name))
                    continue;
                seen_.insert(name);
                const QString path = finder_.find(name, runPath.folders);
                if (!path.isEmpty() && take(name, path))
                    walk << path;
            }
        }
    }

private:
    const LibraryFinder& finder_;
    QSet<QString> seen_;
};

}  // namespace

QList<CarriedFile> filesToCarry(const QString& program)
{
    if (!neededLibraries(program).contains(QStringLiteral("libQt6Core.so.6")))
        return {};
    const QString lib = QLatin1String(kCarriedFolder);
    QList<CarriedFile> files;
    QStringList plugins;
    const QDir pluginRoot(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    for (const PluginSet& set : kPlugins) {
        const QDir folder(pluginRoot.filePath(QLatin1String(set.folder)));
        for (const QString& name : folder.entryList({QLatin1String(set.filter)}, QDir::Files, QDir::Name)) {
            files.append(
                {folder.filePath(name), lib + QLatin1String("/plugins/") + QLatin1String(set.folder) + u'/' + name});
            plugins << folder.filePath(name);
        }
    }

    const LibraryFinder finder;
    // The desktop's own libraries and everything they need.
    NeedsWalk desktop(finder);
    for (const char* name : kDesktopLibraries) {
        const QString library = QLatin1String(name);
        if (desktop.passed(library))
            continue;
        desktop.pass(library);
        const QString path = finder.find(library, {});
        if (!path.isEmpty())
            desktop.from(path, [](const QString&, const QString&) { return true; });
    }

    NeedsWalk carried(finder);
    const auto carry = [&](const QString& name, const QString& path) {
        if (desktop.passed(name))
            return false;
        files.append({path, lib + u'/' + name, elfRunPath(path).ownRunPath});
        return true;
    };
    // The libraries the program loads when it needs them, with what they need: where this
    // process loaded them, else where the running program would.
    const auto carryLoadedLater = [&](const QString& name, const QString& elsewhere) {
        QString path = finder.find(name, {});
        if (path.isEmpty())
            path = elsewhere;
        if (!QFileInfo(path).isFile())
            return;
        carried.pass(name);
        files.append({path, lib + u'/' + name, elfRunPath(path).ownRunPath});
        carried.from(path, carry);
    };
    const QString moduleName = QLatin1String(kPictureModule);
    carryLoadedLater(moduleName, QCoreApplication::applicationDirPath() + u'/' + lib + u'/' + moduleName);
    carryLoadedLater(QLatin1String(kDrawingLibrary), {});
    carried.from(program, carry);
    for (const QString& plugin : std::as_const(plugins))
        carried.from(plugin, carry);

    const QString texts = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QLatin1String("/qtbase_zh_CN.qm");
    if (QFileInfo(texts).isFile())
        files.append({texts, lib + QLatin1String("/translations/qtbase_zh_CN.qm")});
    return files;
}

void carryFile(const CarriedFile& file, HeldFolder& programFolder, Durability durability)
{
    copyFileInto(file.source, programFolder, file.relative, durability);
    if (!file.ownRunPath)
        return;
    const std::optional<QStringList> names = HeldFolder::namesOf(file.relative);
    const HeldPlace place = programFolder.placeFor(*names, false);
    const FileHandle copy(
        place.found() ? ::openat(place.folder.get(), place.name.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC) : -1);
    if (!copy.isOpen() || !inheritRunPath(copy.get()))
        throw PlatformError(QStringLiteral("无法写入文件“%1”。").arg(programFolder.path() + u'/' + file.relative));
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
