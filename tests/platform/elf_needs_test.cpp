// The libraries a program file names as needed and where it says they are, read from the file:
// the program's own, and nothing (without a crash) from files that are no whole ELF file; the
// libraries an album carries, found from those needs.
#include "platform/core/elf_needs.h"

#include "platform/core/carried_toolkit.h"

#include "file_helpers.h"
#include "support/test_paths.h"

#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <elf.h>

#include <cstring>

namespace {

using testfiles::get;
using testfiles::put;

TEST(ElfNeeds, TheProgramNamesTheToolkitAndTheCLibrary)
{
    const QStringList needed = neededLibraries(builtProgramFolder() + "/soft3.dat");
    EXPECT_TRUE(needed.contains("libQt6Core.so.6")) << needed.join(' ').toStdString();
    EXPECT_TRUE(needed.contains("libturbojpeg.so.0"));
    EXPECT_TRUE(needed.contains("libc.so.6"));
}

TEST(ElfNeeds, AFileThatIsNoWholeElfFileNamesNothing)
{
    QTemporaryDir folder;
    const QByteArray program = get(builtProgramFolder() + "/soft3.dat");
    ASSERT_GT(program.size(), 4096);
    Elf64_Ehdr header;
    std::memcpy(&header, program.constData(), sizeof header);
    QByteArray farSections = program.left(sizeof header);
    header.e_shoff = quint64(1) << 62;
    header.e_shnum = 0xffff;
    std::memcpy(farSections.data(), &header, sizeof header);

    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"a script", "#!/bin/sh\necho player\n"},
        {"nothing", {}},
        {"the header alone", program.left(sizeof(Elf64_Ehdr))},
        {"the first half", program.left(program.size() / 2)},
        {"sections said to lie far beyond its end", farSections},
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.what));
        put(path, c.bytes);
        EXPECT_TRUE(neededLibraries(path).isEmpty()) << c.what;
    }
    EXPECT_TRUE(neededLibraries(folder.filePath("missing")).isEmpty());
}

// The tags of the dynamic section of a program's bytes that name a run path, and where each lies.
QList<qsizetype> runPathTags(const QByteArray& bytes)
{
    Elf64_Ehdr header;
    std::memcpy(&header, bytes.constData(), sizeof header);
    QList<qsizetype> tags;
    for (int i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr section;
        std::memcpy(&section, bytes.constData() + header.e_shoff + i * sizeof section, sizeof section);
        if (section.sh_type != SHT_DYNAMIC)
            continue;
        for (quint64 at = 0; at + sizeof(Elf64_Dyn) <= section.sh_size; at += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry;
            std::memcpy(&entry, bytes.constData() + section.sh_offset + at, sizeof entry);
            if (entry.d_tag == DT_RPATH || entry.d_tag == DT_RUNPATH)
                tags << qsizetype(section.sh_offset + at);
        }
    }
    return tags;
}

// The program's run path is of the old kind, which holds for the libraries it loads too. The same
// made the new kind holds for the program alone, until a carried copy is made the old kind again,
// byte for byte.
TEST(ElfNeeds, ARunPathOfTheNewKindIsMadeTheOldKind)
{
    const QString program = builtProgramFolder() + "/soft3.dat";
    const ElfRunPath own = elfRunPath(program);
    EXPECT_EQ(own.folders, QStringList{builtProgramFolder() + "/lib"});
    EXPECT_FALSE(own.ownRunPath);

    const QByteArray bytes = get(program);
    const QList<qsizetype> tags = runPathTags(bytes);
    ASSERT_EQ(tags.size(), 1);
    QByteArray newKind = bytes;
    const Elf64_Sxword runPath = DT_RUNPATH;
    std::memcpy(newKind.data() + tags.front(), &runPath, sizeof runPath);
    QTemporaryDir folder;
    const QString copy = folder.filePath("player");
    put(copy, newKind);
    const ElfRunPath found = elfRunPath(copy);
    EXPECT_EQ(found.folders, QStringList{folder.path() + "/lib"});
    EXPECT_TRUE(found.ownRunPath);

    const int fd = ::open(QFile::encodeName(copy).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(inheritRunPath(fd));
    ::close(fd);
    EXPECT_TRUE(get(copy) == bytes) << "only the tag changed";
    EXPECT_FALSE(elfRunPath(copy).ownRunPath);

    put(copy, "#!/bin/sh\n");
    EXPECT_TRUE(elfRunPath(copy).folders.isEmpty());
}

// The player carries what it and the toolkit's plugins need, one need after another, with the
// sound server's client library and its private library (found by that library's own run path,
// its copy made to look beside the player), the picture readers' libraries, librsvg and its own;
// never the desktop's.
TEST(ElfNeeds, APlayerCarriesEveryLibraryItNeedsButTheDesktops)
{
    QHash<QString, CarriedFile> carried;
    for (const CarriedFile& file : filesToCarry(builtProgramFolder() + "/soft3.dat"))
        carried.insert(file.relative, file);
    for (const char* library :
         {"lib/libQt6Core.so.6", "lib/libQt6Multimedia.so.6", "lib/libicuuc.so.72", "lib/libturbojpeg.so.0",
          "lib/libpulse.so.0", "lib/libtiff.so.6", "lib/libwebp.so.7", "lib/libwebpdemux.so.2", "lib/libwebpmux.so.3",
          "lib/libmng.so.1", "lib/libxkbcommon.so.0", "lib/librsvg-2.so.2", "lib/libcairo.so.2",
          "lib/plugins/imageformats/libqtiff.so", "lib/plugins/multimedia/libgstreamermediaplugin.so"})
        EXPECT_TRUE(carried.contains(QLatin1String(library))) << library;
    const auto pulse = carried.constFind(QStringLiteral("lib/libpulse.so.0"));
    ASSERT_NE(pulse, carried.constEnd());
    EXPECT_TRUE(pulse->ownRunPath);
    const QStringList privateOnes =
        QStringList(carried.keys()).filter(QRegularExpression("^lib/libpulsecommon-.*\\.so$"));
    EXPECT_EQ(privateOnes.size(), 1);
    for (const char* desktops :
         {"lib/libc.so.6", "lib/libstdc++.so.6", "lib/libX11.so.6", "lib/libxcb.so.1", "lib/libGL.so.1",
          "lib/libfontconfig.so.1", "lib/libfreetype.so.6", "lib/libglib-2.0.so.0", "lib/libdbus-1.so.3",
          "lib/libsystemd.so.0", "lib/libgstreamer-1.0.so.0", "lib/libgstvideo-1.0.so.0", "lib/libz.so.1"})
        EXPECT_FALSE(carried.contains(QLatin1String(desktops))) << desktops;
    for (const CarriedFile& file : std::as_const(carried))
        EXPECT_TRUE(QFileInfo(file.source).isFile()) << file.source.toStdString();
}

}  // namespace
