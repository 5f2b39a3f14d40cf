// Finish writing a large album: 2000 linked files named by ten button page files, a hundred text
// pages and the design's own pictures and sounds. The system paced its step machine with a
// 1 ms timer; most of its steps copy nothing and every copy counts a step per folder level of
// its path, so a tick of the machine runs its steps up to the next copy: one file per tick. The
// window's pump runs ticks back to back for short slices between turns of the event loop.
#include "builder/album_builder.h"
#include "forms/all_forms.h"
#include "forms/program_environment.h"
#include "forms/tform33.h"
#include "forms/tform34.h"
#include "platform/core/registry.h"
#include "platform/core/text_codec.h"
#include "platform/real_services.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The desktop's services, but no box waits for a person: every question is answered No.
class SilentServices : public RealServices {
public:
    int messageBox(const QString&, const QString&, int) override { return mb::IdNo; }
    void showMessage(const QString&) override {}
    void beep() override {}
    void reportError(const QString& text) override { qWarning("%s", qPrintable(text)); }
};

// A design whose ten main buttons each have a page file of 20 rows with 5 pictures and 5 links
// per row, every one an existing file of 2 KB.
struct LargeDesign {
    QTemporaryDir program;
    QTemporaryDir albums;
    int files = 0;

    LargeDesign()
    {
        const QByteArray content(2048, 'x');
        QString design = QStringLiteral("[sys]\r\nkeep=false\r\n");
        for (int n = 1; n <= 10; ++n) {
            design += QStringLiteral(
                          "[sbutton%1]\r\nvisible=true\r\npicture=\\DATA\\pic\\s%1.bmp\r\nsound=\\sound\\s%1.wav\r\n")
                          .arg(n);
            writeFile(program.filePath(QStringLiteral("DATA/pic/s%1.bmp").arg(n)), content);
            writeFile(program.filePath(QStringLiteral("sound/s%1.wav").arg(n)), content);
            files += 2;
            QString pages = QStringLiteral("[button]\r\nfontpic=5\r\nline=5\r\n");
            for (int row = 1; row <= 20; ++row) {
                pages += QStringLiteral("[button%1]\r\n").arg(row);
                for (int page = 1; page <= 5; ++page) {
                    const QString picture = QStringLiteral("pics/b%1/r%2/p%3.jpg").arg(n).arg(row).arg(page);
                    const QString link = QStringLiteral("links/b%1/r%2/l%3.pdf").arg(n).arg(row).arg(page);
                    writeFile(program.filePath(picture), content);
                    writeFile(program.filePath(link), content);
                    pages += QStringLiteral("pic%1=\\%2\r\nline%1=\\%3\r\n")
                                 .arg(page)
                                 .arg(QString(picture).replace('/', '\\'), QString(link).replace('/', '\\'));
                    files += 2;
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

template <class Drive>
void buildAlbums(benchmark::State& state, Drive drive)
{
    LargeDesign design;
    setProgramEnvironment({design.program.path(), {}});
    createForms();
    int run = 0;
    for (auto _ : state) {
        const QString album = design.albums.filePath(QStringLiteral("album%1").arg(++run));
        startRun(album);
        drive();
        state.PauseTiming();
        QDir(album).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["files"] = design.files;
    destroyForms();
}

// The window's own pump, from the event loop.
void BM_BuildAlbumPumped(benchmark::State& state)
{
    buildAlbums(state, [] {
        QEventLoop loop;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &loop, [&loop] {
            if (!Form33->isVisible())
                loop.quit();
        });
        watch.start(5);
        loop.exec();
    });
}
BENCHMARK(BM_BuildAlbumPumped)->Unit(benchmark::kMillisecond)->UseRealTime();

// The system's pace: one tick of the machine per tick of a 1 ms timer.
void BM_BuildAlbumOneTickPerMillisecond(benchmark::State& state)
{
    buildAlbums(state, [] {
        Form33->pump->stop();
        QEventLoop loop;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, &loop, [&loop] {
            if (!Form33->tick())
                loop.quit();
        });
        tick.start(1);
        loop.exec();
    });
}
BENCHMARK(BM_BuildAlbumOneTickPerMillisecond)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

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
