/*
 * Renders widgets into images, saves them as PNG files to look at, and checks the images for drawn
 * text. inkIn underlies the checks: it takes an area's most common colour as background and counts
 * the pixels that differ from it, and captionsNotShown and menuItemsNotShown report each caption
 * or menu item whose area holds none.
 */
#include "support/screenshot.h"

#include "support/test_paths.h"

#include "platform/controls/label.h"

#include <QAbstractButton>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>

namespace {

QString screenshotFolder()
{
    const QString chosen = qEnvironmentVariable("MORPHALUX_SCREENSHOTS");
    if (!chosen.isEmpty())
        return chosen;
    // The program folder lies in the build folder.
    return QDir::cleanPath(builtProgramFolder() + QStringLiteral("/../screenshots"));
}

QString writePicture(const QImage& image, const QString& name)
{
    const QDir folder(screenshotFolder());
    if (image.isNull() || !folder.mkpath(QStringLiteral(".")))
        return QString();
    QString fileName = name;
    // Slashes become underscores so a name stays one file in the folder: "dialog/open" is saved as
    // dialog_open.png.
    fileName.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (!fileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        fileName += QLatin1String(".png");
    const QString path = folder.absoluteFilePath(fileName);
    // An empty string means a null image, or a folder or file that could not be written.
    return image.save(path, "PNG") ? path : QString();
}

QImage render(QWidget* window)
{
    // QWidget::grab lays out and paints a hidden window as well, without showing it, so that no
    // show or activation handler of the window runs.
    return window ? window->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

}  // namespace

QString saveScreenshot(QWidget* window, const QString& name)
{
    return writePicture(render(window), name);
}

QImage takeScreenshot(QWidget* window, const QString& name)
{
    const QImage image = render(window);
    // The image is returned even when writing it fails.
    writePicture(image, name);
    return image;
}

QRect placeIn(const QWidget* window, const QWidget* control)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

bool alike(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

int pixelsLike(const QImage& picture, const QRect& area, QRgb colour)
{
    int count = 0;
    // Clipping to the picture leaves any part of the area outside it uncounted instead of reading
    // out of range.
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += alike(picture.pixel(x, y), colour) ? 1 : 0;
    }
    return count;
}

int inkIn(const QImage& picture, const QRect& area)
{
    const QRect inside = area & picture.rect();
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000];
    }
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    int ink = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        ink += alike(it.key(), background, 32) ? 0 : it.value();
    return ink;
}

QStringList captionsNotShown(const QImage& picture, QWidget* window)
{
    QStringList missing;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        QString caption;
        if (const auto* label = dynamic_cast<const Label*>(control))
            caption = label->caption();
        else if (const auto* button = qobject_cast<QAbstractButton*>(control))
            caption = button->text();
        if (caption.trimmed().isEmpty() || !control->isVisibleTo(window))
            continue;
        const QRect place = placeIn(window, control);
        // A control reaching outside the picture counts as not shown even when it has ink.
        if (!picture.rect().contains(place) || inkIn(picture, place) == 0)
            missing.append(control->objectName() + QStringLiteral(" \"") + caption + u'"');
    }
    return missing;
}

QStringList menuItemsNotShown(const QImage& picture, QMenu* menu)
{
    QStringList missing;
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator() || action->text().isEmpty())
            continue;
        // actionGeometry is in the menu's own coordinates, so the picture must be of the menu
        // itself.
        if (inkIn(picture, menu->actionGeometry(action)) == 0)
            missing.append(action->text());
    }
    return missing;
}
