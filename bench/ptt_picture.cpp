/*
 * Benchmarks encoding a generated 1024 x 768 picture to PTT bytes, decoding those bytes, and
 * decoding the PST form of the same picture. photo() builds the picture once. The decode
 * benchmarks encode before their timed loops, so only decoding is timed, and each benchmark
 * reports throughput over the encoded size.
 */
#include "viewer/ptt_picture.h"
#include "viewer/pst_picture.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

// A 1024 x 768 picture with the smooth gradients, flat areas and noise of a photograph, so that
// the PTT rows hold "s" runs as well as differences of every size.
const QImage& photo()
{
    static const QImage image = [] {
        QImage picture(1024, 768, QImage::Format_RGB32);
        quint32 seed = 2024;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // A linear congruential step in unsigned 32-bit arithmetic, wrapping modulo 2^32.
                // The fixed seed gives the same picture on every run.
                seed = seed * 1664525u + 1013904223u;
                // The top four bits, so noise is 0..15.
                const int noise = int(seed >> 28);
                // Flat colour in the first 200 rows, in 64-pixel columns whose index is a multiple
                // of 3, e.g. x = 0..63 and 192..255.
                const bool sky = y < 200 && (x / 64) % 3 == 0;
                picture.setPixel(x, y,
                                 sky ? qRgb(110, 160, 230)
                                     : qRgb((x / 4 + noise) & 0xFF, (y / 3 + noise) & 0xFF, ((x + y) / 8) & 0xFF));
            }
        }
        return picture;
    }();
    return image;
}

void BM_PttEncode(benchmark::State& state)
{
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray ptt = encodePttPicture(photo());
        // Only the last iteration's size is kept, and it is used for every iteration in the
        // throughput.
        bytes = ptt.size();
        benchmark::DoNotOptimize(ptt.constData());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_PttEncode)->Unit(benchmark::kMillisecond);

void BM_PttDecode(benchmark::State& state)
{
    const QByteArray ptt = encodePttPicture(photo());
    for (auto _ : state) {
        const PttReadResult result = decodePttPicture(ptt);
        benchmark::DoNotOptimize(result.image.constBits());
    }
    state.SetBytesProcessed(state.iterations() * ptt.size());
}
BENCHMARK(BM_PttDecode)->Unit(benchmark::kMillisecond);

void BM_PstRead(benchmark::State& state)
{
    // The same second argument goes to both encode and decode.
    const QByteArray pst = encodePstPicture(photo(), 975310);
    for (auto _ : state) {
        const QImage image = decodePstPicture(pst, 975310);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetBytesProcessed(state.iterations() * pst.size());
}
BENCHMARK(BM_PstRead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
