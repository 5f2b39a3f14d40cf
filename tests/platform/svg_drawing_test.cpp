#include "platform/core/platform_error.h"
#include "platform/picture.h"
#include "platform/picture_format.h"
#include "platform/svg_head.h"
#include "support/hostile_files.h"
#include "support/picture_kinds.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QRgb kGround = qRgb(0, 255, 0);   // what the test drawings paint under their references
const QRgb kOutside = qRgb(255, 0, 0);  // every file outside the drawing's folder
const QRgb kInside = qRgb(0, 0, 255);   // the picture below the drawing's folder

QByteArray pngOf(QRgb colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    return picturekinds::written(image, "png");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray gzipped(const QByteArray& bytes)
{
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-c")});
    gzip.write(bytes);
    gzip.closeWriteChannel();
    gzip.waitForFinished();
    return gzip.readAllStandardOutput();
}

// A drawing of 40 × 40 pixels in the ground colour with what a row puts before its element and
// inside it.
QByteArray drawing(const QString& prolog, const QString& body)
{
    return QStringLiteral(
               "<?xml version=\"1.0\"?>\n%1<svg xmlns=\"http://www.w3.org/2000/svg\" "
               "xmlns:xlink=\"http://www.w3.org/1999/xlink\" xmlns:xi=\"http://www.w3.org/2001/XInclude\" "
               "width=\"40\" height=\"40\"><rect width=\"40\" height=\"40\" fill=\"#00ff00\"/>%2</svg>\n")
        .arg(prolog, body)
        .toUtf8();
}

QString imageOf(const QString& reference)
{
    return QStringLiteral("<image width=\"40\" height=\"40\" xlink:href=\"%1\"/>").arg(reference);
}

struct Outcome {
    bool ended = false;
    QImage image;
    QString failure;
};

// Loads a picture as the viewer and the manager's thumbnails do, beside the test, for at most a
// minute (a busy machine draws a large picture in seconds): a load still reading then waits for
// ever, and the pipe's readers are woken so that it ends.
Outcome loadWithin(const QString& path, const QString& pipe)
{
    auto outcome = std::make_shared<Outcome>();
    const bool ended = hostile::finishesWithin(
        60000,
        [path, outcome] {
            try {
                outcome->image = Picture::load(path).image();
            } catch (const PlatformError& error) {
                outcome->failure = error.message();
            }
        },
        [pipe] { hostile::wakeReaders(pipe); });
    if (!ended)
        return {};
    outcome->ended = true;
    return *outcome;
}

// A drawing's folder with what strangers' drawings reach for: a pipe, links to a device and out
// of the folder, a file beyond the bound, a picture below it; beside the folder, a picture, a
// style sheet and a drawing outside it; a working folder of its own with a picture of a name
// the drawings use.
class SvgReferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(base.path()).mkpath(QStringLiteral("album/sub")));
        ASSERT_TRUE(QDir(base.path()).mkpath(QStringLiteral("work")));
        writeFile(outside("outside.png"), pngOf(kOutside));
        writeFile(outside("outside.css"), "rect { fill: #ff0000 }");
        writeFile(outside("paint.svg"),
                  "<svg xmlns=\"http://www.w3.org/2000/svg\"><linearGradient id=\"g\"><stop stop-color=\"#ff0000\"/>"
                  "</linearGradient><rect id=\"r\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></svg>");
        writeFile(outside("work/cwd.png"), pngOf(kOutside));
        writeFile(album("sub/inside.png"), pngOf(kInside));
        writeFile(album("sub/夜 景.png"), pngOf(kInside));
        // Longer as data than the library reads in one text of a stranger's document.
        QImage large(1600, 1600, QImage::Format_RGB32);
        large.fill(kInside);
        writeFile(album("sub/large.bmp"), picturekinds::written(large, "bmp"));
        writeFile(album("inner.svg"), drawing({}, imageOf(QStringLiteral("sub/inside.png"))));
        writeFile(album("outer.svg"), drawing({}, imageOf(QStringLiteral("../outside.png"))));
        hostile::pipe(album("pipe"));
        hostile::link(outside("outside.png"), album("link.png"));
        hostile::link(QStringLiteral("/dev/zero"), album("zero.png"));
        QFile big(album("big.png"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        big.write(pngOf(kInside));
        ASSERT_TRUE(big.resize(qint64(2) << 30));
    }

    QString outside(const QString& name) const { return base.filePath(name); }
    QString album(const QString& name) const { return base.filePath(QStringLiteral("album/") + name); }

    QTemporaryDir base;
};

}  // namespace

