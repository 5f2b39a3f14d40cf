#include "support/screenshot.h"

#include "support/test_paths.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace {

QString screenshotFolder()
{
    const QString chosen = qEnvironmentVariable("MORPHALUX_SCREENSHOTS");
    if (!chosen.isEmpty())
        return chosen;
    // The program folder lies in the build folder.
    return QDir::cleanPath(builtProgramFolder() + QStringLiteral("/../screenshots"));
}

}  // namespace

QString saveScreenshot(QWidget* window, const QString& name)
{
    if (!window)
        return QString();
    const QDir folder(screenshotFolder());
    if (!folder.mkpath(QStringLiteral(".")))
        return QString();
    QString fileName = name;
    fileName.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (!fileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        fileName += QLatin1String(".png");
    const QString path = folder.absoluteFilePath(fileName);

    // QWidget::grab lays out and paints a hidden window as well, without showing it, so that no
    // show or activation handler of the window runs.
    const QImage image = window->grab().toImage();
    if (image.isNull() || !image.save(path, "PNG"))
        return QString();
    return path;
}
