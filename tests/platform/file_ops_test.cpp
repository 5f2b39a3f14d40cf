#include "platform/core/file_ops.h"

#include "platform/core/held_folder.h"
#include "platform/core/platform_error.h"

#include "file_helpers.h"
#include "support/disk_fault.h"
#include "support/qt_printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string_view>
#include <thread>

namespace {

using testfiles::entries;
using testfiles::get;
using testfiles::put;

struct stat statOf(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

class FileOpsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString at(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

TEST_F(FileOpsTest, WriteReplacesTheFileAndLeavesNothingBeside)
{
    writeFileAtomic(at("a.ini"), "first");
    EXPECT_EQ(readFileBytes(at("a.ini")), "first");
    ::chmod(QFile::encodeName(at("a.ini")).constData(), 0640);
    writeFileAtomic(at("A.INI"), "second, longer");  // found without regard to case
    EXPECT_EQ(get(at("a.ini")), "second, longer");
    EXPECT_EQ(statOf(at("a.ini")).st_mode & 0777, 0640u) << "permissions are kept";
    EXPECT_EQ(entries(dir.path()), QStringList{"a.ini"});
}

TEST_F(FileOpsTest, AWriteToASymbolicLinkIsRefusedAndLeavesLinkAndFileAlone)
{
    put(at("real.ini"), "old");
    ASSERT_EQ(::symlink("real.ini", QFile::encodeName(at("link.ini")).constData()), 0);
    EXPECT_THROW(writeFileAtomic(at("link.ini"), "new"), PlatformError);
    EXPECT_TRUE(QFileInfo(at("link.ini")).isSymLink());
    EXPECT_EQ(get(at("real.ini")), "old");
    EXPECT_EQ(entries(dir.path()), (QStringList{"link.ini", "real.ini"}));
}

TEST_F(FileOpsTest, WritesThatCannotBeMadeThrowAndChangeNothing)
{
    QDir(dir.path()).mkpath("folder.ini");
    const QString cases[] = {at("no-such-folder/x.ini"), at("folder.ini"), QString()};
    for (const QString& path : cases) {
        try {
            writeFileAtomic(path, "bytes");
            ADD_FAILURE() << "no error for " << path.toStdString();
        } catch (const PlatformError& e) {
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        }
    }
    EXPECT_EQ(entries(dir.path()), QStringList{"folder.ini"});
    EXPECT_TRUE(entries(at("folder.ini")).isEmpty());
}

// The user reads these messages: they are in the system's language and name the file as the
// desktop does, with "/" only, whatever form of the path the caller held.
TEST_F(FileOpsTest, MessagesAreChineseAndNameTheFileWithSlashes)
{
    put(at("src.dat"), "s");
    QDir(dir.path()).mkpath("folder.ini");
    const QString windowsStyle = dir.path() + "\\";
    auto failure = [](auto&& operation) {
        try {
            operation();
        } catch (const PlatformError& e) {
            return e.message();
        }
        return QStringLiteral("no error");
    };
    const std::pair<QString, QString> cases[] = {
        {failure([&] { readFileBytes(windowsStyle + "missing.ini"); }),
         QStringLiteral("无法打开文件“%1”：文件不存在。").arg(at("missing.ini"))},
        {failure([&] { readFileBytes(windowsStyle + "folder.ini"); }),
         QStringLiteral("无法读取文件“%1”：那里是一个文件夹。").arg(at("folder.ini"))},
        {failure([&] { writeFileAtomic(windowsStyle + "no-such-folder\\x.ini", "x"); }),
         QStringLiteral("无法写入文件“%1”：它所在的文件夹不存在。").arg(at("no-such-folder/x.ini"))},
        {failure([&] { writeFileAtomic(windowsStyle + "folder.ini", "x"); }),
         QStringLiteral("无法写入文件“%1”：那里是一个文件夹。").arg(at("folder.ini"))},
        {copyFileAtomic(windowsStyle + "missing.dat", at("x.dat")).error,
         QStringLiteral("无法复制文件“%1”：文件不存在。").arg(at("missing.dat"))},
        {copyFileAtomic(windowsStyle + "src.dat", windowsStyle + "no-folder\\x.dat").error,
         QStringLiteral("无法把文件“%1”复制到“%2”：它所在的文件夹不存在。").arg(at("src.dat"), at("no-folder/x.dat"))},
    };
    for (const auto& [message, expected] : cases)
        EXPECT_EQ(message, expected);
}

TEST_F(FileOpsTest, AWriteInterruptedHalfWayLeavesTheOldFileWhole)
{
    const QByteArray old(100, 'o');
    put(at("a.ini"), old);
    {
        testfiles::FileSizeLimit limit(50);  // the disk fills up after 50 bytes
        EXPECT_THROW(writeFileAtomic(at("a.ini"), QByteArray(200, 'n')), PlatformError);
    }
    EXPECT_EQ(get(at("a.ini")), old);
    EXPECT_EQ(entries(dir.path()), QStringList{"a.ini"});
}

TEST_F(FileOpsTest, CopyReportsSizesAndKeepsPermissionsAndTime)
{
    put(at("src.dat"), "[sys]\r\nkeep=true\r\n");
    ::chmod(QFile::encodeName(at("src.dat")).constData(), 0755);
    const struct timespec times[2] = {{1000000000, 0}, {1000000000, 123456789}};
    ::utimensat(AT_FDCWD, QFile::encodeName(at("src.dat")).constData(), times, 0);
    put(at("dst.dat"), "old contents, longer than the new");

    const CopyOutcome out = copyFileAtomic(at("src.dat"), at("DST.DAT"));
    EXPECT_EQ(out.result, CopyOutcome::Copied) << out.error.toStdString();
    EXPECT_TRUE(out.ok());
    EXPECT_EQ(out.sourceSize, 18);
    EXPECT_EQ(out.copiedSize, 18);
    EXPECT_EQ(get(at("dst.dat")), "[sys]\r\nkeep=true\r\n");
    const struct stat st = statOf(at("dst.dat"));
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);
    EXPECT_EQ(entries(dir.path()), (QStringList{"dst.dat", "src.dat"}));
}

// A copy onto itself must not truncate the file, however the two names are spelled.
TEST_F(FileOpsTest, CopyOntoItselfIsDetected)
{
    put(at("Sys.dat"), "precious");
    ASSERT_EQ(::symlink("Sys.dat", QFile::encodeName(at("alias.dat")).constData()), 0);
    ASSERT_EQ(::link(QFile::encodeName(at("Sys.dat")).constData(), QFile::encodeName(at("hard.dat")).constData()), 0);
    const struct stat before = statOf(at("Sys.dat"));
    QString backslashed = at("SYS.DAT");
    backslashed.replace(u'/', u'\\');

    for (const QString& target : {at("Sys.dat"), at("sys.DAT"), backslashed, at("alias.dat"), at("hard.dat")}) {
        const CopyOutcome out = copyFileAtomic(at("Sys.dat"), target);
        EXPECT_EQ(out.result, CopyOutcome::SameFile) << target.toStdString();
        EXPECT_FALSE(out.ok());
        EXPECT_EQ(out.sourceSize, 8);
    }
    const struct stat after = statOf(at("Sys.dat"));
    EXPECT_EQ(get(at("Sys.dat")), "precious");
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

TEST_F(FileOpsTest, CopyFromAMissingSourceLeavesTheTargetAlone)
{
    put(at("dst.dat"), "old");
    for (const QString& source : {at("missing.dat"), dir.path()}) {
        const CopyOutcome out = copyFileAtomic(source, at("dst.dat"));
        EXPECT_EQ(out.result, CopyOutcome::SourceMissing);
        EXPECT_TRUE(out.error.contains(source)) << out.error.toStdString();
    }
    EXPECT_EQ(get(at("dst.dat")), "old");
    EXPECT_EQ(copyFileAtomic(at("missing.dat"), at("new.dat")).result, CopyOutcome::SourceMissing);
    EXPECT_FALSE(QFile::exists(at("new.dat")));
}

TEST_F(FileOpsTest, ACopyThatCannotBeWrittenFailsAndLeavesTheTargetAsItWas)
{
    put(at("src.dat"), QByteArray(4096, 's'));
    put(at("dst.dat"), "old");
    QDir(dir.path()).mkpath("folder.dat");
    {
        testfiles::FileSizeLimit limit(1000);
        const CopyOutcome out = copyFileAtomic(at("src.dat"), at("dst.dat"));
        EXPECT_EQ(out.result, CopyOutcome::Failed);
        EXPECT_FALSE(out.error.isEmpty());
    }
    EXPECT_EQ(copyFileAtomic(at("src.dat"), at("no-folder/x.dat")).result, CopyOutcome::Failed);
    EXPECT_EQ(copyFileAtomic(at("src.dat"), at("folder.dat")).result, CopyOutcome::Failed);
    EXPECT_EQ(get(at("dst.dat")), "old");
    EXPECT_EQ(entries(dir.path()), (QStringList{"dst.dat", "folder.dat", "src.dat"}));
}

// A reader never sees a half-copied target: at any moment it holds one whole version.
TEST_F(FileOpsTest, ReadersSeeEitherTheOldOrTheNewCopy)
{
    const QByteArray a(3 << 20, 'a');
    const QByteArray b(2 << 20, 'b');
    put(at("a.dat"), a);
    put(at("b.dat"), b);
    put(at("target.dat"), a);

    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::atomic<int> reads{0};
    std::thread reader([&] {
        while (!done) {
            const QByteArray seen = get(at("target.dat"));
            if (seen != a && seen != b)
                ++torn;
            ++reads;
        }
    });
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(copyFileAtomic(at(i % 2 ? "a.dat" : "b.dat"), at("target.dat")).ok());
    done = true;
    reader.join();
    EXPECT_EQ(torn, 0);
    EXPECT_GT(reads, 0);
}

// A source whose length is not what was read (a file written to while it is copied; a file of
// /proc, whose length reads as 0) never replaces the target.
TEST_F(FileOpsTest, ACopyThatIsNotTheWholeSourceLeavesTheTargetAsItWas)
{
    put(at("dst.dat"), "old");
    const CopyOutcome out = copyFileAtomic("/proc/self/status", at("dst.dat"));
    EXPECT_EQ(out.result, CopyOutcome::Failed);
    EXPECT_FALSE(out.error.isEmpty());
    EXPECT_EQ(get(at("dst.dat")), "old");
    EXPECT_EQ(entries(dir.path()), QStringList{"dst.dat"});
}

// Both copies of the file layer, by a path and from an open file into a held folder, copy no
// more than the bound they are given: a source over it, whether its size says so (a sparse file
// of 1.5 GB under the default bound of 1 GB) or only its bytes do (a file of /proc, whose size
// reads 0), is refused as unreadable before a byte past the bound is written, and the target and
// its folder stay as they were.
TEST_F(FileOpsTest, ACopyNeverCopiesMoreThanItsBound)
{
    const struct {
        const char* name;
        QByteArray bytes;
        qint64 sparseSize;  // a sparse source of that size in place of bytes
        qint64 bound;
        bool copied;
    } cases[] = {
        {"at the bound", QByteArray(1000, 'a'), -1, 1000, true},
        {"one byte over", QByteArray(1001, 'b'), -1, 1000, false},
        {"empty", QByteArray(), -1, 0, true},
        {"1.5 GB, default bound", QByteArray(), qint64(3) << 29, kWholeFileBound, false},
        {"a file of /proc", QByteArray(), -1, 10, false},
    };
    QTemporaryDir sources;
    HeldFolder held(dir.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString source = sources.filePath(QLatin1String(c.name));
        if (QLatin1String(c.name) == QLatin1String("a file of /proc")) {
            source = QStringLiteral("/proc/self/status");
        } else {
            put(source, c.bytes);
            if (c.sparseSize >= 0) {
                ASSERT_EQ(::truncate(QFile::encodeName(source).constData(), c.sparseSize), 0);
            }
        }
        put(at("dst.dat"), "old");
        const CopyOutcome byPath = copyFileAtomic(source, at("dst.dat"), Durability::FlushNow, c.bound);
        const int fd = ::open(QFile::encodeName(source).constData(), O_RDONLY);
        ASSERT_GE(fd, 0);
        const HeldPlace place = held.placeFor({"held.dat"}, false);
        const CopyOutcome fromHandle = held.copyInto(fd, source, place, Durability::FlushNow, c.bound);
        ::close(fd);
        for (const CopyOutcome& out : {byPath, fromHandle}) {
            EXPECT_EQ(out.ok(), c.copied) << out.error.toStdString();
            if (!c.copied) {
                EXPECT_EQ(out.result, CopyOutcome::SourceMissing);
                EXPECT_TRUE(out.error.contains("文件太大")) << out.error.toStdString();
            }
        }
        if (c.copied) {
            EXPECT_EQ(get(at("dst.dat")), c.bytes);
            EXPECT_EQ(get(at("held.dat")), c.bytes);
            QFile::remove(at("held.dat"));
        } else {
            EXPECT_EQ(get(at("dst.dat")), "old");
        }
        EXPECT_EQ(entries(dir.path()), QStringList{"dst.dat"});
    }
}

// Each flush as it happens, with what the target holds at that moment.
class FlushLog {
public:
    explicit FlushLog(const QString& target)
    {
        setFlushObserver([this, target](const QString& flushed) { flushes.append({flushed, get(target)}); });
    }
    ~FlushLog() { setFlushObserver({}); }
    FlushLog(const FlushLog&) = delete;
    FlushLog& operator=(const FlushLog&) = delete;

    QList<std::pair<QString, QByteArray>> flushes;
};

// The new file reaches the disk while the target still holds the old one, and the folder after
// the rename: after a power cut the target is one of the two, never an empty file.
TEST_F(FileOpsTest, AWriteFlushesTheNewFileBeforeItsRenameAndTheFolderAfter)
{
    put(at("new.src"), "copied");
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"write", [&] { writeFileAtomic(at("a.ini"), "written"); }},
        {"copy", [&] { ASSERT_TRUE(copyFileAtomic(at("new.src"), at("a.ini")).ok()); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        put(at("a.ini"), "old");
        const QByteArray written = name == std::string_view("write") ? "written" : "copied";
        FlushLog log(at("a.ini"));
        write();
        ASSERT_EQ(log.flushes.size(), 2);
        EXPECT_EQ(QFileInfo(log.flushes[0].first).absolutePath(), dir.path()) << "the new file, beside the target";
        EXPECT_NE(log.flushes[0].first, at("a.ini"));
        EXPECT_EQ(log.flushes[0].second, "old");
        EXPECT_EQ(log.flushes[1].first, dir.path());
        EXPECT_EQ(log.flushes[1].second, written);
    }
}

// Copies made to be flushed later reach the disk only with their batch: one flush of the file
// system that holds them, which a file renamed since takes along too.
TEST_F(FileOpsTest, ABatchFlushesItsFileSystemOnceAtItsEnd)
{
    put(at("src.dat"), "data");
    QDir(dir.path()).mkpath("album/pics");
    FlushLog log(at("album/pics/1.jpg"));
    FlushBatch batch;
    batch.add(at("album"));
    for (const char* name : {"album/pics/1.jpg", "album/pics/2.jpg", "album/soft3.dat"}) {
        ASSERT_TRUE(copyFileAtomic(at("src.dat"), at(name), Durability::FlushLater).ok());
        batch.add(at(name));
    }
    EXPECT_TRUE(log.flushes.isEmpty()) << "nothing waits for the disk during the run";
    ASSERT_EQ(::rename(QFile::encodeName(at("album/soft3.dat")).constData(),
                       QFile::encodeName(at("album/player.exe")).constData()),
              0);

    EXPECT_FALSE(batch.isEmpty());
    EXPECT_TRUE(batch.flush());
    ASSERT_EQ(log.flushes.size(), 1);
    EXPECT_TRUE(log.flushes[0].first.startsWith(dir.path())) << log.flushes[0].first.toStdString();
    EXPECT_TRUE(batch.isEmpty());
    EXPECT_EQ(entries(at("album")), (QStringList{"pics", "player.exe"}));
}

// A crash in the middle of a write leaves its temporary file beside the target: the next write
// of that file removes it, and removeTemporariesLeftBehind removes those of every file of a
// folder. A temporary file whose write is still going on (its writer holds it) stays, and so
// does everything else.
TEST_F(FileOpsTest, TemporaryFilesACrashLeftBehindAreRemoved)
{
    put(at("src.dat"), "copied");
    const QStringList others = {".a.ini.tmp", "a.ini.0123abcd.tmp", ".a.ini.0123abcd.tmp.old", "notes.txt"};
    for (const QString& name :
         others + QStringList{".a.ini.0123abcd.tmp", ".b.ini.89abcdef.tmp", ".a.ini.feedbeef.tmp"})
        put(at(name), "left");
    const int held = ::open(QFile::encodeName(at(".a.ini.feedbeef.tmp")).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    writeFileAtomic(at("a.ini"), "written");
    QStringList expected = others + QStringList{"a.ini", "src.dat", ".b.ini.89abcdef.tmp", ".a.ini.feedbeef.tmp"};
    expected.sort();
    EXPECT_EQ(entries(dir.path()), expected);

    put(at(".a.ini.0123abcd.tmp"), "left again");
    ASSERT_TRUE(copyFileAtomic(at("src.dat"), at("a.ini")).ok());
    EXPECT_EQ(entries(dir.path()), expected);

    removeTemporariesLeftBehind(dir.path());
    expected.removeOne(".b.ini.89abcdef.tmp");
    EXPECT_EQ(entries(dir.path()), expected);

    ::close(held);
    removeTemporariesLeftBehind(dir.path());
    expected.removeOne(".a.ini.feedbeef.tmp");
    EXPECT_EQ(entries(dir.path()), expected);
}

// After the rename the folder is flushed, so that the new name outlasts a power cut; when that
// flush fails the write fails too, as when the file's own flush fails.
TEST_F(FileOpsTest, AFailedFlushOfTheFolderIsTheWritesFailure)
{
    put(at("src.dat"), "copied");
    // The file is flushed by its temporary name, the folder by its own.
    const std::pair<const char*, std::function<bool(const QString&)>> flushes[] = {
        {"file", [](const QString& native) { return native.contains("/.a.ini."); }},
        {"folder", [&](const QString& native) { return native == dir.path(); }},
    };
    for (const auto& [name, flushed] : flushes) {
        SCOPED_TRACE(name);
        const DiskFault disk(EIO, flushed);
        try {
            writeFileAtomic(at("a.ini"), "written");
            ADD_FAILURE() << "the write did not fail";
        } catch (const PlatformError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("无法写入文件“%1”：读写磁盘时出错。").arg(at("a.ini")));
        }
        const CopyOutcome copy = copyFileAtomic(at("src.dat"), at("a.ini"));
        EXPECT_EQ(copy.result, CopyOutcome::Failed);
        EXPECT_EQ(copy.errorNumber, EIO);
    }
}

TEST_F(FileOpsTest, RemoveAndSize)
{
    put(at("Pic.jpg"), "12345");
    EXPECT_EQ(fileSize(at("PIC.JPG")), 5);
    EXPECT_EQ(fileSize(at("none.jpg")), -1);
    EXPECT_EQ(fileSize(dir.path()), -1);
    EXPECT_TRUE(removeFile(at("pic.jpg")));
    EXPECT_FALSE(QFile::exists(at("Pic.jpg")));
    EXPECT_TRUE(removeFile(at("pic.jpg"))) << "a missing file is gone";
    EXPECT_FALSE(removeFile(dir.path())) << "a folder is not a file";
}

TEST(PrivateTempDir, IsOneFolderPrivateToTheProcess)
{
    const QString temp = privateTempDir();
    EXPECT_EQ(privateTempDir(), temp);
    EXPECT_TRUE(QFileInfo(temp).isDir());
    EXPECT_EQ(QFileInfo(temp).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther), 0);
}

}  // namespace
