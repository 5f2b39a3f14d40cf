// A played album whose sub images show phone photos (4000 x 3000 JPEGs made at run time) in
// slots of 136 x 88, beside the same album with small pictures: the start (the interface loader,
// the start element's pages and the first paint of the main window) and a page turn. A phone
// photo is drawn from the thumbnail its camera keeps in it, a photo without one is decoded at
// about the size its slot shows it, off the window's thread: the album holds little more than
// what it shows, and with thumbnails its start costs about what the small pictures' does. Each
// start and each turn runs from the window thread's event loop, as a click does, and lasts until
// every slot shows its picture.
//
// Counters: held_mb is the process's resident memory after the last start, freed memory given
// back first; interface_thread_ms is the window thread's CPU time, decoding threads left out and
// the ticks that measure the waits below included (about 2 events a millisecond);
// longest_wait_ms is the longest the event loop came back late (a timer due every millisecond or
// an event posted by it), over all iterations, in wall time: what a user would wait for the
// window to answer; last_slot_ms is the time from the click to the last slot's picture.
#include "bench_support.h"
#include "forms/program_environment.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform2.h"
#include "forms/tform3.h"
#include "loop_waits.h"
#include "platform/core/ini_file.h"
#include "platform/core/registry.h"
#include "platform/core/text_codec.h"
#include "platform/jpeg_codec.h"
#include "player/page_pictures.h"
#include "start/all_forms.h"
#include "support/photo_picture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr int kRowsPerPage = 20;

// A phone photo stand-in: soft gradients with sensor-like noise, which costs the decoder about
// what a photo does (about 5 MB at quality 90 for 4000 x 3000). With `thumbnail`, its EXIF block
// keeps the 160 x 120 thumbnail that a camera writes into every photo.
QByteArray photoJpeg(QSize size, int seed, bool thumbnail)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator noise{quint32(seed)};
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int n = int(noise.bounded(25)) - 12;
            line[x] = qRgb(qBound(0, x * 255 / size.width() + n, 255), qBound(0, y * 255 / size.height() + n, 255),
                           qBound(0, (seed * 40 + (x / 7 + y / 5) % 64) % 256 + n, 255));
        }
    }
    const QByteArray photo = encodeJpeg(image, 90);
    if (!thumbnail)
        return photo;
    const QSize small = size.scaled(QSize(160, 120), Qt::KeepAspectRatio);
    return withExifOrientation(photo, 1, false,
                               encodeJpeg(image.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 90));
}

// A played album that opens on main image 1, whose page file puts a picture on each of the 20
// sub images of a page, pages enough for all pictures; every sub image is 136 x 88, stretched.
// Ten distinct photos are made once and written as often as the album needs.
struct Album {
    QTemporaryDir dir;

    Album(int pictures, QSize pictureSize, bool thumbnails)
    {
        QString text = QStringLiteral(
            "[sys]\r\nkeep=true\r\n[form25]\r\ndown=11\r\n"
            "[spicture1]\r\nvisible=true\r\ntop=10\r\nleft=10\r\nwidth=80\r\nheight=60\r\n");
        for (int row = 1; row <= kRowsPerPage; ++row) {
            text += QStringLiteral(
                        "[picture%1]\r\nvisible=true\r\ntop=%2\r\nleft=%3\r\nwidth=136\r\nheight=88\r\n"
                        "Stretch=1\r\n")
                        .arg(row)
                        .arg(100 + (row - 1) / 5 * 96)
                        .arg(10 + (row - 1) % 5 * 144);
        }
        writeFile(dir.filePath(QStringLiteral("sys.dat")), encodeLocalText(text));

        QList<QByteArray> distinct;
        for (int i = 0; i < qMin(pictures, 10); ++i)
            distinct.append(photoJpeg(pictureSize, i + 1, thumbnails));
        const int pages = (pictures + kRowsPerPage - 1) / kRowsPerPage;
        QString pageFile = QStringLiteral("[picture]\r\nline=%1\r\nfontpic=%1\r\n").arg(pages);
        for (int row = 1; row <= kRowsPerPage; ++row) {
            pageFile += QStringLiteral("[picture%1]\r\n").arg(row);
            for (int page = 1; page <= pages; ++page) {
                const int picture = (page - 1) * kRowsPerPage + row;
                if (picture > pictures)
                    continue;
                const QString stored = QStringLiteral("\\photos\\%1.jpg").arg(picture);
                writeFile(dir.filePath(QStringLiteral("photos/%1.jpg").arg(picture)),
                          distinct[(picture - 1) % distinct.size()]);
                pageFile += QStringLiteral("pic%1=%2\r\nline%1=%2\r\n").arg(page).arg(stored);
            }
        }
        writeFile(dir.filePath(QStringLiteral("data/spicture1.ini")), encodeLocalText(pageFile));
    }
};

