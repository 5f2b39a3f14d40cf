/*
 * Checks that pictures load from disk: kind by extension and by content, refusals whose messages
 * name the file and its problem, incomplete bitmaps, GIF frames and delays, scaled JPEG decoding,
 * an image control that decodes at its drawn size, and pictures drawn only when their pixels are
 * asked for. GIFs and bitmaps are built byte by byte here, so each test controls exactly what a
 * file holds. PictureTest gives each test its own temporary folder, and its helpers write, encode
 * and load files there. Each failure is read back as the message of the PlatformError that
 * Picture::load throws.
 */
#include "platform/picture.h"
#include "platform/bitmap_file.h"
#include "platform/controls/image.h"
#include "platform/core/platform_error.h"
#include "platform/jpeg_codec.h"
#include "support/hostile_files.h"
#include "support/photo_picture.h"
#include "support/qt_printers.h"
#include "support/test_paths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A GIF89a with a four-colour palette; each frame fills the canvas with one palette entry and
// has a delay in hundredths of a second, or no control block at all when delay is negative.
struct GifFrame {
    // The palette entry, 0 to 3, that fills the whole frame.
    int colourIndex;
    // Hundredths of a second; a negative value writes no graphic control block for the frame.
    int delay;
};

// GIF stores its numbers little-endian in 16 bits, so 300 is written as 0x2C then 0x01.
void appendWord(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// The frame's pixels as LZW codes of 3 bits. A clear code before every two pixels keeps the code
// table from growing, so no compression logic is needed.
QByteArray lzwData(int pixelCount, int index)
{
    // With a minimum code size of 2, the clear code is 1 << 2 = 4 and the end code is 5. After a
    // clear, only the second pixel adds a table entry (6), so the next code never reaches 8 and
    // the width stays at 3 bits.
    const int clear = 4, end = 5, width = 3;
    QByteArray packed;
    quint32 bits = 0;
    int bitCount = 0;
    // Codes are packed least significant bit first, and whole bytes are flushed as they fill.
    // Clear (4) then index 0 hold 6 bits with no byte yet; a third code makes 9 bits and flushes
    // one.
    auto put = [&](int code) {
        bits |= quint32(code) << bitCount;
        bitCount += width;
        while (bitCount >= 8) {
            packed.append(char(bits & 0xFF));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    for (int i = 0; i < pixelCount; ++i) {
        if (i % 2 == 0)
            put(clear);
        put(index);
    }
    put(end);
    // The last partial byte goes out with its unused high bits zero.
    if (bitCount > 0)
        packed.append(char(bits & 0xFF));

    // This must match the 4-colour table: 2 bits per index.
    QByteArray out(1, char(2));  // minimum code size
    // Data goes in sub-blocks of at most 255 bytes, each led by its length, so a 600-byte stream
    // becomes 255, 255 and 90.
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray block = packed.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    // A zero-length sub-block ends the frame's data.
    out.append('\0');
    return out;
}

// Writes the header, screen size, global table, each frame with its optional control block, and
// the trailer. The palette must hold exactly four colours for the table size the flags declare.
QByteArray gif(QSize size, const QList<QRgb>& palette, const QList<GifFrame>& frames)
{
    QByteArray out("GIF89a");
    appendWord(out, size.width());
    appendWord(out, size.height());
    // 0x91 sets the global-table flag and a size field of 1, which means 2^(1+1) = 4 entries.
    out.append(char(0x91));  // global table of 4 entries
    // Background index 0, then pixel aspect ratio 0 (none given).
    out.append('\0');
    out.append('\0');
    for (QRgb colour : palette) {
        out.append(char(qRed(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qBlue(colour)));
    }
    for (const GifFrame& frame : frames) {
        if (frame.delay >= 0) {
            // Extension introducer 0x21, graphic control label 0xF9, block size 4 and flags 0. The
            // delay word, transparent index 0 and the block terminator follow.
            out.append("\x21\xF9\x04\x00", 4);
            appendWord(out, frame.delay);
            out.append("\x00\x00", 2);
        }
        // Image descriptor: the frame sits at 0,0 over the whole canvas, and its flags byte 0
        // means no local table and no interlace.
        out.append(char(0x2C));
        appendWord(out, 0);
        appendWord(out, 0);
        appendWord(out, size.width());
        appendWord(out, size.height());
        out.append('\0');
        out.append(lzwData(size.width() * size.height(), frame.colourIndex));
    }
    out.append(char(0x3B));
    return out;
}

QImage flatImage(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Each test gets a fresh temporary folder, which is removed with the fixture, so file names can
// repeat across tests.
class PictureTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // A failed ASSERT here returns from this helper only; the test goes on.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A fixture that cannot be opened yields an empty array, so it is written as an empty file
    // instead of failing here.
    static QByteArray fixture(const QString& name)
    {
        QFile file(testFixturesFolder() + u'/' + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeQt(const QString& name, const QImage& image, const char* format) const
    {
        QImageWriter writer(path(name), format);
        ASSERT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    }

    // The message of the failure of Picture::load on a file, or "loaded".
    QString loadFailure(const QString& file) const
    {
        // Only PlatformError is caught; any other exception still fails the test.
        try {
            Picture::load(file);
        } catch (const PlatformError& error) {
            return error.message();
        }
        return QStringLiteral("loaded");
    }

    QTemporaryDir dir;
};

// Allows 4 per channel for JPEG rounding and ignores alpha.
void expectColour(QRgb actual, QRgb expected)
{
    EXPECT_NEAR(qRed(actual), qRed(expected), 4);
    EXPECT_NEAR(qGreen(actual), qGreen(expected), 4);
    EXPECT_NEAR(qBlue(actual), qBlue(expected), 4);
}

}  // namespace

TEST(PictureReaders, GifAndIcoReadersComeWithQt)
{
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const char* format : {"bmp", "png", "gif", "ico"})
        EXPECT_TRUE(formats.contains(format)) << format;
}

// The extension is matched without regard to case: "JpG", "JPEG" and "BMP" all resolve.
TEST_F(PictureTest, LoadsEachKindByItsExtensionInAnyCase)
{
    const QSize size(24, 16);
    const QRgb colour = qRgb(200, 60, 30);
    write("a.JpG", encodeJpeg(flatImage(size, colour)));
    write("f.JPEG", encodeJpeg(flatImage(size, colour)));
    writeQt("b.BMP", flatImage(size, colour), "bmp");
    writeQt("c.png", flatImage(size, colour), "png");
    write("d.gif", gif(size, {colour, 0, 0, 0}, {{0, 10}}));
    writeQt("e.ico", flatImage(size, colour), "ico");

    const struct {
        const char* name;
        Picture::Kind kind;
    } cases[] = {{"a.JpG", Picture::Jpeg}, {"f.JPEG", Picture::Jpeg}, {"b.BMP", Picture::Bitmap},
                 {"c.png", Picture::Png},  {"d.gif", Picture::Gif},   {"e.ico", Picture::Icon}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // kindOfFile looks only at the name; the file need not exist.
        EXPECT_EQ(Picture::kindOfFile(c.name), c.kind);
        const Picture picture = Picture::load(path(c.name));
        EXPECT_EQ(picture.kind(), c.kind);
        EXPECT_EQ(picture.size(), size);
        EXPECT_EQ(picture.frameCount(), 1);
        expectColour(picture.image().pixel(12, 8), colour);
    }
}

// kindOfContent reads the bytes, so the name's extension is ignored.
TEST_F(PictureTest, TheContentShowsTheKindWhateverTheNameSays)
{
    const QSize size(24, 16);
    const QRgb colour = qRgb(30, 60, 200);
    writeQt("png.jpg", flatImage(size, colour), "png");
    write("jpeg.png", encodeJpeg(flatImage(size, colour)));
    write("gif.bmp", gif(size, {colour, 0, 0, 0}, {{0, 10}}));
    writeQt("bitmap", flatImage(size, colour), "bmp");
    writeQt("icon.dat", flatImage(size, colour), "ico");
    write("empty.jpg", QByteArray());
    // "BN" is one letter away from a bitmap's mark and must not pass for one.
    write("text.png", "BN not a bitmap");
    // An icon header with reserved 0, type 1 and a count of zero images.
    write("zero.ico", QByteArray("\0\0\1\0\0\0", 6));

    const struct {
        const char* name;
        Picture::Kind kind;
    } cases[] = {{"png.jpg", Picture::Png},   {"jpeg.png", Picture::Jpeg}, {"gif.bmp", Picture::Gif},
                 {"bitmap", Picture::Bitmap}, {"icon.dat", Picture::Icon}, {"empty.jpg", Picture::None},
                 {"text.png", Picture::None}, {"zero.ico", Picture::None}, {"missing.jpg", Picture::None}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Picture::kindOfContent(path(c.name)), c.kind);
        // None cases only check detection; "missing.jpg" is never written.
        if (c.kind == Picture::None)
            continue;
        const Picture picture = Picture::load(path(c.name), c.kind);
        EXPECT_EQ(picture.kind(), c.kind);
        EXPECT_EQ(picture.size(), size);
        expectColour(picture.image().pixel(12, 8), colour);
    }
}

TEST_F(PictureTest, LoadsThroughAWindowsStylePathInAnotherCase)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("Pics"));
    write("Pics/Photo.jpg", encodeJpeg(flatImage({8, 8}, qRgb(0, 0, 255))));
    // The folder was made as "Pics" and is asked for as "PICS", with backslashes throughout.
    const QString windowsStyle = QDir::toNativeSeparators(dir.path()).replace('/', '\\') + "\\PICS\\photo.JPG";
    EXPECT_EQ(Picture::load(windowsStyle).size(), QSize(8, 8));
    EXPECT_EQ(loadPictureScaled(windowsStyle, {1, 1}).size(), QSize(1, 1));
}

TEST_F(PictureTest, FailuresNameTheFileAndTheProblem)
{
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        flatImage({8, 8}, qRgb(1, 2, 3)).save(&buffer, "PNG");
    }
    const QByteArray jpeg = encodeJpeg(flatImage({8, 8}, qRgb(1, 2, 3)));
    write("png-inside.jpg", png);
    write("jpeg-inside.png", jpeg);
    write("cut.jpg", jpeg.left(jpeg.size() / 2));
    write("empty.bmp", QByteArray());
    // A GIF header and a 16 x 16 screen size, then nothing more.
    write("garbage.gif", QByteArray("GIF89a\x10\x00\x10\x00", 10));
    write("picture.tif", png);
    // Found by fuzzing: 27 bytes whose headers claim far more than the file holds, which the
    // toolkit's reader took seconds to turn into a 1536 x 12712 black picture.
    write("claims-more.bmp", fixture("bmp_picture/claims_more_than_it_holds.bmp"));
    // Found by fuzzing: rows whose size overflowed the count of the bytes a bitmap needs.
    write("rows-beyond.bmp", fixture("bmp_picture/rows_beyond_any_file.bmp"));
    write("noextension", png);
    // A folder with a picture's name is reported as not found.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    // A pipe and a link to an endless device must be refused without being read.
    hostile::pipe(path("pipe.png"));
    hostile::link("/dev/zero", path("zero.jpg"));

    const struct {
        const char* name;
        QString reason;
    } cases[] = {
        // The decoder is chosen by the extension, as the system does; content that does not
        // match it is refused plainly.
        {"png-inside.jpg", QStringLiteral("不是 JPEG 图片")},
        {"jpeg-inside.png", QStringLiteral("文件内容不是 PNG 图片")},
        {"cut.jpg", QStringLiteral("JPEG 图片不完整")},
        {"empty.bmp", QStringLiteral("文件内容不是 BMP 图片")},
        {"garbage.gif", QStringLiteral("GIF 图片已损坏")},
        {"claims-more.bmp", QStringLiteral("BMP 图片文件不完整")},
        {"rows-beyond.bmp", QStringLiteral("BMP 图片已损坏")},
        {"picture.tif", QStringLiteral("文件内容不是 TIFF 图片")},
        {"noextension", QStringLiteral("不支持的图片格式")},
        {"missing.png", QStringLiteral("找不到图片")},
        {"folder.png", QStringLiteral("找不到图片")},
        // Neither waits nor fills the memory: said as a file that is no picture file.
        {"pipe.png", QStringLiteral("无法打开图片“") + path("pipe.png") + "”：它不是普通文件"},
        {"zero.jpg", QStringLiteral("无法打开图片“") + path("zero.jpg") + "”：它不是普通文件"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString message = loadFailure(path(c.name));
        EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();
        EXPECT_TRUE(message.contains(path(c.name))) << message.toStdString();
        // The scaled loader refuses every one of these files as well.
        EXPECT_THROW(loadPictureScaled(path(c.name), {4, 4}), PlatformError);
    }
    // The button glyphs' loader refuses them too.
    EXPECT_THROW(loadBitmapFile(path("claims-more.bmp")), PlatformError);
    EXPECT_THROW(loadBitmapFile(path("rows-beyond.bmp")), PlatformError);
    // Row sizes that overflow are reported as this marker, not as a wrapped small count.
    EXPECT_EQ(bitmapFileNeededSize(fixture("bmp_picture/rows_beyond_any_file.bmp")), kBeyondAnyFile);
    // A path the system built with backslashes is named with the desktop's "/" alone.
    for (const char* name : {"missing.png", "cut.jpg", "picture.tif"}) {
        // Only a backslash separates the folder from the name here.
        const QString message = loadFailure(dir.path() + "\\" + name);
        EXPECT_TRUE(message.contains(path(name))) << message.toStdString();
        EXPECT_FALSE(message.contains(u'\\')) << message.toStdString();
    }
}

// A 24-bit bitmap of 2 x 2 blue pixels written by hand: with the old 12-byte core header, or with
// the 40-byte header and a negative height (rows top down), which Qt does not write itself.
QByteArray handMadeBitmap(bool coreHeader)
{
    const int headerSize = coreHeader ? 12 : 40;
    // 2 pixels at 3 bytes each make 6 bytes, padded to a multiple of 4.
    const int pixelBytes = 2 * 8;  // two rows of 6 bytes, padded to 8
    QByteArray out("BM");
    auto put = [&out](quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            out.append(char((value >> (8 * i)) & 0xFF));
    };
    // The file size: 14 + 12 + 16 = 42 with the core header, 14 + 40 + 16 = 70 with the other.
    put(14 + headerSize + pixelBytes, 4);
    put(0, 4);
    put(14 + headerSize, 4);
    // The header's size field is what tells a reader which layout follows.
    put(headerSize, 4);
    if (coreHeader) {
        // Core header fields are 16 bits each.
        for (const quint32 field : {2, 2, 1, 24})  // width, height, planes, bits per pixel
            put(field, 2);
    } else {
        put(2, 4);
        // -2 as a 32-bit two's-complement value; a negative height stores rows top down.
        put(quint32(-2), 4);
        put(1, 2);
        put(24, 2);
        put(0, 4);  // no compression
        put(pixelBytes, 4);
        // Horizontal and vertical resolution, colours used and important colours, all zero.
        for (int unused = 0; unused < 4; ++unused)
            put(0, 4);
    }
    for (int row = 0; row < 2; ++row)
        out.append(QByteArray("\xFF\0\0\xFF\0\0\0\0", 8));
    return out;
}

// A bitmap shorter than its headers say is an incomplete picture, never garbage; every bitmap
// written whole loads, to its last byte.
TEST_F(PictureTest, ABitmapShorterThanItsHeaderSaysIsIncomplete)
{
    // Indexed, 1-bit and alpha images make Qt's bitmap writer use other headers and row layouts.
    QImage indexed(5, 4, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0)});
    indexed.fill(1);
    QImage mono(9, 3, QImage::Format_Mono);
    mono.fill(1);
    QImage alpha(7, 5, QImage::Format_ARGB32);
    alpha.fill(qRgba(10, 20, 30, 128));
    QList<std::pair<const char*, QByteArray>> bitmaps = {
        {"core header", handMadeBitmap(true)},
        {"top down", handMadeBitmap(false)},
    };
    for (const auto& [name, image] : {std::pair{"24-bit", flatImage({7, 5}, qRgb(1, 2, 3))}, std::pair{"32-bit", alpha},
                                      std::pair{"8-bit", indexed}, std::pair{"1-bit", mono}}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, "BMP")) << name;
        bitmaps.append({name, bytes});
    }

    for (const auto& [name, bytes] : bitmaps) {
        SCOPED_TRACE(name);
        // The size the headers call for must equal the whole file, to its last byte.
        EXPECT_EQ(bitmapFileNeededSize(bytes), bytes.size());
        write("whole.bmp", bytes);
        EXPECT_EQ(loadFailure(path("whole.bmp")), "loaded");
        EXPECT_FALSE(loadBitmapFile(path("whole.bmp")).isNull());
        // One byte short, 20 bytes (inside the headers), and 2 bytes (the mark alone).
        for (const qsizetype size : {bytes.size() - 1, qsizetype(20), qsizetype(2)}) {
            write("cut.bmp", bytes.left(size));
            const QString message = loadFailure(path("cut.bmp"));
            // The expected size comes from the cut bytes themselves, so the message states what
            // those bytes' headers claim.
            EXPECT_EQ(message, QStringLiteral("无法打开图片“%1”：BMP 图片文件不完整（只有 %2 字节，应有 %3 字节）")
                                   .arg(path("cut.bmp"))
                                   .arg(size)
                                   .arg(bitmapFileNeededSize(bytes.left(size))));
            EXPECT_THROW(loadBitmapFile(path("cut.bmp")), PlatformError);
        }
    }
}

