#include "platform/core/elf_needs.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <elf.h>
#include <unistd.h>

#include <cstring>

namespace {

template <typename T>
bool readAt(const QByteArray& bytes, quint64 offset, T* into)
{
    if (offset > quint64(bytes.size()) || quint64(bytes.size()) - offset < sizeof(T))
        return false;
    std::memcpy(into, bytes.constData() + offset, sizeof(T));
    return true;
}

// One entry of the dynamic section, with where it lies in the file, and the text it names where
// it names one (needed libraries, run paths).
struct DynamicEntry {
    Elf64_Sxword tag;
    quint64 offset;
    QString text;
};

// The entries of a 64-bit ELF file's dynamic sections up to their ends; empty for any other file.
QList<DynamicEntry> dynamicEntries(const QByteArray& bytes)
{
    Elf64_Ehdr header;
    if (!readAt(bytes, 0, &header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB
        || header.e_shentsize != sizeof(Elf64_Shdr))
        return {};

    QList<DynamicEntry> entries;
    for (quint64 i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr dynamic;
        if (!readAt(bytes, header.e_shoff + i * sizeof(Elf64_Shdr), &dynamic))
            return {};
        if (dynamic.sh_type != SHT_DYNAMIC)
            continue;
        // The names stand in the string table the dynamic section links to.
        Elf64_Shdr strings;
        if (dynamic.sh_link >= header.e_shnum
            || !readAt(bytes, header.e_shoff + quint64(dynamic.sh_link) * sizeof(Elf64_Shdr), &strings))
            return {};
        for (quint64 at = 0; at + sizeof(Elf64_Dyn) <= dynamic.sh_size; at += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry;
            if (!readAt(bytes, dynamic.sh_offset + at, &entry) || entry.d_tag == DT_NULL)
                break;
            DynamicEntry read{entry.d_tag, dynamic.sh_offset + at, {}};
            if (entry.d_tag == DT_NEEDED || entry.d_tag == DT_RUNPATH || entry.d_tag == DT_RPATH) {
                if (entry.d_un.d_val >= strings.sh_size)
                    continue;
                const quint64 start = strings.sh_offset + entry.d_un.d_val;
                if (start >= quint64(bytes.size()))
                    continue;
                const char* text = bytes.constData() + start;
                read.text = QString::fromLocal8Bit(text, qstrnlen(text, bytes.size() - start));
            }
            entries << read;
        }
    }
    return entries;
}

// The headers of a library lie at its start and its end; a whole read keeps this simple and the
// files are at most some tens of megabytes.
QByteArray wholeFile(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

QStringList neededLibraries(const QString& file)
{
    QStringList needed;
    for (const DynamicEntry& entry : dynamicEntries(wholeFile(file))) {
        if (entry.tag == DT_NEEDED)
            needed << entry.text;
    }
    return needed;
}

ElfRunPath elfRunPath(const QString& file)
{
    const QString origin = QFileInfo(file).absolutePath();
    ElfRunPath found;
    for (const DynamicEntry& entry : dynamicEntries(wholeFile(file))) {
        if (entry.tag != DT_RUNPATH && entry.tag != DT_RPATH)
            continue;
        // The loader takes the new kind where a file has both.
        if (entry.tag == DT_RPATH && found.ownRunPath)
            continue;
        if (entry.tag == DT_RUNPATH && !found.ownRunPath) {
            found.folders.clear();
            found.ownRunPath = true;
        }
        for (QString folder : entry.text.split(u':', Qt::SkipEmptyParts)) {
            folder.replace(QLatin1String("${ORIGIN}"), origin).replace(QLatin1String("$ORIGIN"), origin);
            // The loader's other words ($LIB, $PLATFORM) name nothing a carried library needs.
            if (!folder.contains(u'$'))
                found.folders << folder;
        }
    }
    return found;
}

bool inheritRunPath(int fd)
{
    QByteArray bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t read = ::pread(fd, buffer, sizeof buffer, bytes.size());
        if (read < 0)
            return false;
        if (read == 0)
            break;
        bytes.append(buffer, read);
    }
    for (const DynamicEntry& entry : dynamicEntries(bytes)) {
        if (entry.tag != DT_RUNPATH)
            continue;
        const Elf64_Sxword old = DT_RPATH;
        if (::pwrite(fd, &old, sizeof old, off_t(entry.offset + offsetof(Elf64_Dyn, d_tag))) != ssize_t(sizeof old))
            return false;
    }
    return true;
}

void* openOwnLibrary(const char* name, int flags)
{
    if (void* library = ::dlopen(name, flags))
        return library;
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    for (const QString& folder : elfRunPath(program).folders) {
        if (void* library = ::dlopen(QFile::encodeName(folder + u'/' + QLatin1String(name)).constData(), flags))
            return library;
    }
    return nullptr;
}
