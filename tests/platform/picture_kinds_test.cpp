#include "support/picture_kinds.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/core/platform_error.h"
#include "platform/file_filter.h"
#include "platform/picture.h"
#include "platform/picture_format.h"
#include "platform/picture_reader.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

class PictureKindsTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    static QString loadFailure(const QString& path)
    {
        try {
            Picture::load(path);
        } catch (const PlatformError& error) {
            return error.message();
        }
        return QStringLiteral("loaded");
    }

    // The picture as an image control draws it at that size, fitted and centred.
    static QImage drawn(const Picture& picture, QSize size)
    {
        Form form(QStringLiteral("Window"), QString());
        form.resize(size);
        auto* image = new Image(&form);
        image->setBounds(0, 0, size.width(), size.height());
        image->setStretch(true);
        image->setProportional(true);
        image->setPicture(picture);
        return form.grab().toImage();
    }

    QTemporaryDir dir;
    const QSize size{24, 16};
    const QRgb colour = qRgb(200, 60, 30);
};

}  // namespace

// The readers the install script brings: the image-format plugins and the SVG reader.
TEST(PictureFormats, TheInstalledReadersGiveTheirKinds)
{
    for (const char* format :
         {"webp", "tiff", "svg", "tga", "ppm", "jpeg", "bmp", "png", "gif", "ico", "heif", "avif", "jxl", "jp2"})
        EXPECT_TRUE(canReadPictureFormat(format)) << format;
    const QStringList patterns = pictureFilePatterns({"*.ptt"});
    for (const char* pattern : {"*.jpg", "*.jpeg", "*.bmp", "*.png", "*.gif", "*.webp", "*.tif", "*.svg", "*.tga",
                                "*.ppm", "*.heic", "*.heif", "*.avif", "*.jxl", "*.jp2", "*.j2k"})
        EXPECT_TRUE(patterns.contains(pattern)) << pattern;
    EXPECT_EQ(patterns.last(), "*.ptt");
    EXPECT_FALSE(patterns.contains("*.heic") && !canReadPictureFormat("heif"));
    EXPECT_EQ(qtNameFilters(pictureFileFilter()).value(1), "All files (*)");
    EXPECT_TRUE(qtNameFilters(pictureFileFilter()).value(0).startsWith("Picture files (*.jpg *.jpeg"));
}

// Each kind is told by its bytes, and shown where a reader takes it; a kind without a reader
// here says so, and only what is no picture at all is called none.
TEST_F(PictureKindsTest, EachKindIsToldByItsBytesAndShownWhereAReaderTakesIt)
{
    for (const picturekinds::Sample& sample : picturekinds::samples(size, colour)) {
        SCOPED_TRACE(sample.name.toStdString());
        const QString path = write(sample.name, sample.bytes);
        const PictureFormat format = pictureFormatOfFile(path);
        EXPECT_EQ(format.name, sample.format);
        EXPECT_EQ(format.readable, canReadPictureFormat(sample.format));
        // Under a name that says nothing, the bytes still tell the kinds that sign themselves.
        if (sample.format != "tga" && sample.format != "wbmp") {
            EXPECT_EQ(pictureFormatOfFile(write("unnamed", sample.bytes)).name, sample.format);
        }
        if (!format.readable) {
            EXPECT_FALSE(sample.readable);
            const QString message = loadFailure(path);
            EXPECT_TRUE(message.contains(QStringLiteral("无法显示这种格式的图片"))) << message.toStdString();
            EXPECT_TRUE(message.contains(path)) << message.toStdString();
            continue;
        }
        const Picture picture = Picture::load(path);
        EXPECT_EQ(picture.size(), sample.size);
        EXPECT_TRUE(picturekinds::near(picture.image().pixel(sample.size.width() / 2, sample.size.height() / 2),
                                       sample.colour));
    }
    EXPECT_FALSE(pictureFormatOfFile(write("notes.txt", "just words\n")).isPicture());
    EXPECT_FALSE(pictureFormatOfFile(dir.filePath("missing.txt")).isPicture());
    // A damaged file of a reader's kind is named by its name, and its reader says what is wrong.
    const QString damaged = write("damaged.webp", "RIFF\x10\0\0\0WEBPVP8 junk");
    EXPECT_EQ(pictureFormatOfFile(damaged).name, "webp");
    EXPECT_TRUE(loadFailure(damaged).contains("WEBP")) << loadFailure(damaged).toStdString();
    EXPECT_TRUE(loadFailure(write("png.tif", picturekinds::written(QImage(4, 4, QImage::Format_RGB32), "png")))
                    .contains(QStringLiteral("文件内容不是 TIFF 图片")));
}

