#include "platform/core/platform_error.h"
#include "platform/jpeg_codec.h"
#include "platform/picture.h"
#include "support/photo_picture.h"
#include "viewer/picture_checks.h"
#include "viewer/pst_picture.h"
#include "viewer/ptt_picture.h"
#include "viewer/scaled_jpeg.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <functional>

namespace {

qint64 addressSpaceInUse()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// Reads with the memory of the process held to 48 MB more than it has, and ends the process:
// with 0 when the read is refused as an incomplete file, with 1 when it is refused otherwise
// (a reader that allocates the picture its header claims runs out of memory), with 2 when it
// reads. What happened is printed.
[[noreturn]] void readUnderCeiling(const std::function<void()>& read)
{
    const rlim_t ceiling = rlim_t(addressSpaceInUse()) + (rlim_t(48) << 20);
    const rlimit limit{ceiling, ceiling};
    setrlimit(RLIMIT_AS, &limit);
    try {
        read();
    } catch (const PlatformError& error) {
        std::fprintf(stderr, "refused: %s\n", qPrintable(error.message()));
        _exit(error.message().contains(QStringLiteral("不完整")) ? 0 : 1);
    }
    std::fprintf(stderr, "read\n");
    _exit(2);
}

void putBigEndian16(QByteArray& bytes, qsizetype at, int value)
{
    bytes[at] = char(value >> 8);
    bytes[at + 1] = char(value & 0xFF);
}

// A real JPEG of 64 x 64 pixels whose frame header says 16000 x 16000: the picture a few
// kilobytes claim, and the coded blocks that stop after the first of its rows.
QByteArray claimingJpeg(bool progressive)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(photoPicture(QSize(64, 64)));
    const qsizetype frame = jpeg.indexOf(progressive ? "\xFF\xC2" : "\xFF\xC0");
    putBigEndian16(jpeg, frame + 5, 16000);
    putBigEndian16(jpeg, frame + 7, 16000);
    return jpeg;
}

QByteArray littleEndian(std::initializer_list<std::pair<quint32, int>> fields)
{
    QByteArray bytes;
    for (const auto& [value, size] : fields) {
        for (int i = 0; i < size; ++i)
            bytes.append(char(value >> (8 * i) & 0xFF));
    }
    return bytes;
}

// An 8-bit bitmap of 8000 x 8000 pixels coded in runs, whose runs end at once.
QByteArray claimingBitmap()
{
    const quint32 pixelsAt = 14 + 40 + 1024;
    QByteArray bmp = "BM" + littleEndian({{pixelsAt + 2, 4}, {0, 4}, {pixelsAt, 4}});
    bmp += littleEndian(
        {{40, 4}, {8000, 4}, {8000, 4}, {1, 2}, {8, 2}, {1, 4}, {2, 4}, {0, 4}, {0, 4}, {0, 4}, {0, 4}});
    bmp += QByteArray(1024, '\0');
    bmp += QByteArray("\0\x01", 2);  // the end of the picture
    return bmp;
}

// A PNG of 16 x 16 pixels whose header says 5000 x 5000.
QByteArray claimingPng()
{
    QByteArray png = pictureFileOf(photoPicture(QSize(16, 16)), "PNG");
    const auto putBigEndian32 = [&png](qsizetype at, quint32 value) {
        putBigEndian16(png, at, int(value >> 16));
        putBigEndian16(png, at + 2, int(value & 0xFFFF));
    };
    putBigEndian32(16, 5000);
    putBigEndian32(20, 5000);
    putBigEndian32(29, pngChunkCheck(png.mid(12, 17)));
    return png;
}

// A GIF of one pixel on a canvas of 5000 x 5000.
QByteArray claimingGif()
{
    QByteArray gif = "GIF89a" + littleEndian({{5000, 2}, {5000, 2}, {0x80, 1}, {0, 1}, {0, 1}});
    gif += QByteArray("\0\0\0\xFF\xFF\xFF", 6);
    gif += ',' + littleEndian({{0, 2}, {0, 2}, {1, 2}, {1, 2}, {0, 1}});
    gif += QByteArray("\x02\x02\x44\x01\x00;", 6);  // clear, pixel 0, end in 3-bit codes
    return gif;
}

// An icon whose one 32-bit picture says 4000 x 4000 with nothing after its header.
QByteArray claimingIcon()
{
    QByteArray ico = littleEndian({{0, 2}, {1, 2}, {1, 2}});
    ico += littleEndian({{0, 1}, {0, 1}, {0, 1}, {0, 1}, {1, 2}, {32, 2}, {40, 4}, {22, 4}});
    ico += littleEndian(
        {{40, 4}, {4000, 4}, {8000, 4}, {1, 2}, {32, 2}, {0, 4}, {0, 4}, {0, 4}, {0, 4}, {0, 4}, {0, 4}});
    return ico;
}

}  // namespace

TEST(PictureClaims, AFewBytesClaimingAHugePictureAreRefusedAsIncompleteBeforeAnyAllocation)
{
    // Each read runs in a process started afresh, whose memory holds nothing freed by others.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The readers that are plug-ins are found before the memory is held.
    QImageReader::supportedImageFormats();
    QTemporaryDir dir;
    const auto file = [&](const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return path;
    };
    const QByteArray ptt = "20000,5000,2" + QByteArray::number(pttColourCheck(0)) + ",\r\n";
    const QByteArray jpeg = claimingJpeg(false);
    const QString progressive = file("progressive.jpg", claimingJpeg(true));
    const QString jpg = file("photo.jpg", jpeg);
    const QString bmp = file("runs.bmp", claimingBitmap());
    const QString png = file("picture.png", claimingPng());
    const QString gif = file("canvas.gif", claimingGif());
    const QString ico = file("icon.ico", claimingIcon());

    const struct {
        const char* reader;
        std::function<void()> read;
    } cases[] = {
        {"PTT", [&] { decodePttPicture(ptt); }},
        {"PST", [&] { decodePstPicture(PstTransform(jpeg, 1234), 1234); }},
        {"JPEG", [&] { Picture::load(jpg); }},
        {"the start frame's early decode", [&] { readJpegShownPart(progressive, QSize(1920, 1080)); }},
        {"BMP in runs", [&] { Picture::load(bmp); }},
        {"PNG", [&] { Picture::load(png); }},
        {"GIF", [&] { Picture::load(gif); }},
        {"ICO", [&] { Picture::load(ico); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reader);
        EXPECT_EXIT(readUnderCeiling(c.read), testing::ExitedWithCode(0), "");
    }

    // The ceiling holds: a picture of that size cannot be had under it (a sanitizer's allocator
    // ends the process instead of failing the allocation).
    EXPECT_EXIT(
        readUnderCeiling([] {
            if (QImage(4000, 4000, QImage::Format_RGB32).isNull())
                throw PlatformError(QStringLiteral("不完整"));
        }),
        [](int status) { return !WIFEXITED(status) || WEXITSTATUS(status) != 2; }, "");
}
