#include "platform/system_cursor.h"

#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

namespace {

bool installed = false;

// The hot spot of the first picture of a cursor file: its directory entry keeps the point where
// an icon file keeps its planes and bit count.
std::optional<QPoint> cursorHotSpot(const QByteArray& bytes)
{
    constexpr int directorySize = 6;
    constexpr int entrySize = 16;
    if (bytes.size() < directorySize + entrySize)
        return std::nullopt;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    if (qFromLittleEndian<quint16>(data) != 0 || qFromLittleEndian<quint16>(data + 2) != 2)
        return std::nullopt;
    const uchar* entry = data + directorySize;
    return QPoint(qFromLittleEndian<quint16>(entry + 4), qFromLittleEndian<quint16>(entry + 6));
}

}  // namespace

std::optional<QCursor> loadCursorFile(const QString& path)
{
    if (!fileExists(path))
        return std::nullopt;
    QByteArray bytes;
    try {
        bytes = readFileBytes(path);
    } catch (const PlatformError&) {
        return std::nullopt;
    }
    const std::optional<QPoint> hotSpot = cursorHotSpot(bytes);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, hotSpot ? "cur" : "ico");
    // The cursor reader alone: guessing would load every picture reader Qt has.
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    const QPoint spot = hotSpot.value_or(QPoint(image.width() / 2, image.height() / 2));
    return QCursor(QPixmap::fromImage(image), spot.x(), spot.y());
}

void installNormalCursor(const QCursor& cursor)
{
    if (installed) {
        QGuiApplication::changeOverrideCursor(cursor);
        return;
    }
    QGuiApplication::setOverrideCursor(cursor);
    installed = true;
}

void restoreSystemCursors()
{
    if (!installed)
        return;
    QGuiApplication::restoreOverrideCursor();
    installed = false;
}

bool normalCursorInstalled()
{
    return installed;
}
