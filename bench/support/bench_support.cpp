#include "bench_support.h"

#include "forms/tform3.h"
#include "model/element_catalogue.h"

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
