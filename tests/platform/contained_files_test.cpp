// Files from a stranger's folder: a symbolic link where the program writes is never written
// through, and a pipe, a device or an oversized file where it reads is passed over at once, with
// the message of an unreadable file.
#include "model/text_page.h"
#include "platform/core/bounded_read.h"
#include "platform/core/file_ops.h"
#include "platform/core/ini_file.h"
#include "platform/core/platform_error.h"
#include "platform/core/registry.h"
#include "platform/core/write_refusal.h"

#include "file_helpers.h"
#include "support/hostile_files.h"
#include "support/qt_printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace {

using testfiles::entries;
using testfiles::get;
using testfiles::put;

// The message of a failed write, or empty when it went through.
QString failureOf(const std::function<void()>& write)
{
    try {
        write();
    } catch (const PlatformError& e) {
        return e.message();
    }
    return {};
}

class ContainedFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(outside.isValid());
        savedStore = Registry::storeFile();
    }
    void TearDown() override
    {
        Registry::setStoreFile(savedStore);
        setUnwrittenFolder(QString());
    }
    QString in(const QString& name) const { return folder.filePath(name); }
    QString out(const QString& name) const { return outside.filePath(name); }

    QTemporaryDir folder;
    QTemporaryDir outside;
    QString savedStore;
};

// Every writer of the file layer, its target replaced by a link to a file of the user's outside
// the folder, or to one that is not there yet: the link stays, what it points to is untouched (or
// not made), and the message names the link.
TEST_F(ContainedFilesTest, NoWriterWritesThroughASymbolicLink)
{
    struct Writer {
        const char* name;
        std::function<void(const QString& target)> write;
    };
    const Writer writers[] = {
        {"whole file", [](const QString& t) { writeFileAtomic(t, "new bytes"); }},
        {"copy",
         [this](const QString& t) {
             put(in("source.dat"), "source bytes");
             const CopyOutcome outcome = copyFileAtomic(in("source.dat"), t);
             if (!outcome.ok())
                 throw PlatformError(outcome.error);
         }},
        {"INI key", [](const QString& t) { IniFile(t).writeString("tutorial", "step", "3"); }},
        {"text page", [](const QString& t) { writeTextFile(t, {"第一行"}); }},
        {"registry",
         [](const QString& t) {
             Registry::setStoreFile(t);
             Registry().writeInteger("play", 1);
         }},
    };
    for (const bool dangling : {false, true}) {
        for (const Writer& w : writers) {
            SCOPED_TRACE(std::string(w.name) + (dangling ? ", dangling link" : ", link to a file"));
            const QString target = out(QStringLiteral("%1-%2.txt").arg(QLatin1String(w.name)).arg(dangling));
            if (!dangling)
                put(target, "[notes]\r\na=1\r\n");
            const QString link = in(QStringLiteral("%1-%2.ini").arg(QLatin1String(w.name)).arg(dangling));
            hostile::link(target, link);

            const QString message = failureOf([&] { w.write(link); });
            EXPECT_TRUE(message.contains(link)) << message.toStdString();
            EXPECT_TRUE(message.contains("符号链接")) << message.toStdString();
            EXPECT_EQ(hostile::linkTarget(link), target);
            if (dangling)
                EXPECT_FALSE(QFileInfo::exists(target));
            else
                EXPECT_EQ(get(target), "[notes]\r\na=1\r\n");
        }
    }
    EXPECT_EQ(entries(outside.path()).size(), std::size(writers));
}

TEST_F(ContainedFilesTest, APlayedAlbumsFolderIsNeverWritten)
{
    put(in("sys.dat"), "[sys]\r\nkeep=true\r\n");
    QDir(folder.path()).mkpath("DATA/tutorial");
    setUnwrittenFolder(folder.path());
    // What the album writes into its own settings files it keeps while they are open, and no
    // further.
    const QString writes[] = {in("sys.dat"), in("DATA/tutorial/tutorial.ini"), in("new.ini")};
    for (const QString& path : writes) {
        IniFile open(path);
        EXPECT_TRUE(failureOf([&] { open.writeString("tutorial", "step", "2"); }).isEmpty());
        EXPECT_EQ(IniFile(path).readString("tutorial", "step", ""), "2");
    }
    // Any other write is refused, naming the file.
    EXPECT_TRUE(failureOf([&] { writeFileAtomic(in("page.txt"), "text"); }).contains(in("page.txt")));
    EXPECT_FALSE(copyFileAtomic(in("sys.dat"), in("bak.dat")).ok());
    EXPECT_EQ(get(in("sys.dat")), "[sys]\r\nkeep=true\r\n");
    EXPECT_EQ(entries(folder.path()), (QStringList{"DATA", "sys.dat"}));
    EXPECT_TRUE(entries(in("DATA/tutorial")).isEmpty());

    // Elsewhere the program writes as ever.
    writeFileAtomic(out("notes.ini"), "kept");
    EXPECT_EQ(get(out("notes.ini")), "kept");
}

