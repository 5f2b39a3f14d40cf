#include "designer_fixture.h"

#include "designer/tform36.h"
#include "support/disk_fault.h"

#include <cerrno>
#include <functional>

namespace {

using DesignOnAFullDisk = DesignerTest;

const QString kDesign = QStringLiteral("[sys]\r\nkeep=false\r\n[form3]\r\ncolor=255\r\n");

// Saving the design, and New, on a full disk say so and name the file, as a design command
// does. A save keeps the design as it was and restarts nothing; New, which writes an empty
// interface first, finds the disk full at the key it writes next.
TEST_F(DesignOnAFullDisk, SaveAndNewSayTheDiskIsFullNamingTheFile)
{
    startDesigner(kDesign);
    struct Case {
        const char* name;
        QString full;  // the file the disk has no room for
        std::function<void()> command;
        QString error;
        bool keepsDesign;
    };
    const QString album = native("\\album.dat");
    const QString albumFull = QStringLiteral("无法把文件“%1”复制到“%2”：磁盘已满。").arg(native("\\sys.dat"), album);
    auto newAnswered = [&](int answer) {
        Form6->N23->click();
        services->queueMessageBoxAnswer(answer);
        if (answer == mb::IdYes)
            services->queueSaveFile(album);
        Form36->BitBtn1->click();
    };
    const QList<Case> cases = {
        {"save", album,
         [&] {
             services->queueSaveFile(album);
             Form6->N6->click();
         },
         albumFull, true},
        {"New saving first", album, [&] { newAnswered(mb::IdYes); }, albumFull, true},
        {"New", native("\\sys.dat"), [&] { newAnswered(mb::IdNo); },
         QStringLiteral("无法写入文件“%1”：磁盘已满。").arg(native("\\sys.dat")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->clear();
        {
            const DiskFault disk(ENOSPC, [&](const QString& path) { return path == c.full; });
            c.command();
        }
        EXPECT_EQ(services->errors(), QStringList{c.error});
        EXPECT_FALSE(folder.exists("\\album.dat"));
        if (c.keepsDesign) {
            EXPECT_EQ(working(), kDesign);
            EXPECT_EQ(startsOfProgram(), 0);
            EXPECT_EQ(startupWindowCloses, 0);
        }
        Form36->closeForm();
    }
}

}  // namespace
