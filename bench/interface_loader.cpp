// The interface loader applying a fully populated interface: every element section of the main
// window visible with its own picture or glyph, the album windows' controls, frames and borders.
// Decoding the pictures is the heavy part: each file is decoded once per run, on worker threads
// ahead of the loader, and a stretched JPEG only at about the size it is shown. The CPU time is
// the whole process's, the worker threads' included.
#include "bench_support.h"
#include "forms/program_environment.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform2.h"
#include "forms/tform3.h"
#include "model/element_catalogue.h"
#include "platform/core/registry.h"
#include "platform/core/text_codec.h"
#include "platform/jpeg_codec.h"
#include "start/all_forms.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A photo-like picture: gradients and detail, which costs the decoder about what a photo does.
QImage photo(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x * 255 / width + seed * 17) & 255, (y * 255 / height) & 255, ((x ^ y) + seed * 5) & 255);
    }
    return image;
}

QByteArray bitmap(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A program folder holding "\sys.dat" with every element visible, and the pictures it names:
// a 1600 x 1200 JPEG for every picture element, shown stretched at its element's size, and a
// 24 x 24 bitmap glyph for every button.
struct Album {
    QTemporaryDir dir;

    explicit Album(const QString& keep)
    {
        QString text = QStringLiteral("[sys]\r\nkeep=%1\r\n[form25]\r\ndown=1\r\ncheckbox5=255\r\n").arg(keep);
        int picture = 0;
        for (const CatalogueEntry& entry : elementCatalogue()) {
            if (entry.componentClass == ComponentClass::Window)
                continue;
            text += QStringLiteral("[%1]\r\nvisible=true\r\ntop=10\r\nleft=10\r\n").arg(entry.section);
            if (entry.componentClass == ComponentClass::Image) {
                const QString stored = QStringLiteral("\\pictures\\%1.jpg").arg(++picture);
                writeFile(dir.filePath(QStringLiteral("pictures/%1.jpg").arg(picture)),
                          encodeJpeg(photo(1600, 1200, picture), 85));
                text += QStringLiteral("width=120\r\nheight=90\r\nStretch=1\r\npicture=%1\r\n").arg(stored);
            } else if (entry.componentClass == ComponentClass::SpeedButton) {
                text += QStringLiteral("picture=\\glyphs\\g.bmp\r\ncaption=%1\r\nfont.size=10\r\nfont.name=宋体\r\n")
                            .arg(entry.section);
            } else if (entry.componentClass == ComponentClass::Label) {
                text += QStringLiteral("caption=%1\r\nautosize=1\r\nfont.size=12\r\n").arg(entry.section);
            } else if (entry.componentClass == ComponentClass::Shape) {
                text += QStringLiteral(
                    "width=60\r\nheight=60\r\nShape=3\r\nmode=2\r\nstyle=3\r\nalign=2\r\nsize=2\r\n");
            }
        }
        for (const char* button : {"ok", "ok2", "soft2", "music", "wav", "lines", "ende"})
            text += QStringLiteral("[%1]\r\nvisible=true\r\ncaption=%1\r\ncaption2=x\r\npicture=\\glyphs\\g.bmp\r\n")
                        .arg(QLatin1String(button));
        for (const char* title : {"htmii", "mailii"})
            text += QStringLiteral("[%1]\r\nvisible=true\r\ncaption=%1\r\n").arg(QLatin1String(title));
        for (const char* border : {"form3shape", "form14shape", "form15shape"})
            text += QStringLiteral("[%1]\r\nvisible=true\r\nstyle=1\r\nsize=2\r\n").arg(QLatin1String(border));
        text += QStringLiteral("[sysforbutton]\r\nvisible=true\r\n");
        writeFile(dir.filePath(QStringLiteral("glyphs/g.bmp")), bitmap(photo(24, 24, 1)));
        writeFile(dir.filePath(QStringLiteral("sys.dat")), encodeLocalText(text));
    }
};

void loadAlbum(benchmark::State& state, const QString& keep)
{
    const Album album(keep);
    setProgramEnvironment({album.dir.path(), {}});
    createForms();
    Form3->resize(1024, 768);
    Form2->Button1Click();
    shared().ScreenWidth = Form2->Label1->caption().toInt();
    shared().ScreenHeight = Form2->Label2->caption().toInt();
    double interfaceThreadMs = 0;
    for (auto _ : state) {
        const double before = interfaceThreadCpuMs();
        hideAllElements();
        Form1->Button1Click();
        interfaceThreadMs += interfaceThreadCpuMs() - before;
    }
    // What a load costs the interface thread, waits for decoding threads left out.
    state.counters["interface_thread_ms"] = benchmark::Counter(interfaceThreadMs, benchmark::Counter::kAvgIterations);
    destroyForms();
}

void BM_LoadPlayedAlbum(benchmark::State& state)
{
    loadAlbum(state, QStringLiteral("true"));
}
BENCHMARK(BM_LoadPlayedAlbum)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The designer decodes as the player does; a picture is decoded whole only when one of its
// commands shows it at its natural size.
void BM_LoadDesignedAlbum(benchmark::State& state)
{
    loadAlbum(state, QStringLiteral("false"));
}
BENCHMARK(BM_LoadDesignedAlbum)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    Registry::setStoreFile(config.filePath(QStringLiteral("registry")));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