// Every reader of the file layer, given what no reader may wait on or fill memory from. Each
// read runs under a time limit, so that a reader that waits for ever fails the test.
TEST_F(ContainedFilesTest, ReadersPassOverPipesDevicesAndOversizedFilesAtOnce)
{
    struct Reader {
        const char* name;
        std::function<QString(const QString& path)> read;  // the message it gives, empty for none
        bool bounded;                                      // reads no more than a text page's bound
    };
    const Reader readers[] = {
        {"whole file", [](const QString& p) { return failureOf([&] { readFileBytes(p); }); }, false},
        {"text page", [](const QString& p) { return failureOf([&] { readTextFile(p); }); }, true},
        {"INI file",
         [](const QString& p) {
             IniFile ini(p);
             EXPECT_EQ(ini.readString("sys", "keep", "none"), "none");
             return failureOf([&] { ini.writeString("sys", "keep", "true"); });
         },
         true},
        {"copy source",
         [this](const QString& p) {
             const CopyOutcome outcome = copyFileAtomic(p, in("copy.dat"));
             EXPECT_EQ(outcome.result, CopyOutcome::SourceMissing);
             return outcome.error;
         },
         false},
        {"head", [](const QString& p) { return readFileHead(p, 8).isEmpty() ? QStringLiteral("empty") : QString(); },
         false},
        {"registry",
         [](const QString& p) {
             Registry::setStoreFile(p);
             Registry key;
             EXPECT_FALSE(key.openKey(kSettingsKey, false));
             return failureOf([&] { key.writeInteger("play", 1); });
         },
         true},
    };

    // A text page over its bound: a sparse file, no disk used.
    const QString large = in("large.txt");
    put(large, "");
    ASSERT_EQ(::truncate(QFile::encodeName(large).constData(), kTextFileBound + 1), 0);

    const std::pair<const char*, QString> sources[] = {
        {"pipe", in("pipe.ini")},
        {"link to a pipe", in("to-pipe.ini")},
        {"link to /dev/zero", in("zero.ini")},
        {"link to /dev/urandom", in("random.ini")},
        {"oversized", large},
    };
    hostile::pipe(in("pipe.ini"));
    hostile::link(in("pipe.ini"), in("to-pipe.ini"));
    hostile::link("/dev/zero", in("zero.ini"));
    hostile::link("/dev/urandom", in("random.ini"));

    for (const auto& [kind, path] : sources) {
        for (const Reader& r : readers) {
            if (path == large && !r.bounded)
                continue;
            SCOPED_TRACE(std::string(r.name) + " of a " + kind);
            QString message;
            const bool ended = hostile::finishesWithin(
                5000, [&] { message = r.read(path); }, [&] { hostile::wakeReaders(in("pipe.ini")); });
            ASSERT_TRUE(ended) << "the reader waited";
            EXPECT_FALSE(message.isEmpty());
        }
    }
    const QString message = failureOf([&] { readFileBytes(in("zero.ini")); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("无法读取文件“%1”").arg(in("zero.ini")))) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(in("copy.dat")));
}

TEST_F(ContainedFilesTest, AFileWithinItsBoundIsReadWhole)
{
    put(in("page.txt"), QByteArray(1 << 20, 'a') + "\r\n");
    EXPECT_EQ(readTextFile(in("page.txt")).value(0).size(), 1 << 20);
    put(in("head.jpg"), "\xFF\xD8\xFF\xE0rest");
    EXPECT_EQ(readFileHead(in("head.jpg"), 3), "\xFF\xD8\xFF");
    EXPECT_TRUE(isRegularFile(in("head.jpg")));
    EXPECT_FALSE(isRegularFile(folder.path()));
}

}  // namespace