// A drawing is drawn at the size a control shows it, not enlarged from its own size, and never
// larger than any screen shows whatever size it claims.
TEST_F(PictureKindsTest, ADrawingIsDrawnAtTheSizeItIsShown)
{
    const QString path = write("drawing.svg", picturekinds::svg(QSize(40, 20), colour));
    PictureLayout layout;
    layout.box = QSize(400, 300);
    layout.stretch = true;
    layout.proportional = true;
    const Picture shown = Picture::loadToShow(path, layout);
    EXPECT_EQ(shown.image().size(), QSize(400, 200));
    EXPECT_TRUE(picturekinds::near(shown.image().pixel(399, 199), colour));
    EXPECT_EQ(Picture::load(path).size(), QSize(40, 20));

    const QString huge = write("huge.svg", picturekinds::svg(QSize(1000000, 500000), colour));
    EXPECT_EQ(Picture::load(huge).size(), QSize(8192, 4096));
}

namespace {

QImage quarters(QSize size, const QList<QRgb>& colours)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, colours[(y < size.height() / 2 ? 0 : 2) + (x < size.width() / 2 ? 0 : 1)]);
    return image;
}

QByteArray be32(quint32 value)
{
    QByteArray out(4, '\0');
    qToBigEndian(value, out.data());
    return out;
}

QByteArray le(quint32 value, int bytes)
{
    QByteArray out(4, '\0');
    qToLittleEndian(value, out.data());
    return out.left(bytes);
}

// A PNG chunk with its checksum.
QByteArray pngChunk(const char* type, const QByteArray& data)
{
    const QByteArray body = type + data;
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : body) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? 0xEDB88320 ^ (crc >> 1) : crc >> 1;
    }
    return be32(quint32(data.size())) + body + be32(~crc);
}

}  // namespace

// A picture of one bit a pixel (a flat-colour PNG as ImageMagick writes it, a two-colour
// bitmap) or of a palette is drawn in its own colours at every scale, never as noise.
TEST_F(PictureKindsTest, OneBitAndPalettePicturesAreDrawnInTheirColoursAtEveryScale)
{
    const QRgb green = qRgb(0, 255, 0);
    QImage mono(800, 600, QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), green});
    mono.fill(1);
    QImage palette(800, 600, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(200, 0, 0), green, qRgb(0, 0, 200)});
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            palette.setPixel(x, y, y < 300 ? 0 : x < 400 ? 1 : 2);
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"mono.png", picturekinds::written(mono, "png")},
        {"mono.bmp", picturekinds::written(mono, "bmp")},
        {"palette.png", picturekinds::written(palette, "png")},
        {"palette.bmp", picturekinds::written(palette, "bmp")},
    };
    for (const auto& file : files) {
        const QString path = write(file.name, file.bytes);
        const bool flat = QByteArray(file.name).startsWith("mono");
        for (const QSize box : {QSize(160, 120), QSize(100, 75), QSize(640, 480), QSize(1200, 900)}) {
            SCOPED_TRACE(QStringLiteral("%1 in %2x%3").arg(file.name).arg(box.width()).arg(box.height()).toStdString());
            const QImage shot = drawn(Picture::load(path), box);
            const int w = box.width();
            const int h = box.height();
            EXPECT_TRUE(picturekinds::near(shot.pixel(w / 2, h / 4), flat ? green : qRgb(200, 0, 0)));
            EXPECT_TRUE(picturekinds::near(shot.pixel(w / 4, h * 3 / 4), green));
            EXPECT_TRUE(picturekinds::near(shot.pixel(w * 3 / 4, h * 3 / 4), flat ? green : qRgb(0, 0, 200)));
        }
    }
}