TEST_F(PictureTest, AnimatedGifKeepsEveryFrameWithItsDelay)
{
    const QList<QRgb> palette = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(0, 0, 0)};
    // Delays of 20, 0 and 7 hundredths. The second file writes no control block at all.
    write("anim.gif", gif({6, 5}, palette, {{0, 20}, {1, 0}, {2, 7}}));
    write("nodelay.gif", gif({6, 5}, palette, {{2, -1}, {1, -1}}));

    const Picture anim = Picture::load(path("anim.gif"));
    ASSERT_EQ(anim.frameCount(), 3);
    EXPECT_TRUE(anim.isAnimated());
    EXPECT_EQ(anim.size(), QSize(6, 5));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(anim.frame(i).pixel(3, 2) & 0xFFFFFF, palette[i] & 0xFFFFFF) << i;
    // Hundredths are multiplied by 10 into milliseconds.
    EXPECT_EQ(anim.frameDelay(0), 200);
    EXPECT_EQ(anim.frameDelay(1), 100);  // a delay of 0 shows for 100 ms
    EXPECT_EQ(anim.frameDelay(2), 70);

    const Picture noDelay = Picture::load(path("nodelay.gif"));
    ASSERT_EQ(noDelay.frameCount(), 2);
    // A frame without a control block also shows for 100 ms.
    EXPECT_EQ(noDelay.frameDelay(0), 100);
    EXPECT_EQ(noDelay.frameDelay(1), 100);
    // Reading pixel (3, 2) needs a result of at least 4 x 3, so a 2 x 2 target does not shrink a
    // GIF; the result is the first frame.
    EXPECT_EQ(loadPictureScaled(path("anim.gif"), {2, 2}).pixel(3, 2) & 0xFFFFFF, palette[0] & 0xFFFFFF);
}

