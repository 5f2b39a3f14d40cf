// Time to the first frame of the picture viewer: the program started with a 12-megapixel JPEG,
// from the browser's showing to its first painted frame, at the picture's own size (decoded
// whole) and in best fit (decoded at the largest reduction that covers the screen). Runs headless.
#include "bench_support.h"
#include "model/settings_key.h"
#include "platform/jpeg_codec.h"
#include "start/all_forms.h"
#include "viewer/tform27.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A camera photo stand-in, 4000 x 3000: soft gradients with sensor-like noise.
QByteArray photoJpeg()
{
    const int width = 4000, height = 3000;
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator noise(12345);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int n = int(noise.bounded(25)) - 12;
            line[x] = qRgb(qBound(0, x * 255 / width + n, 255), qBound(0, y * 255 / height + n, 255),
                           qBound(0, 128 + ((x / 7 + y / 5) % 64) + n, 255));
        }
    }
    return encodeJpeg(image, 90);
}

// The program folder with the photo alone in its picture folder, and the windows made as the
// entry makes them, in viewer mode.
struct Viewer {
    QTemporaryDir dir;

    Viewer() { startViewerOn(dir.path(), photoJpeg()); }
};

Viewer& viewer()
{
    static Viewer instance;
    return instance;
}

void firstFrame(benchmark::State& state, bool bestFit)
{
    viewer();
    SettingsKey().writeInteger(settingsvalue::Picshowpic, bestFit ? 1 : 0);
    for (auto _ : state) {
        Form27->Edit4->clear();
        Form27->ShowBrowser();
        Form27->Timer1->fire();
        benchmark::DoNotOptimize(Form27->grab());
        state.PauseTiming();
        Form27->hide();
        state.ResumeTiming();
    }
    state.counters["decoded_width"] = Form27->Image1->picture().width();
}

void BM_FirstFrameActualSize(benchmark::State& state)
{
    firstFrame(state, false);
}

void BM_FirstFrameBestFit(benchmark::State& state)
{
    firstFrame(state, true);
}

}  // namespace

BENCHMARK(BM_FirstFrameActualSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrameBestFit)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runViewerBenchmarks(argc, argv);
}