// A TGA is read however its writer stored it: with or without the footer, in runs or plain,
// from the top or from the bottom, in true colour, grey or through a colour map.
TEST_F(PictureKindsTest, ATgaIsReadHoweverItsWriterStoredIt)
{
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};
    const QImage picture = quarters(QSize(300, 4), {colours[0], colours[1], colours[2], colours[3]});
    using picturekinds::TgaForm;
    const struct {
        const char* name;
        TgaForm form;
    } forms[] = {
        {"24 bits", {}},
        {"no footer, from the bottom", {24, false, false, false, false}},
        {"runs, no footer", {24, false, true, true, false}},
        {"32 bits in runs from the bottom", {32, false, true, false, true}},
        {"16 bits", {16, false, false, true, false}},
        {"15 bits in runs", {15, false, true, true, false}},
        {"colour map", {8, true, false, false, false}},
        {"colour map in runs", {8, true, true, true, false}},
        {"grey", {8, false, true, false, false}},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.name);
        const QImage read = Picture::load(write("p.tga", picturekinds::tga(picture, f.form))).image();
        ASSERT_EQ(read.size(), picture.size());
        for (const QPoint at : {QPoint(0, 0), QPoint(299, 0), QPoint(0, 3), QPoint(299, 3), QPoint(150, 2)}) {
            const QRgb expected = picture.pixel(at);
            const QRgb grey = qRgb(qGreen(expected), qGreen(expected), qGreen(expected));
            EXPECT_EQ(read.pixel(at), f.form.bits == 8 && !f.form.mapped ? grey : expected) << at.x() << "," << at.y();
        }
    }

    TgaForm runs;
    runs.runs = true;
    runs.footer = false;
    const QByteArray whole = picturekinds::tga(picture, runs);
    QByteArray huge = whole;
    huge[12] = huge[13] = huge[14] = huge[15] = char(0xFF);
    QByteArray other = whole;
    other[2] = 5;
    const struct {
        const char* name;
        QByteArray bytes;
        QString reason;
    } failures[] = {
        {"cut short", whole.left(whole.size() - 2), QStringLiteral("TGA 图片文件不完整（只有 3 行）")},
        {"beyond the pixel bound", huge, QStringLiteral("TGA 图片太大（65535×65535）")},
        {"another kind", other, QStringLiteral("文件内容不是 TGA 图片")},
        {"a few bytes", "abc", QStringLiteral("文件内容不是 TGA 图片")},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        const QString path = write("bad.tga", f.bytes);
        EXPECT_EQ(loadFailure(path), QStringLiteral("无法打开图片“%1”：%2").arg(path, f.reason));
    }
}

// An icon shows its largest picture, whichever it stores first and however it is stored: an Apple
// icon's JPEG 2000 picture too, unless it cannot be decoded, when the largest other one shows.
TEST_F(PictureKindsTest, AnIconShowsItsLargestPicture)
{
    const auto png = [](int side, QRgb colour) {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(colour);
        return picturekinds::written(image, "png");
    };
    const QList<std::pair<int, QRgb>> stored = {{16, qRgb(255, 0, 0)}, {256, qRgb(0, 0, 255)}, {32, qRgb(0, 255, 0)}};

    QByteArray ico = le(0, 2) + le(1, 2) + le(quint32(stored.size()), 2);
    QByteArray images;
    for (const auto& [side, colour] : stored) {
        const QByteArray bytes = png(side, colour);
        const int offset = 6 + 16 * int(stored.size()) + int(images.size());
        ico += le(side % 256, 1) + le(side % 256, 1) + le(0, 2) + le(1, 2) + le(32, 2) + le(quint32(bytes.size()), 4)
               + le(quint32(offset), 4);
        images += bytes;
    }
    ico += images;

    // The same pictures, the large one as PNG or as the bytes given.
    const auto icns = [&](const QByteArray& large) {
        return picturekinds::icns({{"icp4", png(16, qRgb(255, 0, 0))},
                                   {"ic08", large.isEmpty() ? png(256, qRgb(0, 0, 255)) : large},
                                   {"icp5", png(32, qRgb(0, 255, 0))}});
    };
    const QByteArray jpeg2000 = picturekinds::fixture("blue256.jp2");
    ASSERT_FALSE(jpeg2000.isEmpty());

    const struct {
        const char* name;
        QByteArray bytes;
        int side;
        QRgb colour;
    } icons[] = {
        {"icon.ico", ico, 256, qRgb(0, 0, 255)},
        {"icon.icns", icns({}), 256, qRgb(0, 0, 255)},
        {"jpeg2000.icns", icns(jpeg2000), 256, qRgb(0, 0, 255)},
        {"cut-jpeg2000.icns", icns(jpeg2000.left(60)), 32, qRgb(0, 255, 0)},
    };
    for (const auto& icon : icons) {
        SCOPED_TRACE(icon.name);
        const QImage shown = Picture::load(write(icon.name, icon.bytes)).image();
        EXPECT_EQ(shown.size(), QSize(icon.side, icon.side));
        EXPECT_TRUE(picturekinds::near(shown.pixel(icon.side / 2, icon.side / 2), icon.colour));
    }
}

