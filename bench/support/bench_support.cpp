/*
 * Helpers the viewer benchmarks share: writing generated files, reading the calling thread's CPU
 * time, hiding the main window's elements, and starting and ending a headless viewer.
 * runViewerBenchmarks makes the QApplication and runs the benchmarks, which call startViewerAt or
 * startViewerOn to build the forms. Once the benchmarks end it destroys the forms and removes the
 * installed services.
 */
#include "bench_support.h"

#include "forms/program_environment.h"
#include "forms/tform3.h"
#include "model/element_catalogue.h"
#include "platform/core/registry.h"
#include "platform/real_services.h"
#include "start/all_forms.h"

#include <QApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <ctime>

void writeFile(const QString& path, const QByteArray& bytes)
{
    // The parent folder is made first, so nested paths such as "photos/00.jpg" can open. A failed
    // open writes nothing and reports nothing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

double interfaceThreadCpuMs()
{
    timespec now{};
    // CLOCK_THREAD_CPUTIME_ID counts only this thread's CPU time, so time spent blocked is left
    // out.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // E.g. 2 s and 500000000 ns give 2500 ms.
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

int runViewerBenchmarks(int argc, char** argv)
{
    // Set before QApplication is constructed, because Qt picks its platform plugin at
    // construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The forms go before their services are removed, and both go while the application still
    // exists.
    destroyForms();
    installServices(nullptr);
    return 0;
}

void hideAllElements()
{
    for (const CatalogueEntry& entry : elementCatalogue()) {
        // Sections without a component are skipped.
        if (QWidget* component = Form3->elementComponent(entry.section))
            component->hide();
    }
}

namespace {

// The screen the viewer fills: full HD.
class FullHdServices : public RealServices {
public:
    QSize screenSize() override { return QSize(1920, 1080); }
};

}  // namespace

void startViewerAt(const QString& folder, const QString& picture)
{
    Registry::setStoreFile(QDir(folder).filePath("registry"));
    installServices(std::make_unique<FullHdServices>());
    setProgramEnvironment({folder, {picture}});
    createForms();
}

void startViewerOn(const QString& folder, const QByteArray& jpeg)
{
    const QString picture = QDir(folder).filePath("photo.jpg");
    writeFile(picture, jpeg);
    startViewerAt(folder, picture);
}