// Picks the smallest of the reductions shown, down to an eighth, that still covers the target. A
// width of 101 rules out a quarter (100) and gives a half, 200 x 150; 30 x 20 allows an eighth,
// with 300 / 8 = 37.5 rounded up to 38. A PNG is never reduced.
TEST_F(PictureTest, ScaledLoadDecodesJpegAtTheReductionThatCovers)
{
    write("big.jpg", encodeJpeg(flatImage({400, 300}, qRgb(10, 120, 240))));
    writeQt("big.png", flatImage({400, 300}, qRgb(10, 120, 240)), "png");
    const struct {
        const char* name;
        QSize target;
        QSize size;
    } cases[] = {
        {"big.jpg", {100, 75}, {100, 75}},   {"big.jpg", {101, 75}, {200, 150}}, {"big.jpg", {30, 20}, {50, 38}},
        {"big.jpg", {800, 600}, {400, 300}}, {"big.jpg", {}, {400, 300}},        {"big.png", {100, 75}, {400, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.target.width() << "x" << c.target.height());
        const QImage image = loadPictureScaled(path(c.name), c.target);
        EXPECT_EQ(image.size(), c.size);
        expectColour(image.pixel(image.width() / 2, image.height() / 2), qRgb(10, 120, 240));
    }
}

// An image control decodes a photo at about the size it draws it, and again when it is drawn
// larger, never at a lower sharpness than a whole decode scaled there; whoever reads its whole
// pixels gets the file's. A file replaced meanwhile is never mistaken for the one shown.
TEST_F(PictureTest, AnImageControlDecodesAPhotoAtTheSizeItDrawsItAndAgainWhenItGrows)
{
    const QSize natural(800, 600);
    write("photo.jpg", encodeJpeg(photoPicture(natural), 90));
    const QImage whole = decodeJpegFile(path("photo.jpg"));
    const auto drawnLike = [&](Image& control) {
        const QImage shown = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
        return pictureDifference(shown, whole.scaled(control.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    };

    Image control;
    control.resize(100, 75);
    control.setStretch(true);
    // The picture reports the file's natural size even though it was decoded smaller.
    control.loadPicture(path("photo.jpg"));
    EXPECT_EQ(control.picture().size(), natural);
    EXPECT_EQ(control.picture().frameToDraw(0, QSize(100, 75)).size(), QSize(100, 75));
    // The drawn result may differ from a whole decode scaled to the control by at most 1.5 on
    // average.
    EXPECT_LE(drawnLike(control).mean, 1.5);

    control.resize(400, 300);
    EXPECT_EQ(control.picture().frameToDraw(0, QSize(400, 300)).size(), QSize(400, 300))
        << "decoded again at half its size, not whole";
    EXPECT_LE(drawnLike(control).mean, 1.5);
    // Asking for the whole image gives exactly the file's full decode.
    EXPECT_EQ(control.picture().image(), whole);

    // Replaced after it was shown: the control's picture stays the one it showed.
    Image other;
    other.resize(100, 75);
    other.setStretch(true);
    other.loadPicture(path("photo.jpg"));
    // The file is overwritten with plain blue while the control still holds its small decode.
    write("photo.jpg", encodeJpeg(flatImage(natural, qRgb(0, 0, 255))));
    other.resize(400, 300);
    // The looser tolerance allows for enlarging the 100 x 75 decode rather than decoding the file
    // again.
    EXPECT_LE(drawnLike(other).mean, 12.0) << "drawn enlarged from what it showed";
    // The whole image stays near the original photo, not the blue file that replaced it.
    const QImage stillShown = other.picture().image();
    EXPECT_EQ(stillShown.size(), natural);
    EXPECT_LE(pictureDifference(stillShown, whole).mean, 12.0);
}

namespace {

TEST(DrawnPicture, IsDrawnOnceWhenItsPixelsAreFirstAskedFor)
{
    int drawn = 0;
    // The drawing function runs only when pixels are first needed; size and kind are given up
    // front.
    const Picture picture = Picture::drawnWhenUsed(QSize(30, 20), Picture::Jpeg, [&drawn] {
        ++drawn;
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(qRgb(1, 2, 3));
        return image;
    });
    // A copy taken before drawing; the counts below show that copies share one drawing.
    const Picture copy = picture;
    EXPECT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(30, 20));
    EXPECT_EQ(picture.kind(), Picture::Jpeg);
    EXPECT_FALSE(picture.isAnimated());
    EXPECT_EQ(drawn, 0) << "its size, kind and frames are known without drawing";

    // An image control takes its size from it, and draws it when it shows.
    Image control;
    control.setAutoSize(true);
    // With auto-size on, the control takes the picture's size without drawing it.
    control.setPicture(copy);
    EXPECT_EQ(control.size(), QSize(30, 20));
    EXPECT_EQ(drawn, 0);
    // Grabbing the control paints it, which draws the picture for the first time.
    EXPECT_EQ(control.grab().toImage().pixel(5, 5), qRgb(1, 2, 3));
    EXPECT_EQ(drawn, 1);

    EXPECT_EQ(picture.image().pixel(29, 19), qRgb(1, 2, 3));
    EXPECT_EQ(picture.frame(0).size(), QSize(30, 20));
    EXPECT_EQ(drawn, 1) << "the copies share the drawing";
}

}  // namespace
