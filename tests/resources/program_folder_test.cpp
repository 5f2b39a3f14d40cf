// The files the build lays out in the program folder: every default picture, file-type icon and
// hand cursor the system names is there, decodes, has the size the elements are placed at, and
// is made the same way on every run.

#include "platform/core/stored_path.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

const QString programDir = QStringLiteral(MORPHALUX_PROGRAM_DIR);

// A name as the system writes it, resolved in the program folder the way the system resolves it.
QString inProgramFolder(const QString& stored)
{
    return nativePath(programDir + stored);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint16 le16(const QByteArray& data, int offset)
{
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

quint32 le32(const QByteArray& data, int offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

struct Picture {
    QString stored;
    QSize size;  // invalid when any size will do
};

std::vector<Picture> pictures()
{
    const QSize button(84, 41);
    std::vector<Picture> all = {
        {"\\DATA\\pic\\CAPTION.bmp", {573, 30}},
        {"\\DATA\\pic\\close1.bmp", {23, 23}},
        {"\\DATA\\pic\\close2.bmp", {23, 23}},
        {"\\DATA\\pic\\minimize1.bmp", {23, 23}},
        {"\\DATA\\pic\\minimize2.bmp", {23, 23}},
        {"\\DATA\\pic\\n1.bmp", {65, 26}},
        {"\\DATA\\pic\\n2.bmp", {65, 26}},
        {"\\DATA\\pic\\n3.bmp", {65, 26}},
        {"\\DATA\\pic\\n4.bmp", {65, 26}},
        {"\\DATA\\pic\\nn1.bmp", button},
        {"\\DATA\\pic\\nn2.bmp", button},
        {"\\DATA\\pic\\pic.bmp", {48, 48}},
        {"\\DATA\\pic\\picshell.jpg", {280, 280}},
        {"\\DATA\\pic\\rimform.bmp", {}},
        {"\\DATA\\pic\\about.jpg", button},
        {"\\DATA\\pic\\allpic.jpg", button},
        {"\\DATA\\pic\\captionpic.jpg", button},
        {"\\DATA\\pic\\change.jpg", button},
        {"\\DATA\\pic\\egis.jpg", button},
        {"\\DATA\\pic\\formpic.jpg", button},
        {"\\DATA\\pic\\htm.jpg", button},
        {"\\DATA\\pic\\mail.jpg", button},
        {"\\DATA\\pic\\pageforpic.jpg", button},
        {"\\DATA\\pic\\rim.jpg", button},
        {"\\DATA\\pic\\seepic.jpg", button},
        {"\\DATA\\pic\\shell.jpg", button},
        {"\\DATA\\pic\\soft.jpg", button},
        {"\\DATA\\pic\\sys.jpg", button},
        {"\\DATA\\pic\\wall.jpg", button},
        {"\\data\\pic\\ptt.bmp", {}},
        {"\\data\\pic\\pst.bmp", {}},
        {"\\DATA\\pic\\mainicon.png", {64, 64}},
    };
    for (int n = 1; n <= 20; ++n)
        all.push_back({QStringLiteral("\\DATA\\pic\\%1.jpg").arg(n), {58, 58}});
    for (int n = 1; n <= 10; ++n)
        all.push_back({QStringLiteral("\\DATA\\pic\\s%1.jpg").arg(n), {58, 58}});
    return all;
}

QByteArray formatOf(const QString& stored)
{
    const QString suffix = stored.section(u'.', -1).toLower();
    return suffix == u"jpg" ? QByteArray("jpeg") : suffix.toLatin1();
}

TEST(ProgramFolder, EveryPictureDecodesInItsFormatAtItsSize)
{
    for (const Picture& picture : pictures()) {
        SCOPED_TRACE(picture.stored.toStdString());
        const QString path = inProgramFolder(picture.stored);
        ASSERT_TRUE(QFile::exists(path));
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), formatOf(picture.stored));  // the content, not only the name
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        if (picture.size.isValid()) {
            EXPECT_EQ(image.size(), picture.size);
        }
    }
}

// The system's Windows heritage expects plain 24-bit bitmaps, without compression or alpha.
TEST(ProgramFolder, BitmapsAre24BitUncompressed)
{
    for (const Picture& picture : pictures()) {
        if (formatOf(picture.stored) != "bmp")
            continue;
        SCOPED_TRACE(picture.stored.toStdString());
        const QByteArray data = readAll(inProgramFolder(picture.stored));
        ASSERT_GE(data.size(), 54);
        EXPECT_TRUE(data.startsWith("BM"));
        EXPECT_EQ(le32(data, 14), 40u);  // BITMAPINFOHEADER
        EXPECT_EQ(le16(data, 28), 24);
        EXPECT_EQ(le32(data, 30), 0u);  // BI_RGB
    }
}

// Each numbered default picture must be told apart from the others of its kind.
TEST(ProgramFolder, NumberedPicturesDifferFromEachOther)
{
    for (const auto& [pattern, count] : {std::pair{"\\DATA\\pic\\%1.jpg", 20}, std::pair{"\\DATA\\pic\\s%1.jpg", 10}}) {
        std::vector<QImage> images;
        for (int n = 1; n <= count; ++n)
            images.push_back(QImage(inProgramFolder(QString::fromLatin1(pattern).arg(n))));
        for (int a = 0; a < count; ++a) {
            for (int b = a + 1; b < count; ++b)
                EXPECT_TRUE(images[a] != images[b]) << QString::fromLatin1(pattern).arg(a + 1).toStdString() << " and "
                                                << QString::fromLatin1(pattern).arg(b + 1).toStdString();
        }
    }
}

TEST(ProgramFolder, FileTypeIconsHoldLargeAndSmallImagesWithTransparency)
{
    for (const char* stored : {"\\Data\\pic\\bmp.ico", "\\Data\\pic\\jpg.ico", "\\Data\\pic\\ptt.ico",
                               "\\Data\\pic\\pst.ico"}) {
        SCOPED_TRACE(stored);
        QImageReader reader(inProgramFolder(QString::fromLatin1(stored)), "ico");
        ASSERT_EQ(reader.imageCount(), 2);
        std::vector<int> sizes;
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(reader.jumpToImage(i));
            const QImage image = reader.read();
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.width(), image.height());
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the corner around the sheet is see-through";
            EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
            sizes.push_back(image.width());
        }
        EXPECT_EQ(sizes, (std::vector<int>{32, 16}));
    }
}

