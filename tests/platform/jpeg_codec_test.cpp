/*
 * Tests the JPEG functions: encodeJpeg, decodeJpeg at reductions 1, 2, 4 and 8, decodeJpegArea,
 * jpegImageSize and jpegScaleToCover. Pictures come from gradientImage, or from flatJpeg through
 * libjpeg directly for grey and CMYK files, and are compared by meanChannelDifference or pixel for
 * pixel. markerAt finds JPEG markers so tests can read header fields or cut the byte stream at
 * known places, and stderrOf redirects file descriptor 2 so tests can check that decoding prints
 * nothing, even on damaged data.
 */
#include "platform/jpeg_codec.h"
#include "platform/core/platform_error.h"
#include "support/qt_printers.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

// Smooth gradients in all three channels: what a photo's JPEG keeps well.
QImage gradientImage(int width, int height)
{
    // Red rises with x, green with y and blue falls along the diagonal; integer division keeps
    // every channel within 0..255.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 255 - (x + y) * 255 / (width + height)));
    }
    return image;
}

// Mean absolute difference per channel over all pixels, alpha ignored; b is indexed by a's size,
// so both must be the same size.
double meanChannelDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

bool everyPixelOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        // Reads each scanline as QRgb values, which needs a 32-bit format such as the RGB32 the
        // decoder returns.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

qsizetype markerAt(const QByteArray& jpeg, uchar marker)
{
    // Index of the first 0xFF byte followed by the given code, or -1; tests use it for the frame
    // header (0xC0) and the start of scan (0xDA).
    return jpeg.indexOf(QByteArray("\xFF", 1) + char(marker));
}

// A flat 16 x 16 JPEG in a colour space that encodeJpeg never writes, written with libjpeg
// itself: one grey sample or four CMYK samples per pixel, as stored in the file.
QByteArray flatJpeg(J_COLOR_SPACE space, std::vector<JSAMPLE> samples, bool adobeMarker)
{
    jpeg_compress_struct info = {};
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer; it is copied into out and freed with free once the
    // compressor is destroyed.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 16;
    info.image_height = 16;
    info.input_components = int(samples.size());
    // One sample per pixel is taken as grey input, four as CMYK; jpeg_set_colorspace then chooses
    // what the file stores, so CMYK input can be written as YCCK.
    info.in_color_space = samples.size() == 1 ? JCS_GRAYSCALE : JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, space);
    // Set after jpeg_set_colorspace, which sets this flag itself for CMYK and YCCK, so the plain
    // CMYK case really lacks the marker.
    info.write_Adobe_marker = adobeMarker;
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row;
    // The picture is flat, so one row of 16 pixels serves for every scanline.
    for (int x = 0; x < 16; ++x)
        row.insert(row.end(), samples.begin(), samples.end());
    JSAMPROW rowPointer = row.data();
    while (info.next_scanline < info.image_height)
        jpeg_write_scanlines(&info, &rowPointer, 1);
    jpeg_finish_compress(&info);
    QByteArray out(reinterpret_cast<const char*>(buffer), qsizetype(size));
    jpeg_destroy_compress(&info);
    free(buffer);
    return out;
}

// Everything written to stderr while f runs.
template <class F>
QByteArray stderrOf(F&& f)
{
    QTemporaryFile capture;
    EXPECT_TRUE(capture.open());
    // Flushing before each switch sends buffered text to the right place; dup keeps the real
    // stderr so dup2 can restore it after f.
    std::fflush(stderr);
    const int saved = dup(2);
    dup2(capture.handle(), 2);
    f();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    capture.seek(0);
    return capture.readAll();
}

}  // namespace

TEST(JpegCodec, DecodesAtEachReductionWithLibjpegsRoundedUpSizes)
{
    const QByteArray jpeg = encodeJpeg(gradientImage(203, 101));
    const struct {
        int denominator;
        QSize size;
    } cases[] = {{1, {203, 101}}, {2, {102, 51}}, {4, {51, 26}}, {8, {26, 13}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.denominator);
        const QImage image = decodeJpeg(jpeg, c.denominator);
        EXPECT_EQ(image.size(), c.size);
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_TRUE(everyPixelOpaque(image));
        // The reduced picture is the whole picture made small, not a corner of it.
        EXPECT_LT(meanChannelDifference(image, gradientImage(203, 101).scaled(c.size)), 4.0);
    }
    // Only 1, 2, 4 and 8 are accepted as denominators.
    EXPECT_THROW(decodeJpeg(jpeg, 3), PlatformError);
}