// A drawing from a stranger shows what lies in its own folder or below and nothing else: no file
// outside, wherever its reference points and whatever link leads there, no pipe or device, no
// file beyond the bound, no web address; and no reference keeps it waiting.
TEST_F(SvgReferencesTest, ADrawingShowsOnlyWhatItsFolderHoldsAndNeverWaits)
{
    QTcpServer web;
    ASSERT_TRUE(web.listen(QHostAddress::LocalHost));
    const QString address = QStringLiteral("http://127.0.0.1:%1/x.png").arg(web.serverPort());
    const QString pipe = album("pipe");
    const struct {
        const char* name;
        QString prolog;
        QString body;
        QRgb shown;
    } rows[] = {
        {"a named pipe beside it", {}, imageOf("pipe"), kGround},
        {"a named pipe beside it by its whole path", {}, imageOf(pipe), kGround},
        {"an absolute path outside its folder", {}, imageOf(outside("outside.png")), kGround},
        {"a file address outside its folder", {}, imageOf("file://" + outside("outside.png")), kGround},
        {"a name only the working folder holds", {}, imageOf("cwd.png"), kGround},
        {"a device", {}, imageOf("/dev/zero"), kGround},
        {"a link in its folder to a device", {}, imageOf("zero.png"), kGround},
        {"a web address", {}, imageOf(address), kGround},
        {"a file in its folder beyond the bound", {}, imageOf("big.png"), kGround},
        {"a way out through ..", {}, imageOf("../outside.png"), kGround},
        {"a link in its folder to a file outside", {}, imageOf("link.png"), kGround},
        {"a picture below its folder", {}, imageOf("sub/inside.png"), kInside},
        {"a picture below its folder after a pipe", {}, imageOf("pipe") + imageOf("./sub/inside.png"), kInside},
        {"a picture below its folder named in other letters", {}, imageOf("sub\\夜 景.png"), kInside},
        {"a large picture below its folder", {}, imageOf("sub/large.bmp"), kInside},
        {"a picture below its folder named by an entity", "<!DOCTYPE svg [<!ENTITY p \"sub/inside.png\">]>\n",
         imageOf("&p;"), kInside},
        {"a picture below its folder in a layer with prefixes of its own",
         {},
         "<g xmlns:l=\"http://www.w3.org/1999/xlink\" xmlns:i=\"http://www.inkscape.org/namespaces/inkscape\" "
         "i:label=\"layer\"><image width=\"40\" height=\"40\" l:href=\"sub/inside.png\"/></g>",
         kInside},
        {"a drawing beside it that shows a picture below", {}, imageOf("inner.svg"), kInside},
        {"a drawing beside it that shows a picture outside", {}, imageOf("outer.svg"), kGround},
        {"another file's element at a pipe", {}, "<use xlink:href=\"pipe#a\"/>", kGround},
        {"another file's element outside", {}, "<use xlink:href=\"" + outside("paint.svg") + "#r\"/>", kGround},
        {"a paint of a file outside",
         {},
         "<rect width=\"40\" height=\"40\" fill=\"url(" + outside("paint.svg") + "#g)\"/>",
         kGround},
        {"a mask at a pipe", {}, "<rect width=\"40\" height=\"40\" fill=\"#00ff00\" mask=\"url(pipe#m)\"/>", kGround},
        {"a style sheet outside",
         "<?xml-stylesheet type=\"text/css\" href=\"" + outside("outside.css") + "\"?>\n",
         {},
         kGround},
        {"a style sheet at a pipe", "<?xml-stylesheet type=\"text/css\" href=\"pipe\"?>\n", {}, kGround},
        {"a style sheet imported from outside",
         {},
         "<style>@import url(\"" + outside("outside.css") + "\");</style>",
         kGround},
        {"an included file at a pipe", {}, "<text><xi:include href=\"pipe\" parse=\"text\"/></text>", kGround},
        {"an entity of a pipe", "<!DOCTYPE svg [<!ENTITY e SYSTEM \"pipe\">]>\n", "<text>&e;</text>", kGround},
        {"an entity of a pipe beside a picture below", "<!DOCTYPE svg [<!ENTITY e SYSTEM \"pipe\">]>\n",
         "<text>&e;</text>" + imageOf("sub/inside.png"), kInside},
        {"a document type at a pipe",
         "<!DOCTYPE svg SYSTEM \"pipe\" [<!ENTITY % p SYSTEM \"pipe\"> %p;]>\n",
         {},
         kGround},
    };
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(outside("work")));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = album(QStringLiteral("drawing.svg"));
        writeFile(path, drawing(row.prolog, row.body));
        const Outcome outcome = loadWithin(path, pipe);
        ASSERT_TRUE(outcome.ended) << "still reading after a minute";
        ASSERT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
        EXPECT_EQ(outcome.image.size(), QSize(40, 40));
        EXPECT_TRUE(picturekinds::near(outcome.image.pixel(20, 20), row.shown))
            << ::testing::PrintToString(outcome.image);
    }
    QDir::setCurrent(working);
    EXPECT_FALSE(web.waitForNewConnection(100));
}

