// The libraries a program file names as needed, read from the file: the program's own, and
// nothing (without a crash) from files that are no whole ELF file.
#include "platform/core/elf_needs.h"

#include "file_helpers.h"
#include "support/test_paths.h"

#include <QTemporaryDir>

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

}  // namespace
