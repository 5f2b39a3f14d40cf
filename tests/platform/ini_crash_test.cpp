#include "platform/core/ini_file.h"

#include "platform/core/text_codec.h"
#include "support/test_paths.h"
#include "support/tools/ini_write_slots.h"

#include "file_helpers.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

namespace {

// The interface file the writes start from, with keys that the writes never touch.
const QString kInitial = QStringLiteral(
    "[sys]\r\nkeep=false\r\n"
    "[form3]\r\ncolor=255\r\n标题=我的相册\r\n"
    "[sbutton1]\r\nvisible=true\r\npicture=\\DATA\\pic\\s1.jpg\r\n");

// Checks that the file holds the state after some number of writes, all of them whole, and
// nothing else; that number, or -1 after a failure.
qint64 writtenState(const QString& path)
{
    IniFile ini(path);
    const qint64 n = lastSlotWrite(ini);
    EXPECT_EQ(ini.readSections(), (QStringList{"sys", "form3", "sbutton1"}));
    const QList<std::pair<QString, QStringList>> untouched = {
        {"sys", {"keep"}}, {"form3", {"color", "标题"}}, {"sbutton1", {"visible", "picture"}}};
    for (const auto& [section, keys] : untouched) {
        QStringList expected = keys;
        for (int slot = 0; slot < kWriteSlots; ++slot) {
            const SlotWrite first = slotWrite(slot + 1);
            if (first.section != section)
                continue;
            if (slot + 1 <= n) {
                expected.append(first.key);
                // The last write to this slot.
                const SlotWrite last = slotWrite(slot + 1 + (n - slot - 1) / kWriteSlots * kWriteSlots);
                EXPECT_EQ(ini.readString(section, first.key, QString()), last.value) << "after write " << n;
            }
        }
        EXPECT_EQ(ini.readSection(section), expected) << "after write " << n;
    }
    EXPECT_EQ(ini.readString("sys", "keep", ""), "false");
    EXPECT_EQ(ini.readInteger("form3", "color", 0), 255);
    EXPECT_EQ(ini.readString("form3", "标题", ""), "我的相册");
    EXPECT_EQ(ini.readString("sbutton1", "picture", ""), "\\DATA\\pic\\s1.jpg");
    return ::testing::Test::HasFailure() ? -1 : n;
}

// A process writing keys into an interface file is killed at random moments, 200 times; each
// time the file reads as the state after one of its writes, whole. The writer runs in memory
// where the machine has it, so that its writes follow each other fast and the kills land at any
// point of a write rather than mostly in the wait for the disk.
TEST(IniFileCrash, AWriterKilledAtAnyMomentLeavesTheStateOfAWholeWrite)
{
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    QTemporaryDir dir(base + QStringLiteral("/morphalux-crash-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("sys.dat");
    testfiles::put(file, encodeLocalText(kInitial));

    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> pause(0, 3000);
    qint64 last = 0;
    for (int kill = 0; kill < 200; ++kill) {
        SCOPED_TRACE(kill);
        QProcess writer;
        writer.start(builtTestTool("ini_write_loop"), {file});
        ASSERT_TRUE(writer.waitForReadyRead(10000)) << writer.readAllStandardError().toStdString();
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        ::kill(pid_t(writer.processId()), SIGKILL);
        ASSERT_TRUE(writer.waitForFinished(10000));
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit);

        const qint64 n = writtenState(file);
        ASSERT_GT(n, last) << "the run's first write, reported before the kill, is in the file";
        last = n;
    }
    // A kill in the middle of a write may leave its temporary file; nothing else is there.
    for (const QString& entry : testfiles::entries(dir.path())) {
        if (entry != "sys.dat") {
            EXPECT_TRUE(entry.startsWith(".sys.dat.") && entry.endsWith(".tmp")) << entry.toStdString();
        }
    }
}

}  // namespace