TEST(JpegCodec, RoundTripKeepsColoursAndWritesBaseline420)
{
    const QImage original = gradientImage(120, 80);
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888}) {
        SCOPED_TRACE(int(format));
        const QByteArray jpeg = encodeJpeg(original.convertToFormat(format));
        const QImage decoded = decodeJpeg(jpeg);
        ASSERT_EQ(decoded.size(), original.size());
        EXPECT_LT(meanChannelDifference(decoded, original), 2.0);

        const qsizetype frame = markerAt(jpeg, 0xC0);  // baseline; progressive would be 0xC2
        ASSERT_GE(frame, 0);
        EXPECT_EQ(markerAt(jpeg, 0xC2), -1);
        // In the frame header the marker and length take four bytes, precision one, height and
        // width two each, so byte 9 is the component count and byte 11 the first component's
        // sampling factors, 0x22 meaning 2 across and 2 down.
        EXPECT_EQ(uchar(jpeg[frame + 9]), 3);      // three components: 24-bit colour
        EXPECT_EQ(uchar(jpeg[frame + 11]), 0x22);  // luma sampled 2 x 2: 4:2:0
    }
    // The second argument is the quality: lower quality gives a smaller file.
    EXPECT_LT(encodeJpeg(gradientImage(200, 200), 10).size(), encodeJpeg(gradientImage(200, 200), 95).size());
    // An empty image cannot be encoded.
    EXPECT_THROW(encodeJpeg(QImage()), PlatformError);
}

