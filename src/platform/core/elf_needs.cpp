#include "platform/core/elf_needs.h"

#include <QFile>

#include <elf.h>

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

}  // namespace

QStringList neededLibraries(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The headers of a library lie at its start and its end; a whole read keeps this simple and
    // the files are at most some tens of megabytes.
    const QByteArray bytes = f.readAll();
    Elf64_Ehdr header;
    if (!readAt(bytes, 0, &header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB
        || header.e_shentsize != sizeof(Elf64_Shdr))
        return {};

    QStringList needed;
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
            if (entry.d_tag != DT_NEEDED || entry.d_un.d_val >= strings.sh_size)
                continue;
            const quint64 start = strings.sh_offset + entry.d_un.d_val;
            if (start >= quint64(bytes.size()))
                continue;
            const char* name = bytes.constData() + start;
            needed << QString::fromLocal8Bit(name, qstrnlen(name, bytes.size() - start));
        }
    }
    return needed;
}