// The resident memory of the process, after what was freed has been given back.
double heldMb()
{
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

// The album started as the program starts it: the interface loaded, the start element pressed,
// the main window drawn.
void startAlbum()
{
    hideAllElements();
    Form1->Button1Click();
    Form3->Button11Click();
    benchmark::DoNotOptimize(Form3->grab());
}

struct Run {
    Album album;

    Run(int pictures, QSize pictureSize, bool thumbnails) : album(pictures, pictureSize, thumbnails)
    {
        Registry::setStoreFile(album.dir.filePath(QStringLiteral("registry")));
        setProgramEnvironment({album.dir.path(), {}});
        createForms();
        // What the main window's first activation opens.
        shared().CanvasIni = std::make_unique<IniFile>(album.dir.filePath(QStringLiteral("sys.dat")));
        Form3->resize(760, 500);
        Form2->Button1Click();
        shared().ScreenWidth = Form2->Label1->caption().toInt();
        shared().ScreenHeight = Form2->Label2->caption().toInt();
    }
    ~Run() { destroyForms(); }
};

bool firstSlotShows()
{
    return !Form3->Images[18]->isHidden() && !Form3->Images[18]->picture().isNull();
}

// What the iterations of a benchmark measured.
struct Measures {
    double interfaceThreadMs = 0;
    double longestWaitMs = 0;
    double lastSlotMs = 0;

    // Runs the action from the event loop, as a click runs, and the loop on until every slot shows
    // its picture.
    void measure(benchmark::State& state, const std::function<void()>& action)
    {
        const LoopWaits waits;
        QElapsedTimer clock;
        clock.start();
        const double before = interfaceThreadCpuMs();
        bool done = false;
        QTimer::singleShot(0, [&] {
            action();
            done = true;
        });
        if (!runEventsUntil([&] { return done && !PagePictures::of(*Form3).onTheirWay(); }, 60000))
            state.SkipWithError("the slots' pictures did not land");
        lastSlotMs += double(clock.nsecsElapsed()) / 1e6;
        interfaceThreadMs += interfaceThreadCpuMs() - before;
        longestWaitMs = qMax(longestWaitMs, waits.longestMs());
    }

    void report(benchmark::State& state) const
    {
        if (!firstSlotShows())
            state.SkipWithError("the album shows no picture");
        state.counters["interface_thread_ms"] = benchmark::Counter(interfaceThreadMs,
                                                                   benchmark::Counter::kAvgIterations);
        state.counters["last_slot_ms"] = benchmark::Counter(lastSlotMs, benchmark::Counter::kAvgIterations);
        state.counters["longest_wait_ms"] = longestWaitMs;
        state.counters["held_mb"] = heldMb();
    }
};

void albumStart(benchmark::State& state, QSize pictureSize, bool thumbnails)
{
    const Run run(int(state.range(0)), pictureSize, thumbnails);
    Measures measures;
    for (auto _ : state)
        measures.measure(state, startAlbum);
    measures.report(state);
}

void BM_AlbumStartPhotos(benchmark::State& state)
{
    albumStart(state, QSize(4000, 3000), true);
}

// Photos whose thumbnail an editor or an export left out: each is decoded itself.
void BM_AlbumStartPhotosWithoutThumbnails(benchmark::State& state)
{
    albumStart(state, QSize(4000, 3000), false);
}

void BM_AlbumStartSmallPictures(benchmark::State& state)
{
    albumStart(state, QSize(320, 240), false);
}

// Turning from the first page of 20 photos to the second and back: one turn per iteration. The
// photos have no thumbnails, so that each turn decodes them.
void BM_PageTurnPhotos(benchmark::State& state)
{
    const Run run(2 * kRowsPerPage, QSize(4000, 3000), false);
    Measures measures;
    measures.measure(state, startAlbum);
    measures = {};
    bool forward = true;
    for (auto _ : state) {
        measures.measure(state, [forward] {
            Form3->PageCommandClick(forward ? TForm3::PageCommand::Next : TForm3::PageCommand::Previous,
                                    TForm3::ElementForm::Picture);
            benchmark::DoNotOptimize(Form3->grab());
        });
        forward = !forward;
    }
    measures.report(state);
}

}  // namespace

BENCHMARK(BM_AlbumStartSmallPictures)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AlbumStartPhotos)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AlbumStartPhotosWithoutThumbnails)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PageTurnPhotos)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
