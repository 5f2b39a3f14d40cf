// The memory of the picture viewer on a 60-megapixel photo shown in best fit, turned a quarter and
// zoomed in once, as a person does: the peak resident memory of the whole process over those
// steps (the figure to hold against another viewer's for the same steps), and what it held
// before. Runs headless.
#include "bench_support.h"
#include "model/settings_key.h"
#include "platform/jpeg_codec.h"
#include "start/all_forms.h"
#include "viewer/tform27.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A 9504 x 6336 photo stand-in: gradients with texture, as a camera's.
QByteArray largePhotoJpeg()
{
    QImage image(9504, 6336, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x * 255 / image.width(), y * 255 / image.height(), 128 + ((x / 7 + y / 5) % 64));
    }
    return encodeJpeg(image, 90);
}

// The resident memory of the process at its peak since the peak was last reset, in MB.
double peakResidentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

void BM_TurnAndZoomLargePhoto(benchmark::State& state)
{
    QTemporaryDir dir;
    startViewerOn(dir.path(), largePhotoJpeg());
    SettingsKey().writeInteger(settingsvalue::Picshowpic, 1);
    for (auto _ : state) {
        state.PauseTiming();
        resetPeak();
        Form27->Edit4->clear();
        Form27->ShowBrowser();
        Form27->Timer1->fire();
        benchmark::DoNotOptimize(Form27->grab());
        state.counters["shown_mb"] = peakResidentMb();
        state.ResumeTiming();
        Form27->N902Click();
        Form27->N5Click();
        Form27->Timer2->fire();
        benchmark::DoNotOptimize(Form27->grab());
        state.PauseTiming();
        state.counters["peak_mb"] = peakResidentMb();
        Form27->hide();
        state.ResumeTiming();
    }
    destroyForms();
}

}  // namespace

BENCHMARK(BM_TurnAndZoomLargePhoto)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    return runViewerBenchmarks(argc, argv);
}