// A packed drawing (.svgz) is drawn, and shows what its folder holds as a drawing in text does.
TEST_F(SvgReferencesTest, APackedDrawingShowsWhatItsFolderHolds)
{
    const struct {
        const char* name;
        QString body;
        QRgb shown;
    } rows[] = {
        {"plain", {}, kGround},
        {"with references", imageOf("pipe") + imageOf("sub/inside.png") + imageOf("link.png"), kInside},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = album(QStringLiteral("drawing.svgz"));
        writeFile(path, gzipped(drawing({}, row.body)));
        const Outcome outcome = loadWithin(path, album("pipe"));
        ASSERT_TRUE(outcome.ended);
        ASSERT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
        EXPECT_TRUE(picturekinds::near(outcome.image.pixel(20, 20), row.shown))
            << ::testing::PrintToString(outcome.image);
    }
}

// A drawing is told by its content wherever its svg element starts, after a declaration, a
// licence, a document type with its own declarations; XML of another element is none. The file
// is read no further than its first element, and never beyond a bound.
TEST(SvgHeads, ADrawingIsToldWhereverItsElementStarts)
{
    const QByteArray licence = "<!--\n" + QByteArray(2000, 'L') + "\n-->\n";
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>\n";
    const struct {
        const char* name;
        QByteArray bytes;
        QByteArray format;
    } rows[] = {
        {"a licence first", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + licence + svg, "svg"},
        {"a byte order mark", "\xEF\xBB\xBF" + svg, "svg"},
        {"a document type with its declarations",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE drawing [\n<!ENTITY a \"x > y ]\">\n<!-- ] > -->\n]>\n" + licence
             + "<?processing instruction?>\n" + svg,
         "svg"},
        {"a prefixed element", "<s:svg xmlns:s=\"http://www.w3.org/2000/svg\"/>", "svg"},
        {"another element after a licence", "<?xml version=\"1.0\"?>\n" + licence + "<html><svg/></html>", ""},
        {"text", "plain words <svg", ""},
        {"an unclosed comment", "<!-- " + QByteArray(3 << 20, 'x') + "<svg/>", ""},
    };
    QTemporaryDir dir;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.filePath(QStringLiteral("drawing"));
        writeFile(path, row.bytes);
        EXPECT_EQ(pictureFormatOfFile(path).name, row.format);
        EXPECT_EQ(pictureFormatOfContent(path).name, row.format);
        const QByteArray head = readPictureHead(path, 512);
        EXPECT_LE(head.size(), qMax<qsizetype>(512, row.bytes.indexOf("<svg") + 16 * 1024));
        EXPECT_LE(head.size(), 1 << 20);
    }
    const QString packed = dir.filePath(QStringLiteral("drawing.svgz"));
    writeFile(packed, gzipped(svg));
    EXPECT_EQ(pictureFormatOfFile(packed).name, "svgz");
}

// A drawing's size is read as librsvg reads it, at 96 dots an inch, and a claim of any size is
// drawn within 8192 pixels a side, of its own shape.
TEST(SvgSizes, ADrawingsSizeIsReadInItsUnits)
{
    const struct {
        const char* attributes;
        QSize size;
    } rows[] = {
        {"width=\"282pt\" height=\"100pt\"", QSize(376, 134)},
        {"width=\"10mm\" height=\"1cm\"", QSize(38, 38)},
        {"width=\"1in\" height=\"2pc\"", QSize(96, 32)},
        {"width=\"10em\" height=\"2ex\"", QSize(120, 12)},
        {"width=\"50%\" height=\"100%\" viewBox=\"0 0 200 100\"", QSize(200, 100)},
        {"viewBox=\"0 0 300 150\"", QSize(300, 150)},
        {"width=\"1e9\" height=\"5e8\"", QSize(8192, 4096)},
        {"width=\"1e30\" height=\"1\"", QSize(8192, 1)},
    };
    QTemporaryDir dir;
    const QRgb colour = qRgb(200, 60, 30);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.attributes);
        const QString path = dir.filePath(QStringLiteral("drawing.svg"));
        writeFile(path, QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" %1><rect width=\"100%\" "
                                       "height=\"100%\" fill=\"#c83c1e\"/></svg>")
                            .arg(QLatin1String(row.attributes))
                            .toUtf8());
        const Picture picture = Picture::load(path);
        EXPECT_EQ(picture.size(), row.size);
        EXPECT_TRUE(picturekinds::near(picture.image().pixel(row.size.width() / 2, row.size.height() / 2), colour));
    }
}
