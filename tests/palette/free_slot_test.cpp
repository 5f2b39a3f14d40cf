/*
 * Tests findFreeSlot, which reads the "visible" key of an ordered list of sections and picks the
 * slot just above the unbroken run of "true" values at the front. The table test covers missing
 * sections, sections without the key, full families and the states that block an add. A blocked
 * result gives the 1-based blocking section and its value as written. The second test shows the
 * scan reading the file as it stands at the call, including writes made through another IniFile
 * object.
 */
#include "designer/palette_slots.h"

#include "platform/core/ini_file.h"
#include "support/qt_printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// "-" stands for a section that is not in the file, "*" for a section without "visible".
struct SlotCase {
    const char* name;
    QStringList visible;
    // The expected 1-based slot, or 0 when the family is full or blocked.
    int slot;
    bool full;
    // The expected 1-based index of the blocking section, or 0 when nothing blocks.
    int blocking;
};

TEST(FreeSlot, TakesTheSlotRightAboveAnUnbrokenRunOfElementsInUse)
{
    // {"true", "*", "false", "-", "false"} gives slot 2, because a section without the key counts
    // as free. {"true", "false", "false", "False", "false"} is blocked at 4: a value that is not
    // exactly "true" or "false" stops the add even above the free slot.
    const QList<SlotCase> cases = {
        {"all free", {"false", "false", "false", "false", "false"}, 1, false, 0},
        {"two in use", {"true", "true", "false", "false", "false"}, 3, false, 0},
        {"only the last free", {"true", "true", "true", "true", "false"}, 5, false, 0},
        {"all in use", {"true", "true", "true", "true", "true"}, 0, true, 0},
        {"no section at all", {"-", "-", "-", "-", "-"}, 1, false, 0},
        {"sections without the key", {"*", "*", "*", "*", "*"}, 1, false, 0},
        {"in use, then no sections", {"true", "true", "-", "-", "-"}, 3, false, 0},
        {"a section without the key above the run", {"true", "*", "false", "-", "false"}, 2, false, 0},
        {"a free slot below one in use", {"true", "false", "true", "false", "false"}, 0, false, 3},
        {"a missing section below one in use", {"true", "-", "-", "true", "-"}, 0, false, 4},
        {"another capitalisation above the run", {"true", "false", "false", "False", "false"}, 0, false, 4},
        {"another capitalisation inside the run", {"true", "True", "false", "false", "false"}, 0, false, 2},
        {"an empty value", {"true", "true", "", "false", "false"}, 0, false, 3},
    };
    QTemporaryDir dir;
    for (int i = 0; i < cases.size(); ++i) {
        const SlotCase& c = cases[i];
        // Each case gets its own file, so no case sees the sections of another.
        const QString path = dir.filePath(QStringLiteral("case%1.dat").arg(i));
        IniFile ini(path);
        QStringList sections;
        for (int n = 1; n <= c.visible.size(); ++n) {
            sections.append(QStringLiteral("shape%1").arg(n));
            const QString state = c.visible[n - 1];
            // "*" writes only a height key, so the section exists but has no "visible". "-" writes
            // nothing at all.
            if (state == QLatin1String("*"))
                ini.writeInteger(sections.last(), QStringLiteral("height"), 65);
            else if (state != QLatin1String("-"))
                ini.writeString(sections.last(), QStringLiteral("visible"), state);
        }
        // The sections are shape1 to shapeN in slot order, so slot n means sections[n - 1].
        const FreeSlot free = findFreeSlot(ini, sections);
        EXPECT_EQ(free.slot, c.slot) << c.name;
        EXPECT_EQ(free.full, c.full) << c.name;
        EXPECT_EQ(free.blocking, c.blocking) << c.name;
        if (c.blocking > 0) {
            // blockingValue must be the raw value the case wrote, capitalisation kept.
            EXPECT_EQ(free.blockingValue, c.visible[c.blocking - 1]) << c.name;
        }
    }
}

// The file is read anew at every test: a change made through another INI object counts at once.
TEST(FreeSlot, SeesWhatAnotherWriterChangedInTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sys.dat"));
    // Two objects on one path: palette only reads and canvas only writes. The second result moves
    // from slot 1 to 2 with no reload step on palette.
    IniFile palette(path);
    IniFile canvas(path);
    const QStringList sections = {QStringLiteral("pic1"), QStringLiteral("pic2")};
    for (const QString& section : sections)
        canvas.writeString(section, QStringLiteral("visible"), QStringLiteral("false"));
    EXPECT_EQ(findFreeSlot(palette, sections).slot, 1);
    canvas.writeString(QStringLiteral("pic1"), QStringLiteral("visible"), QStringLiteral("true"));
    EXPECT_EQ(findFreeSlot(palette, sections).slot, 2);
}

}  // namespace
