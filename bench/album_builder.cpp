// Finish writing a large album: 1,000 or 10,000 linked files named by ten button page files, all
// in two folders (the worst case for finding names without regard to case), a hundred text pages
// and the design's own pictures and sounds. The system paced its step machine with a 1 ms timer;
// most of its steps copy nothing and every copy counts a step per folder level of its path, so a
// tick of the machine runs its steps up to the next copy: one file per tick. The window's pump
// runs ticks back to back for short slices between turns of the event loop.
//
// The counters: "files", "ticks" (the machine's ticks, one per copy, and those that copy
// nothing), "floor_ratio" (the run's time over its tick floor, one 1 ms tick per tick: 1.0 is a
// run that costs nothing beyond the pace) and "slowest_tick_ms" (the longest the window waited
// for a tick: a stall of the progress window).
#include "builder/album_builder.h"
#include "bench_support.h"
#include "builder/tform33.h"
#include "builder/tform34.h"
#include "forms/program_environment.h"
#include "platform/core/registry.h"
#include "platform/core/text_codec.h"
#include "platform/real_services.h"
#include "start/all_forms.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// The desktop's services, but no box waits for a person: every question is answered No.
class SilentServices : public RealServices {
public:
    int messageBox(const QString&, const QString&, int) override { return mb::IdNo; }
    void showMessage(const QString&) override {}
    void showList(const QString&, const QStringList&) override {}
    void beep() override {}
    void reportError(const QString& text) override { qWarning("%s", qPrintable(text)); }
};

// A design whose ten main buttons each have a page file of 20 rows, whose pages name the given
// number of existing files of 2 KB in all, pictures in one folder and links in another.
struct LargeDesign {
    QTemporaryDir program;
    QTemporaryDir albums;
    int files = 0;

    explicit LargeDesign(int linkedFiles)
    {
        const QByteArray content(2048, 'x');
        const int perRow = linkedFiles / 200;
        const int pictures = (perRow + 1) / 2;
        const int links = perRow / 2;
        QString design = QStringLiteral("[sys]\r\nkeep=false\r\n");
        for (int n = 1; n <= 10; ++n) {
            design += QStringLiteral(
                          "[sbutton%1]\r\nvisible=true\r\npicture=\\DATA\\pic\\s%1.bmp\r\nsound=\\sound\\s%1.wav\r\n")
                          .arg(n);
            writeFile(program.filePath(QStringLiteral("DATA/pic/s%1.bmp").arg(n)), content);
            writeFile(program.filePath(QStringLiteral("sound/s%1.wav").arg(n)), content);
            files += 2;
            QString pages = QStringLiteral("[button]\r\nfontpic=%1\r\nline=%2\r\n").arg(pictures).arg(links);
            for (int row = 1; row <= 20; ++row) {
                pages += QStringLiteral("[button%1]\r\n").arg(row);
                for (int page = 1; page <= qMax(pictures, links); ++page) {
                    const QString picture = QStringLiteral("pics/b%1_r%2_p%3.jpg").arg(n).arg(row).arg(page);
                    const QString link = QStringLiteral("links/b%1_r%2_l%3.pdf").arg(n).arg(row).arg(page);
                    if (page <= pictures) {
                        writeFile(program.filePath(picture), content);
                        pages += QStringLiteral("pic%1=\\%2\r\n").arg(page).arg(QString(picture).replace('/', '\\'));
                        ++files;
                    }
                    if (page <= links) {
                        writeFile(program.filePath(link), content);
                        pages += QStringLiteral("line%1=\\%2\r\n").arg(page).arg(QString(link).replace('/', '\\'));
                        ++files;
                    }
                }
            }
            writeFile(program.filePath(QStringLiteral("DATA/sbutton%1.ini").arg(n)), encodeLocalText(pages));
        }
        for (int i = 1; i <= 100; ++i)
            writeFile(program.filePath(QStringLiteral("DATA/%1b100001.txt").arg(i)), content);
        files += 100;
        writeFile(program.filePath(QStringLiteral("soft3.dat")), content);
        writeFile(program.filePath(QStringLiteral("hand1.cur")), content);
        writeFile(program.filePath(QStringLiteral("hand2.cur")), content);
        writeFile(program.filePath(QStringLiteral("sys.dat")), encodeLocalText(design));
    }
};

// Shows the progress window for a new album folder; its activation starts the run.
void startRun(const QString& album)
{
    QDir().mkpath(album);
    openAlbumBuilder();
    Form34->DirectoryListBox1->setDirectory(album);
    Form34->Button1Click();
}

// Runs Finish into a new album folder per iteration; drive runs the machine to its end and
// returns its ticks and its slowest one.
struct Driven {
    long ticks = 0;
    double slowestMs = 0;
};

template <class Drive>
void buildAlbums(benchmark::State& state, Drive drive)
{
    LargeDesign design(int(state.range(0)));
    setProgramEnvironment({design.program.path(), {}});
    createForms();
    int run = 0;
    Driven last;
    double seconds = 0;
    for (auto _ : state) {
        const QString album = design.albums.filePath(QStringLiteral("album%1").arg(++run));
        QElapsedTimer clock;
        clock.start();
        startRun(album);
        last = drive();
        seconds += clock.nsecsElapsed() / 1e9;
        state.PauseTiming();
        QDir(album).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["files"] = design.files;
    state.counters["ticks"] = double(last.ticks);
    state.counters["floor_ratio"] = seconds / double(state.iterations()) / (double(last.ticks) / 1000.0);
    state.counters["slowest_tick_ms"] = last.slowestMs;
    destroyForms();
}

// The window's own pump, from the event loop: the time between two turns of the loop is the
// window's longest wait.
Driven pumped()
{
    Driven driven;
    QEventLoop loop;
    QTimer watch;
    QElapsedTimer sinceLast;
    sinceLast.start();
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        driven.slowestMs = qMax(driven.slowestMs, sinceLast.nsecsElapsed() / 1e6);
        sinceLast.restart();
        if (!Form33->isVisible())
            loop.quit();
    });
    watch.start(0);
    const int copies = Form33->copiesBegun;
    loop.exec();
    driven.ticks = Form33->copiesBegun - copies;
    return driven;
}

void BM_BuildAlbumPumped(benchmark::State& state)
{
    buildAlbums(state, pumped);
}
BENCHMARK(BM_BuildAlbumPumped)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The system's pace: one tick of the machine per tick of a 1 ms timer.
void BM_BuildAlbumOneTickPerMillisecond(benchmark::State& state)
{
    buildAlbums(state, [] {
        Driven driven;
        Form33->pump->stop();
        QEventLoop loop;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QElapsedTimer sinceLast;
        sinceLast.start();
        bool inTick = false;
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            // The window's wait is the time between two turns of the loop: the run's end waits
            // for the disk with the loop turning, and the timer then finds the machine busy.
            driven.slowestMs = qMax(driven.slowestMs, sinceLast.nsecsElapsed() / 1e6);
            sinceLast.restart();
            if (inTick)
                return;
            inTick = true;
            const bool more = Form33->tick();
            inTick = false;
            ++driven.ticks;
            if (!more)
                loop.quit();
        });
        tick.start(1);
        loop.exec();
        return driven;
    });
}
BENCHMARK(BM_BuildAlbumOneTickPerMillisecond)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    Registry::setStoreFile(config.filePath(QStringLiteral("registry")));
    QApplication app(argc, argv);
    installServices(std::make_unique<SilentServices>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    installServices(nullptr);
    return 0;
}
