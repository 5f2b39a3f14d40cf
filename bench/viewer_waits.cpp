// How long the picture viewer's window waits, in wall time, on 12-megapixel photos: a slideshow's
// step, from its timer to the end of its transition, with the surface showing pictures at their
// own size and fitted to the screen; and a turn of the picture manager's page, from the scroll
// bar to the last thumbnail of the page. The event loop runs meanwhile as the program runs it.
//
// Counters: longest_wait_ms is the most a 5 ms timer of the window's loop came late during the
// step or the turn (the window's longest stall, whether its thread computed or waited);
// window_thread_ms is the window thread's CPU time, decoding threads left out.
#include "bench_support.h"
#include "loop_waits.h"
#include "model/settings_key.h"
#include "platform/jpeg_codec.h"
#include "start/all_forms.h"
#include "support/photo_picture.h"
#include "viewer/picture_prefetch.h"
#include "viewer/tform27.h"
#include "viewer/tform42.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int kPhotos = 36;

// A folder of photos (three distinct ones, written as often as the folder needs) and the windows
// made as the entry makes them, in viewer mode on the first photo.
struct Viewer {
    QTemporaryDir dir;

    Viewer()
    {
        QList<QByteArray> distinct;
        for (int seed = 0; seed < 3; ++seed)
            distinct.append(encodeJpeg(photoPicture(QSize(4000 + seed * 8, 3000)), 90));
        for (int i = 0; i < kPhotos; ++i)
            writeFile(dir.filePath(QStringLiteral("photos/%1.jpg").arg(i, 2, 10, QLatin1Char('0'))),
                      distinct[i % distinct.size()]);
        startViewerAt(dir.path(), dir.filePath("photos/00.jpg"));
        Form27->ShowBrowser();
        Form27->Timer1->fire();
    }
};

Viewer& viewer()
{
    static Viewer instance;
    return instance;
}

// Runs the event loop until done says so, timing the window's waits meanwhile.
void runLoopUntil(const std::function<bool()>& done, double& longest, double& cpuMs)
{
    const double before = interfaceThreadCpuMs();
    LoopWaits waits;
    QEventLoop loop;
    QTimer check;
    QElapsedTimer limit;
    limit.start();
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || limit.elapsed() > 60000)
            loop.quit();
    });
    check.start(1);
    if (!done())
        loop.exec();
    longest = qMax(longest, waits.longestMs());
    cpuMs += interfaceThreadCpuMs() - before;
}

// fit 0: the surface shows pictures at their own size ("平铺"), 1: fitted to the screen ("居中").
void BM_SlideshowStep(benchmark::State& state)
{
    viewer();
    if (state.range(0) == 0)
        Form27->N14Click();
    else
        Form27->N15Click();
    Form27->StartSlideshow();
    double longest = 0;
    double cpuMs = 0;
    const auto stepEnded = [] { return !Form27->PictureComing() && !Form27->PicShow1->busy(); };
    runLoopUntil(stepEnded, longest, cpuMs);
    longest = 0;
    cpuMs = 0;
    for (auto _ : state) {
        Form27->Timer3->fire();
        runLoopUntil(stepEnded, longest, cpuMs);
        // The slideshow's interval: the next slide is decoded meanwhile.
        state.PauseTiming();
        Form27->Prefetch->waitForDone();
        state.ResumeTiming();
    }
    Form27->StopSlideshow(false);
    Form27->WaitForPictures();
    state.counters["longest_wait_ms"] = longest;
    state.counters["window_thread_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}

// Turns the manager's page down to the last page and up to the first again, one turn an
// iteration.
void BM_ManagerPageTurn(benchmark::State& state)
{
    viewer();
    Form27->FormDblClick();
    Form42->activateForm();
    Form42->WaitForThumbnails();
    const auto pageShows = [] {
        for (int slot = 1; slot <= 12; ++slot) {
            if (Form42->Images[slot]->visible() && Form42->Images[slot]->picture().isNull())
                return false;
        }
        return true;
    };
    double longest = 0;
    double cpuMs = 0;
    bool down = true;
    for (auto _ : state) {
        if (down ? Form42->ScrollBar1->position() == Form42->ScrollBar1->max() : Form42->ScrollBar1->position() == 0)
            down = !down;
        Form42->ScrollBar1->scrollBy(down ? ScrollBar::LineDown : ScrollBar::LineUp);
        runLoopUntil(pageShows, longest, cpuMs);
    }
    state.counters["longest_wait_ms"] = longest;
    state.counters["window_thread_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_SlideshowStep)->Arg(0)->Arg(1)->Iterations(6)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ManagerPageTurn)->Iterations(12)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return runViewerBenchmarks(argc, argv);
}
