/*
 * Benchmarks JPEG decoding of one generated 4000 x 3000 photo at full scale and at a denominator
 * of 4, and loading the same photo from a file through Picture::load. photo() builds the image,
 * its JPEG bytes and its file once, on first use, so that work stays outside every timed loop.
 * decodeAt reports the compressed size as a "bytes" counter.
 */
#include "platform/jpeg_codec.h"
#include "platform/picture.h"

#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A 12-megapixel camera photo stand-in: soft gradients with sensor-like noise, which costs the
// decoder about what a real photo does. Made once, as JPEG bytes and as a file.
struct Photo {
    QByteArray jpeg;
    QTemporaryDir dir;
    QString path;

    Photo()
    {
        const int width = 4000, height = 3000;
        QImage image(width, height, QImage::Format_RGB32);
        QRandomGenerator noise(12345);
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                // bounded(25) gives 0..24, so n runs from -12 to 12 and is shared by all three
                // channels of the pixel.
                const int n = int(noise.bounded(25)) - 12;
                // Red ramps with x and green with y, e.g. x = 2000 gives 2000 * 255 / 4000 = 127.
                // Blue is 128 plus a 0..63 diagonal pattern, and qBound keeps each channel in
                // 0..255 after the noise, e.g. 0 - 12 becomes 0.
                line[x] = qRgb(qBound(0, x * 255 / width + n, 255), qBound(0, y * 255 / height + n, 255),
                               qBound(0, 128 + ((x / 7 + y / 5) % 64) + n, 255));
            }
        }
        jpeg = encodeJpeg(image, 90);
        path = dir.filePath("photo.jpg");
        QFile file(path);
        // jpeg is set whether or not the file opens, so the decode benchmarks do not depend on the
        // file being written.
        if (file.open(QIODevice::WriteOnly))
            file.write(jpeg);
    }
};

const Photo& photo()
{
    // Built on the first call from whichever benchmark runs first, then kept, with its temporary
    // folder, until the program exits.
    static const Photo instance;
    return instance;
}

void decodeAt(benchmark::State& state, int denominator)
{
    const QByteArray& jpeg = photo().jpeg;
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeJpeg(jpeg, denominator));
    // Set once after the loop: the size of the compressed input, not a per-iteration sum.
    state.counters["bytes"] = double(jpeg.size());
}

void BM_DecodeFullScale(benchmark::State& state)
{
    decodeAt(state, 1);
}

void BM_DecodeQuarterScale(benchmark::State& state)
{
    decodeAt(state, 4);
}

void BM_PictureLoad(benchmark::State& state)
{
    const QString& path = photo().path;
    for (auto _ : state)
        benchmark::DoNotOptimize(Picture::load(path));
}

}  // namespace

BENCHMARK(BM_DecodeFullScale)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeQuarterScale)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureLoad)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