TEST(JpegCodec, DecodesGreyAndCmykPictures)
{
    // Ink C 55, M 155, Y 205, K 51 is RGB (200, 100, 50) darkened by K: (160, 80, 40). Adobe's
    // files store the inverted amounts.
    const struct {
        const char* name;
        QByteArray jpeg;
        QRgb expected;
    } cases[] = {
        {"grey", flatJpeg(JCS_GRAYSCALE, {200}, false), qRgb(200, 200, 200)},
        {"Adobe CMYK", flatJpeg(JCS_CMYK, {200, 100, 50, 204}, true), qRgb(160, 80, 40)},
        {"Adobe YCCK", flatJpeg(JCS_YCCK, {200, 100, 50, 204}, true), qRgb(160, 80, 40)},
        {"plain CMYK", flatJpeg(JCS_CMYK, {55, 155, 205, 51}, false), qRgb(160, 80, 40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = decodeJpeg(c.jpeg);
        ASSERT_EQ(image.size(), QSize(16, 16));
        const QRgb pixel = image.pixel(8, 8);
        // A tolerance of 4 allows for lossy coding.
        EXPECT_NEAR(qRed(pixel), qRed(c.expected), 4);
        EXPECT_NEAR(qGreen(pixel), qGreen(c.expected), 4);
        EXPECT_NEAR(qBlue(pixel), qBlue(c.expected), 4);
        EXPECT_TRUE(everyPixelOpaque(image));
        // At 1/8 the 16x16 picture becomes 2x2.
        EXPECT_EQ(decodeJpeg(c.jpeg, 8).size(), QSize(2, 2));
    }
}

TEST(JpegCodec, BadDataThrowsAClearError)
{
    const QByteArray good = encodeJpeg(gradientImage(64, 48));
    QByteArray random(500, '\0');
    QRandomGenerator generator(7);
    for (char& byte : random)
        byte = char(generator.bounded(256));
    // The seed makes the bytes the same on every run; the first byte is set so the data cannot
    // begin with 0xFF, the byte every JPEG marker starts with.
    random[0] = 0x12;
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        gradientImage(8, 8).save(&buffer, "PNG");
    }
    QByteArray emptyFrame = good;
    const qsizetype frame = markerAt(good, 0xC0);
    // Bytes 5 and 6 after the frame marker hold the height.
    emptyFrame[frame + 5] = 0;  // height 0
    emptyFrame[frame + 6] = 0;

    const struct {
        const char* name;
        QByteArray data;
        QString message;
    } cases[] = {
        {"empty", QByteArray(), QStringLiteral("JPEG 图片数据为空")},
        {"random bytes", random, QStringLiteral("不是 JPEG 图片")},
        {"PNG data", png, QStringLiteral("不是 JPEG 图片")},
        {"cut in the scan", good.left(good.size() / 2), QStringLiteral("JPEG 图片不完整")},
        {"cut in the header", good.left(frame + 4), QStringLiteral("JPEG 图片不完整")},
        {"start marker only", good.left(2), QStringLiteral("JPEG 图片不完整")},
        {"height 0", emptyFrame, QStringLiteral("JPEG 图片已损坏")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each error must carry its message and libjpeg must print nothing while reporting it.
        const QByteArray printed = stderrOf([&] {
            try {
                // Denominator 2 sends the bad data through the reduced decode path.
                decodeJpeg(c.data, 2);
                ADD_FAILURE() << "decoded";
            } catch (const PlatformError& error) {
                EXPECT_TRUE(error.message().startsWith(c.message)) << error.message().toStdString();
            }
        });
        EXPECT_EQ(printed, QByteArray());
    }
}

TEST(JpegCodec, AFileCutShortGivesTheRowsItHoldsToACallerThatTakesThem)
{
    const QByteArray good = encodeJpeg(gradientImage(64, 64));
    const QImage whole = decodeJpeg(good);
    // Half of the picture's data.
    const qsizetype scan = markerAt(good, 0xDA);
    // Cut halfway between the start of scan and the end, so roughly the top half of the rows' data
    // remains.
    const QByteArray cut = good.left(scan + (good.size() - scan) / 2);

    // Starts true so the call must clear it for a whole file.
    bool truncated = true;
    EXPECT_EQ(decodeJpeg(good, 1, &truncated), whole);
    EXPECT_FALSE(truncated);

    QImage image;
    const QByteArray printed = stderrOf([&] { image = decodeJpeg(cut, 1, &truncated); });
    EXPECT_EQ(printed, QByteArray());
    EXPECT_TRUE(truncated);
    ASSERT_EQ(image.size(), whole.size());
    EXPECT_EQ(image.copy(0, 0, 64, 8), whole.copy(0, 0, 64, 8)) << "the rows the file holds";
    EXPECT_NE(image.copy(0, 48, 64, 16), whole.copy(0, 48, 64, 16)) << "the rest is missing";
    // A reduced decode of the cut file is accepted too, at the full reduced size.
    EXPECT_EQ(decodeJpeg(cut, 2, &truncated).size(), QSize(32, 32));

    // An area in the top rows lies before the cut, so it is complete even though the file is not.
    const JpegArea top = decodeJpegArea(cut, QRect(8, 0, 16, 4), &truncated);
    EXPECT_FALSE(truncated) << "the rows above the cut are all there";
    EXPECT_EQ(top.image, whole.copy(top.area));
    const JpegArea bottom = decodeJpegArea(cut, QRect(8, 48, 16, 8), &truncated);
    EXPECT_TRUE(truncated);
    EXPECT_EQ(bottom.image.size(), bottom.area.size());

    // A file cut before its picture begins has nothing to show.
    const qsizetype frame = markerAt(good, 0xC0);
    // Cut inside the frame header, the file has no picture to return even to a caller that accepts
    // truncation.
    EXPECT_THROW(decodeJpeg(good.left(frame + 4), 1, &truncated), PlatformError);
    EXPECT_THROW(decodeJpeg(cut), PlatformError) << "refused where the caller does not take it";
}

TEST(JpegCodec, ToleratesHarmlessDamageWithoutPrinting)
{
    // Stray bytes between two header markers: libjpeg warns and decodes the picture.
    QByteArray jpeg = encodeJpeg(gradientImage(64, 48));
    // Three stray bytes go just before the frame header marker.
    jpeg.insert(markerAt(jpeg, 0xC0), QByteArray("\x01\x02\x03", 3));
    QImage image;
    const QByteArray printed = stderrOf([&] { image = decodeJpeg(jpeg); });
    EXPECT_EQ(image.size(), QSize(64, 48));
    EXPECT_EQ(printed, QByteArray());
}

TEST(JpegCodec, ImageSizeReadsOnlyTheHeader)
{
    const QByteArray jpeg = encodeJpeg(gradientImage(203, 101));
    const qsizetype scan = markerAt(jpeg, 0xDA);
    // The scan header's length is a big-endian field right after its marker, so this cut keeps
    // every header but no scan data.
    const int scanHeaderLength = (uchar(jpeg[scan + 2]) << 8) | uchar(jpeg[scan + 3]);
    EXPECT_EQ(jpegImageSize(jpeg), QSize(203, 101));
    EXPECT_EQ(jpegImageSize(jpeg.left(scan + 2 + scanHeaderLength)), QSize(203, 101));
    // Cut just before the scan header, no size is reported, though the frame header is present.
    EXPECT_FALSE(jpegImageSize(jpeg.left(scan)).isValid());
    EXPECT_FALSE(jpegImageSize(QByteArray()).isValid());
    EXPECT_FALSE(jpegImageSize(QByteArray("GIF89a....")).isValid());
}

TEST(JpegCodec, ScaleToCoverPicksTheLargestReductionThatStillCovers)
{
    const struct {
        QSize full;
        QSize target;
        int denominator;
    } cases[] = {
        {{800, 600}, {100, 75}, 8},  // exact fit at 1/8
        {{800, 600}, {101, 75}, 4},
        {{800, 600}, {100, 76}, 4},
        {{801, 600}, {101, 75}, 8},   // ceil(801 / 8) = 101
        {{800, 600}, {200, 150}, 4},  // exact fit at 1/4
        {{800, 600}, {400, 300}, 2},  // exact fit at 1/2
        {{800, 600}, {401, 10}, 1},
        {{800, 600}, {800, 600}, 1},
        {{800, 600}, {1600, 1200}, 1},
        {{600, 800}, {100, 75}, 4},  // both directions must cover
        {{4000, 3000}, {1024, 768}, 2},
        {{10, 10}, {1, 1}, 8},  // ceil(10 / 8) = 2 still covers 1
        {{0, 0}, {1, 1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.full.width() << "x" << c.full.height() << " -> " << c.target.width() << "x"
                                        << c.target.height());
        EXPECT_EQ(jpegScaleToCover(c.full, c.target), c.denominator);
    }
}

TEST(JpegCodec, AnAreaDecodesToTheSamePixelsAsTheWholePicture)
{
    // Noise over gradients, so that every block differs, in 4:2:0 (whose colour is smoothed
    // across blocks) and as written by a grey and a CMYK writer.
    QImage noisy = gradientImage(203, 141);
    QRandomGenerator generator(11);
    for (int y = 0; y < noisy.height(); ++y) {
        for (int x = 0; x < noisy.width(); ++x) {
            const QRgb p = noisy.pixel(x, y);
            // n lies in -20..19; it raises red and lowers green, clamped to 0..255.
            const int n = int(generator.bounded(40)) - 20;
            noisy.setPixel(x, y, qRgb(qBound(0, qRed(p) + n, 255), qBound(0, qGreen(p) - n, 255), qBlue(p)));
        }
    }
    const QByteArray colour = encodeJpeg(noisy);
    const QImage whole = decodeJpeg(colour);
    const struct {
        QRect wanted;
        // For x 37 the area starts at 33, one past the boundary at 32; for x 32, on a boundary, at
        // 17, one past 16; rows and right edges stay as asked, clipped to 203x141.
        QRect decoded;  // from the 16-pixel block boundary before the area, less one column
    } cases[] = {
        {{37, 21, 100, 50}, {33, 21, 104, 50}}, {{32, 21, 100, 50}, {17, 21, 115, 50}},
        {{0, 0, 16, 1}, {0, 0, 16, 1}},         {{200, 140, 10, 10}, {193, 140, 10, 1}},  // cut at the picture's edges
        {{-5, -5, 300, 300}, {0, 0, 203, 141}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wanted.x() << "," << c.wanted.y());
        const JpegArea part = decodeJpegArea(colour, c.wanted);
        EXPECT_EQ(part.area, c.decoded);
        ASSERT_EQ(part.image.size(), part.area.size());
        // The whole decode is the reference, so areas must match it exactly, not nearly.
        EXPECT_EQ(part.image, whole.copy(part.area)) << "the same pixels as the whole decode";
    }

    const QByteArray cmyk = flatJpeg(JCS_CMYK, {55, 155, 205, 51}, false);
    const JpegArea inked = decodeJpegArea(cmyk, QRect(4, 4, 4, 4));
    // The CMYK path gives the same pixels as its whole decode too.
    EXPECT_EQ(inked.image, decodeJpeg(cmyk).copy(inked.area));

    // An area outside the picture, rows past a cut, and data that is not JPEG all throw.
    EXPECT_THROW(decodeJpegArea(colour, QRect(300, 300, 10, 10)), PlatformError) << "outside the picture";
    EXPECT_THROW(decodeJpegArea(colour.left(colour.size() / 2), QRect(0, 100, 50, 20)), PlatformError)
        << "rows beyond the end of a cut file";
    EXPECT_THROW(decodeJpegArea(QByteArray("GIF89a...."), QRect(0, 0, 1, 1)), PlatformError);
}
