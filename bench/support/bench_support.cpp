#include "bench_support.h"

#include "forms/program_environment.h"
#include "forms/tform3.h"
#include "model/element_catalogue.h"
#include "platform/core/registry.h"
#include "platform/real_services.h"
#include "start/all_forms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <ctime>

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

double interfaceThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void hideAllElements()
{
    for (const CatalogueEntry& entry : elementCatalogue()) {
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

void startViewerOn(const QString& folder, const QByteArray& jpeg)
{
    Registry::setStoreFile(QDir(folder).filePath("registry"));
    installServices(std::make_unique<FullHdServices>());
    const QString picture = QDir(folder).filePath("photo.jpg");
    writeFile(picture, jpeg);
    setProgramEnvironment({folder, {picture}});
    createForms();
}