// A picture is shown upright as its file says: a JPEG XL made from a camera's JPEG stored on
// its side (left half red, right half blue) keeps the camera's quarter turn.
TEST_F(PictureKindsTest, APictureIsShownUprightAsItsFileSays)
{
    const QImage upright = Picture::load(write("turned.jxl", picturekinds::fixture("turned.jxl"))).image();
    ASSERT_EQ(upright.size(), QSize(16, 24));
    EXPECT_TRUE(picturekinds::near(upright.pixel(8, 3), qRgb(255, 0, 0)));
    EXPECT_TRUE(picturekinds::near(upright.pixel(8, 20), qRgb(0, 0, 255)));
}

// Where its library can, a picture is decoded at the size it is shown at, no smaller, its own
// size kept: a JPEG 2000 at a lower resolution, a HEIF picture from its thumbnail.
TEST_F(PictureKindsTest, APictureIsDecodedAtTheSizeItIsShownWhereItsLibraryCan)
{
    const struct {
        const char* fixture;
        QByteArray format;
        QSize shown;
        QSize decoded;
        QSize natural = QSize(24, 16);
    } cases[] = {
        {"flat.jp2", "jp2", QSize(10, 6), QSize(12, 8)},
        {"flat.jp2", "jp2", QSize(6, 4), QSize(6, 4)},
        {"flat.jp2", "jp2", QSize(13, 8), QSize(24, 16)},
        {"thumbnail.heic", "heif", QSize(10, 6), QSize(12, 8)},
        {"thumbnail.heic", "heif", QSize(13, 8), QSize(24, 16)},
        {"flat.jp2", "jp2", QSize(), QSize(24, 16)},
        // A header claiming 24 x 4096 pixels over a picture coded at 24 x 16: the picture's own.
        {"claims-taller.avif", "avif", QSize(6, 1024), QSize(24, 16)},
        // 23 x 16 on the grid from x 1: halved twice it keeps 5 columns, not 6.
        {"offset.j2k", "jp2", QSize(6, 4), QSize(11, 8), QSize(23, 16)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 shown %2x%3").arg(c.fixture).arg(c.shown.width()).arg(c.shown.height()).toStdString());
        const QString path = write(c.fixture, picturekinds::fixture(c.fixture));
        const ReadPicture read = readPictureOfFormat(path, c.format, [&](QSize) { return c.shown; });
        EXPECT_EQ(read.naturalSize, c.natural);
        ASSERT_EQ(read.frames.value(0).size(), c.decoded);
        EXPECT_TRUE(picturekinds::near(read.frames[0].pixel(c.decoded.width() / 2, c.decoded.height() / 2),
                                       picturekinds::kFixtureColour));
    }
}

// Every reader takes a picture up to the program's pixel bound, also one above the allocation
// limit Qt's readers keep of their own; one beyond the bound is too large, as a JPEG is.
TEST_F(PictureKindsTest, EveryReaderTakesPicturesUpToThePixelBound)
{
    QImage large(6000, 6000, QImage::Format_RGB32);
    large.fill(colour);
    const Picture shown = Picture::load(write("large.png", picturekinds::written(large, "png")));
    EXPECT_EQ(shown.size(), QSize(6000, 6000));
    EXPECT_TRUE(picturekinds::near(shown.image().pixel(5999, 5999), colour));
    large = QImage();

    // A grey picture of one bit a pixel whose bytes could hold 20000 x 20000 pixels.
    const QByteArray header = be32(20000) + be32(20000) + QByteArray::fromHex("0100000000");
    const QByteArray png = "\x89PNG\r\n\x1A\n" + pngChunk("IHDR", header) + pngChunk("IDAT", QByteArray(60000, '\0'));
    const QString path = write("beyond.png", png);
    EXPECT_EQ(loadFailure(path), QStringLiteral("无法打开图片“%1”：PNG 图片太大（20000×20000）").arg(path));
}
