#include "platform/core/held_folder.h"
#include "platform/core/file_name_bytes.h"
#include "platform/core/folder_names.h"
#include "platform/core/platform_error.h"
#include "platform/core/text_codec.h"
#include "platform/list_box.h"

#include "file_helpers.h"
#include "support/qt_printers.h"
#include "support/screenshot.h"

#include <QDialog>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// A file whose name is given as bytes, in a folder given as a path.
void putNamed(const QString& folder, const QByteArray& name, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    const QByteArray path = QFile::encodeName(folder) + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path.constData();
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(fd);
}

QByteArray readAll(const FileHandle& file)
{
    QByteArray bytes(4096, '\0');
    const ssize_t n = ::pread(file.get(), bytes.data(), size_t(bytes.size()), 0);
    return n < 0 ? QByteArray() : bytes.left(n);
}

// Names as the disk holds them come back as the very same bytes, whatever their encoding, and a
// "\" in a name is no separator of the text.
TEST(FileNameBytes, NamesFromTheDiskRoundTripAndReadAsAPersonWouldReadThem)
{
    const QByteArray gbk = encodeLocalText(QStringLiteral("照片")) + ".jpg";
    const struct {
        const char* what;
        QByteArray bytes;
        QString shown;
    } cases[] = {
        {"UTF-8", QStringLiteral("照片.jpg").toUtf8(), QStringLiteral("照片.jpg")},
        {"GBK", gbk, QStringLiteral("照片.jpg")},
        {"Latin-1", QByteArray("caf\xe9.txt"), QString()},
        {"backslash", QByteArray("a\\b.txt"), QStringLiteral("a\\b.txt")},
        {"cut UTF-8 at the end", QByteArray("x\xe7\x85"), QString()},
        {"overlong slash", QByteArray("\xc0\xaf"), QString()},
        {"encoded surrogate", QByteArray("\xed\xb2\x80"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = fileNameText(c.bytes);
        EXPECT_EQ(fileNameBytes(text), c.bytes);
        EXPECT_FALSE(text.contains(u'\\')) << "a backslash of a name splits a stored path";
        EXPECT_FALSE(text.contains(u'/'));
        if (!c.shown.isEmpty())
            EXPECT_EQ(fileNameShown(c.bytes), c.shown);
    }
    // Text a person wrote is UTF-8 on the disk.
    EXPECT_EQ(fileNameBytes(u"照片.jpg"), QStringLiteral("照片.jpg").toUtf8());
}

class HeldFolderTest : public ::testing::Test {
protected:
    void SetUp() override { root = dir.path(); }

    QTemporaryDir dir;
    QTemporaryDir outside;
    QString root;
};

// A file is found below a held folder as the system names it, without regard to case and in the
// GBK a design written on the system gives its names; what stands behind a link, and what is no
// regular file, is never opened (a pipe without waiting for a writer).
TEST_F(HeldFolderTest, OpensOnlyRegularFilesReachedThroughNoLink)
{
    testfiles::put(root + "/Data/Pic/A.jpg", "inside");
    putNamed(root + "/pics", encodeLocalText(QStringLiteral("照片")) + ".jpg", "gbk");
    testfiles::put(outside.filePath("A.jpg"), "outside");
    ASSERT_TRUE(QFile::link(outside.path(), root + "/linked"));
    ASSERT_TRUE(QFile::link(outside.filePath("A.jpg"), root + "/Data/Pic/b.jpg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(root + "/Data/pipe").constData(), 0644), 0);
    QDir(root).mkpath("Data/folder");

    const struct {
        QString relative;
        HeldPlace::State state;
        QByteArray content;
        QString link;
    } cases[] = {
        {"\\data\\pic\\a.JPG", HeldPlace::Found, "inside", {}},
        {"\\pics\\照片.jpg", HeldPlace::Found, "gbk", {}},
        {"\\linked\\A.jpg", HeldPlace::ThroughLink, {}, "linked"},
        {"\\LINKED\\A.jpg", HeldPlace::ThroughLink, {}, "linked"},
        {"\\Data\\Pic\\b.jpg", HeldPlace::ThroughLink, {}, "Data/Pic/b.jpg"},
        {"\\Data\\pipe", HeldPlace::NotAFile, {}, {}},
        {"\\Data\\folder", HeldPlace::Missing, {}, {}},
        {"\\Data\\none.jpg", HeldPlace::Missing, {}, {}},
        {"\\none\\a.jpg", HeldPlace::Missing, {}, {}},
        {"\\Data\\" + QString(300, u'x'), HeldPlace::Missing, {}, {}},
    };
    HeldFolder held(root);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative.toStdString());
        FileHandle file;
        const HeldPlace place = held.openFile(*HeldFolder::namesOf(c.relative), file);
        EXPECT_EQ(place.state, c.state);
        EXPECT_EQ(place.link, c.link);
        EXPECT_EQ(file.isOpen(), c.state == HeldPlace::Found);
        if (file.isOpen())
            EXPECT_EQ(readAll(file), c.content);
    }
    EXPECT_FALSE(HeldFolder::namesOf("\\a\\..\\..\\etc\\passwd").has_value());
}

// A file that only a handle can reach, whose path is longer than the desktop's paths may be, is
// refused as too long rather than passed over in silence.
TEST_F(HeldFolderTest, APathOverTheDesktopsLimitIsTooLong)
{
    int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY);
    QString relative;
    const QByteArray name(200, 'd');
    for (int level = 0; level < 22; ++level) {
        ASSERT_EQ(::mkdirat(fd, name.constData(), 0755), 0);
        const int next = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = next;
        relative += '\\' + QString::fromLatin1(name);
    }
    const int file = ::openat(fd, "x.jpg", O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(file, 0);
    ::close(file);
    ::close(fd);

    HeldFolder held(root);
    FileHandle opened;
    EXPECT_EQ(held.openFile(*HeldFolder::namesOf(relative + "\\x.jpg"), opened).state, HeldPlace::TooLong);
    EXPECT_FALSE(opened.isOpen());
    EXPECT_EQ(held.openFile(*HeldFolder::namesOf(relative + "\\y.jpg"), opened).state, HeldPlace::Missing);
}

// Writing below a held folder makes the folders on the way, finds those of another case, and
// never writes through a link: a link on the way or at the file is named and its target stays.
TEST_F(HeldFolderTest, CopiesIntoTheFolderThroughNoLink)
{
    testfiles::put(outside.filePath("source.so"), "library");
    testfiles::put(outside.filePath("victim"), "the user's own");
    QDir(root).mkpath("LIB");
    ASSERT_TRUE(QFile::link(outside.path(), root + "/out"));
    ASSERT_TRUE(QFile::link(outside.filePath("victim"), root + "/victim.so"));
    HeldFolder held(root);

    copyFileInto(outside.filePath("source.so"), held, "\\lib\\qt\\libQt6Core.so.6");
    EXPECT_EQ(testfiles::get(root + "/LIB/qt/libQt6Core.so.6"), "library");
    EXPECT_EQ(testfiles::entries(root + "/LIB/qt"), QStringList{"libQt6Core.so.6"});

    for (const char* relative : {"\\out\\victim", "\\victim.so"}) {
        SCOPED_TRACE(relative);
        try {
            copyFileInto(outside.filePath("source.so"), held, QLatin1String(relative));
            ADD_FAILURE() << "wrote through a link";
        } catch (const PlatformError& e) {
            EXPECT_TRUE(e.message().contains("是一个链接")) << e.message().toStdString();
        }
        EXPECT_EQ(testfiles::get(outside.filePath("victim")), "the user's own");
    }
    EXPECT_EQ(testfiles::entries(outside.path()), (QStringList{"source.so", "victim"}));
}

// Looking up thousands of names of one folder without regard to case reads the folder once; a
// name the look-ups' owner made keeps the names read, a change from elsewhere reads them again.
TEST_F(HeldFolderTest, AFoldersNamesAreReadOncePerChangeFromElsewhere)
{
    for (int i = 0; i < 500; ++i)
        testfiles::put(root + QStringLiteral("/P%1.JPG").arg(i), "x");
    const int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY);
    FolderNames names;
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(names.find(fd, QStringLiteral("p%1.jpg").arg(i)), QStringLiteral("P%1.JPG").arg(i).toUtf8());
    EXPECT_EQ(names.reads(), 1);

    const int made = ::openat(fd, "Own.jpg", O_WRONLY | O_CREAT, 0644);
    ::close(made);
    names.added(fd, "Own.jpg");
    EXPECT_EQ(names.find(fd, u"own.JPG"), "Own.jpg");
    EXPECT_EQ(names.reads(), 1);

    struct timespec later[2] = {{0, UTIME_OMIT}, {0, 0}};
    ::clock_gettime(CLOCK_REALTIME, &later[1]);
    later[1].tv_sec += 10;  // a change the clock's grain cannot hide
    testfiles::put(root + "/Theirs.jpg", "x");
    ::utimensat(AT_FDCWD, QFile::encodeName(root).constData(), later, 0);
    EXPECT_EQ(names.find(fd, u"theirs.jpg"), "Theirs.jpg");
    EXPECT_EQ(names.reads(), 2);
    ::close(fd);
}

// The list of a box that names a thousand files scrolls; the box stays the size of a box.
TEST(ListBox, AThousandItemsScrollInABoxThatFitsTheScreen)
{
    QStringList items;
    for (int i = 1; i <= 1000; ++i)
        items.append(QStringLiteral("\\DATA\\pic\\%1.jpg（要经过链接“DATA”才能读到）").arg(i));
    const std::unique_ptr<QDialog> box = makeListBox(nullptr, QStringLiteral("Morphalux"),
                                                     QStringLiteral("文件处理完毕，但下列1000个文件没有复制到相册中："),
                                                     items);
    box->show();
    EXPECT_LT(box->height(), 480);
    EXPECT_LT(box->width(), 800);
    auto* list = box->findChild<QListWidget*>(QStringLiteral("items"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 1000);
    EXPECT_GT(list->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(captionsNotShown(takeScreenshot(box.get(), "list_box_thousand_items"), box.get()).isEmpty());
}

}  // namespace