// The sprite window takes its bottom-left pixel's colour as see-through: the badge must stand on
// that colour with hard edges, or a fringe of near-background pixels would show around it.
TEST(ProgramFolder, SpritePictureIsAShapeOnItsSeeThroughColour)
{
    const QImage image = QImage(inProgramFolder("\\DATA\\pic\\rimform.bmp")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    const QRgb key = image.pixel(0, image.height() - 1);
    EXPECT_NE(image.pixel(image.width() / 2, image.height() / 2), key);

    int background = 0;
    int fringe = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p == key) {
                ++background;
            } else if (std::abs(qRed(p) - qRed(key)) + std::abs(qGreen(p) - qGreen(key)) +
                           std::abs(qBlue(p) - qBlue(key)) < 90) {
                ++fringe;
            }
        }
    }
    const int total = image.width() * image.height();
    EXPECT_GT(background, total / 10);
    EXPECT_LT(background, total * 9 / 10);
    EXPECT_EQ(fringe, 0);
}

// A cursor file parsed by hand: ICONDIR of type 2 with one 32 x 32 entry whose planes and bit-count
// fields hold the hotspot, and a 32-bit image with its AND mask.
TEST(ProgramFolder, HandCursorsParseWithTheirHotspotAtTheFingerTips)
{
    for (const char* stored : {"\\hand1.cur", "\\hand2.cur"}) {
        SCOPED_TRACE(stored);
        const QString path = inProgramFolder(QString::fromLatin1(stored));
        const QByteArray data = readAll(path);
        ASSERT_GE(data.size(), 6 + 16 + 40);
        EXPECT_EQ(le16(data, 0), 0);
        EXPECT_EQ(le16(data, 2), 2);  // cursor
        ASSERT_EQ(le16(data, 4), 1);
        EXPECT_EQ(quint8(data[6]), 32);
        EXPECT_EQ(quint8(data[7]), 32);
        const QPoint hotspot(le16(data, 10), le16(data, 12));
        const quint32 bytes = le32(data, 14);
        const quint32 offset = le32(data, 18);
        ASSERT_EQ(offset + bytes, quint32(data.size()));
        EXPECT_EQ(le32(data, int(offset)), 40u);
        EXPECT_EQ(le32(data, int(offset) + 8), 64u);  // colour rows and mask rows
        EXPECT_EQ(le16(data, int(offset) + 14), 32);
        EXPECT_EQ(bytes, 40u + 32 * 32 * 4 + 32 * 4);

        QImageReader reader(path, "ico");
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        ASSERT_EQ(image.size(), QSize(32, 32));
        ASSERT_TRUE(image.rect().contains(hotspot));
        // The hotspot lies on the hand's topmost row: nothing of the hand above it.
        EXPECT_EQ(qAlpha(image.pixel(hotspot)), 255);
        for (int y = 0; y < hotspot.y(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
        }
    }
}

// The generator sits beside the program folder in the build tree. A second run must give the same
// bytes as the run that laid out the program folder.
TEST(ProgramFolder, GeneratorWritesTheSameBytesOnEveryRun)
{
    const QString generator = QDir(programDir).filePath(QStringLiteral("../tools/make_resources"));
    ASSERT_TRUE(QFile::exists(generator)) << generator.toStdString();
    QTemporaryDir fresh;
    ASSERT_TRUE(fresh.isValid());
    ASSERT_EQ(QProcess::execute(generator, {fresh.path()}), 0);

    int compared = 0;
    QDirIterator files(fresh.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = QDir(fresh.path()).relativeFilePath(path);
        SCOPED_TRACE(relative.toStdString());
        EXPECT_EQ(readAll(path), readAll(QDir(programDir).filePath(relative)));
        ++compared;
    }
    EXPECT_EQ(compared, int(pictures().size()) + 4 + 2);  // pictures, file-type icons, cursors
}

}  // namespace
