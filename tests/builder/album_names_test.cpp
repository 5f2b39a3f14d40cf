#include "builder_fixture.h"

#include "platform/core/text_codec.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

using AlbumNames = BuilderTest;

// A file whose name is given as bytes.
void putNamed(const QString& folder, const QByteArray& name, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    const int fd = ::open((QFile::encodeName(folder) + '/' + name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
    ::close(fd);
}

QByteArray bytesNamed(const QString& folder, const QByteArray& name)
{
    QByteArray bytes(256, '\0');
    const int fd = ::open((QFile::encodeName(folder) + '/' + name).constData(), O_RDONLY);
    if (fd < 0)
        return "<missing>";
    const ssize_t n = ::read(fd, bytes.data(), size_t(bytes.size()));
    ::close(fd);
    return bytes.left(n);
}

// File names are the bytes the disk holds: a picture unpacked from a Chinese archive (GBK), named
// by the design as the system names it, is found and copied under the name the design gives it,
// where the album's player looks for it; data files, which the run lists from the disk, whose
// names are GBK, Latin-1 or hold a "\" are copied under the very same bytes, and the "\" makes
// no folder.
TEST_F(AlbumNames, CopiesFilesUnderTheBytesOfTheirNames)
{
    const QByteArray gbkPicture = encodeLocalText(QStringLiteral("照片")) + ".jpg";
    startWith(QStringLiteral("[sys]\r\nkeep=false\r\n[sbutton1]\r\nvisible=true\r\npicture=\\pics\\照片.jpg\r\n"));
    putNamed(folder.filePath("pics"), gbkPicture, "gbk picture");
    const QList<QByteArray> dataNames = {encodeLocalText(QStringLiteral("说明")) + ".txt", "caf\xe9.txt", "a\\b.txt"};
    for (const QByteArray& name : dataNames)
        putNamed(folder.filePath("data"), name, name);
    const QString album = newAlbumFolder();

    services->queueMessageBoxAnswer(mb::IdNo);
    save(album);
    EXPECT_EQ(Form33->DataList.size(), dataNames.size());
    const QStringList copied = runToEnd();

    EXPECT_EQ(copied.size(), 1 + 4 + dataNames.size()) << copied.join(' ').toStdString();
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
    EXPECT_EQ(services->messages().value(0), doneMessage(album));
    EXPECT_EQ(bytesNamed(album + "/pics", QStringLiteral("照片.jpg").toUtf8()), "gbk picture");
    for (const QByteArray& name : dataNames)
        EXPECT_EQ(bytesNamed(album + "/data", name), name) << name.toHex().constData();
    EXPECT_FALSE(QFileInfo::exists(album + "/data/a"));
}

// A file of the design whose path is longer than the desktop's paths may be is not passed over in
// silence: it is named with why at the end.
TEST_F(AlbumNames, NamesAFileWhosePathIsTooLong)
{
    QString relative;
    for (int level = 0; level < 22; ++level)
        relative += '\\' + QString(200, u'd');
    relative += "\\x.jpg";
    startWith(QStringLiteral("[sys]\r\nkeep=false\r\n[sbutton1]\r\nvisible=true\r\npicture=%1\r\n").arg(relative));
    int fd = ::open(QFile::encodeName(folder.path()).constData(), O_RDONLY | O_DIRECTORY);
    for (int level = 0; level < 22; ++level) {
        ::mkdirat(fd, QByteArray(200, 'd').constData(), 0755);
        const int next = ::openat(fd, QByteArray(200, 'd').constData(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = next;
    }
    ::close(::openat(fd, "x.jpg", O_WRONLY | O_CREAT, 0644));
    ::close(fd);
    const QString album = newAlbumFolder();

    build(album);

    const QList<ScriptedServices::Call> lists = services->callsOf("showList");
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists.first().args.value(1), relative + "（路径超过4096字节）");
    EXPECT_FALSE(services->messages().contains(doneMessage(album)));
}

// Counts from a stranger's files are bounded by what the files hold: a page file or a list that
// claims 2147483647 pages or entries neither fills the gauge at once nor keeps the run going for
// ever; the files it does name are copied.
TEST_F(AlbumNames, CountsBeyondWhatTheFileHoldsAreBounded)
{
    startWith(
        "[sys]\r\nkeep=false\r\n"
        "[song]\r\nhow=2147483647\r\nsong0=\\songs\\a.mp3\r\n"
        "[rimform]\r\nvisible=true\r\n[move]\r\nmove=2147483647\r\npic1=\\move\\1.bmp\r\n");
    folder.writeText("\\DATA\\sbutton1.ini",
                     "[button]\r\nfontpic=2147483647\r\nline=2147483647\r\n"
                     "[button1]\r\npic1=\\pics\\p1.jpg\r\nline1=\\links\\l1.pdf\r\n");
    writeDesignFiles({"\\songs\\a.mp3", "\\move\\1.bmp", "\\pics\\p1.jpg", "\\links\\l1.pdf"});
    const QString album = newAlbumFolder();

    services->queueMessageBoxAnswer(mb::IdNo);
    save(album);
    EXPECT_GT(Form33->ProgressBar2->max(), 2780);
    EXPECT_LE(Form33->ProgressBar2->max(), 2780 + 2 * 20 * 1000);
    const QStringList copied = runToEnd();

    for (const char* file : {"\\songs\\a.mp3", "\\move\\1.bmp", "\\pics\\p1.jpg", "\\links\\l1.pdf"})
        EXPECT_TRUE(copied.contains(QLatin1String(file))) << file;
    EXPECT_EQ(services->messages().value(0), doneMessage(album));
}

}  // namespace
